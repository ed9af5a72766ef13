// Little-endian integers, doubles and short text fields inside fixed-size records.
// A short text field of capacity N takes N + 1 bytes: a length byte, then the characters.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace fd {

qint32 readInt32(QByteArrayView record, qsizetype offset);
qint16 readInt16(QByteArrayView record, qsizetype offset);
double readDouble(QByteArrayView record, qsizetype offset);
void writeInt32(QByteArray& record, qsizetype offset, qint32 value);
void writeDouble(QByteArray& record, qsizetype offset, double value);

// std::nullopt when the length byte says more than the field holds.
std::optional<QString> readShortText(QByteArrayView record, qsizetype offset, int capacity);

// Text longer than the capacity is cut; the bytes after the text are zero.
void writeShortText(QByteArray& record, qsizetype offset, int capacity, const QString& text);

}  // namespace fd
