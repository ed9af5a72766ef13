// Windows-1252, the code page of every Fingerdans text and record file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace fd {

// Every byte decodes to one character; the five bytes Windows leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 controls of the same value, as Windows itself does. That keeps
// decode and encode exact inverses, which the scrambled passwords need.
QString decodeCp1252(QByteArrayView bytes);

// Characters outside Windows-1252 become '?'. Check with isCp1252() first where that matters.
QByteArray encodeCp1252(QStringView text);

bool isCp1252(QStringView text);

// The first character of `text` that Windows-1252 cannot hold, or a null QChar.
QChar firstNonCp1252(QStringView text);

// The same as a whole character (an emoji is one character, not two halves), or std::nullopt:
// what a refusal of the text shows.
std::optional<QString> firstUnstorableCharacter(const QString& text);
// "tegnet "Ł" (U+0141)": how the refusals name such a character.
QString describeCharacter(const QString& character);

}  // namespace fd
