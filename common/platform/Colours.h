// Colours as the pupil's settings file writes them: names such as "clBlue" or numbers in the
// layout 0x00BBGGRR, decimal or "$" and hexadecimal digits.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace fd {

using ColourRef = quint32;  // 0x00BBGGRR

// A name (letter case ignored) or a number; std::nullopt for anything else.
std::optional<ColourRef> parseColour(const QString& text);

// The name where one exists ("clBlue"), else "$" and 8 hexadecimal digits.
QString colourText(ColourRef colour);

constexpr ColourRef colourRef(int red, int green, int blue) {
  return ColourRef(red) | ColourRef(green) << 8 | ColourRef(blue) << 16;
}
constexpr int colourRed(ColourRef c) {
  return int(c & 0xFF);
}
constexpr int colourGreen(ColourRef c) {
  return int(c >> 8 & 0xFF);
}
constexpr int colourBlue(ColourRef c) {
  return int(c >> 16 & 0xFF);
}

// A whole number as the settings files write it: optional sign, decimal digits or "$" and
// hexadecimal digits; surrounding blanks are allowed. std::nullopt when it is no such number or
// does not fit 32 bits.
std::optional<qint64> parseWholeNumber(const QString& text);

}  // namespace fd
