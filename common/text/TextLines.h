// Line files: Windows-1252 text with CR LF line ends, read and written whole.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace fd {

// Splits on CR LF, and also on a lone LF or CR as an old editor may leave them. A final line
// without a line end still counts; the empty text has no lines.
QList<QByteArray> splitLines(const QByteArray& bytes);

// Every line gets CR LF, the last one too.
QByteArray joinLines(const QList<QByteArray>& lines);

QStringList decodeLines(const QList<QByteArray>& lines);
QList<QByteArray> encodeLines(const QStringList& lines);

}  // namespace fd
