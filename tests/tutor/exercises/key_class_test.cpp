// Key classes and the recording of error pairs.
#include <gtest/gtest.h>

#include <QList>
#include <QPair>

#include "tutor/exercises/ErrorTypeFlags.h"
#include "tutor/exercises/KeyClass.h"

namespace fd {
namespace {

TEST(KeyClass, MapsEveryKindOfCharacter) {
  const struct {
    char16_t c;
    int expected;
  } cases[] = {
      {u'a', 1},  {u'f', 6},  {u'z', 26}, {u'æ', 27}, {u'Æ', 27}, {u'ø', 28},  {u'Ø', 28},
      {u'å', 29}, {u'Å', 29}, {u',', 30}, {u'.', 31}, {u'-', 32}, {u' ', 33},  {u'\r', 34},
      {u'A', 35}, {u'Z', 35}, {u'1', 36}, {u'é', 36}, {u'ö', 36}, {u'\n', 36}, {u'\b', 36},
      {u'@', 36}, {u'`', 36}, {u'{', 36}, {u'_', 36}, {u':', 36}, {u'€', 36},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyClass::of(QChar(c.c)), c.expected) << "character " << int(c.c);
  }
}

using Cells = QList<QPair<int, int>>;

Cells setCells(const ErrorTypeFlags& flags) {
  Cells cells;
  for (int r = 0; r < ErrorTypeFlags::kSize; ++r) {
    for (int c = 0; c < ErrorTypeFlags::kSize; ++c) {
      if (flags.isSet(r, c)) {
        cells.append({r, c});
      }
    }
  }
  return cells;
}

TEST(ErrorTypeFlags, RecordsOneErrorPairIntoItsCells) {
  const struct {
    char16_t expected;
    char16_t typed;
    Cells cells;
  } cases[] = {
      // Small letters and the other own keys: row and column of their classes.
      {u'f', u'j', {{6, 10}}},
      {u'\r', u'x', {{34, 24}}},
      {u'a', u' ', {{1, 33}}},
      {u'f', u'ø', {{6, 28}}},
      {u'-', u'\r', {{32, 34}}},
      // Shifted keys typed: column 35 and the capital mark [35][1].
      {u's', u'S', {{19, 35}, {35, 1}}},
      {u'f', u'Ø', {{6, 35}, {35, 1}}},
      {u'æ', u'Æ', {{27, 35}, {35, 1}}},
      {u'.', u':', {{31, 35}, {35, 1}}},
      {u',', u';', {{30, 35}, {35, 1}}},
      {u'-', u'_', {{32, 35}, {35, 1}}},
      // Anything else typed: column 36 and the other-error mark [36][1].
      {u'f', u'1', {{6, 36}, {36, 1}}},
      {u'f', u'\b', {{6, 36}, {36, 1}}},
      {u'e', u'é', {{5, 36}, {36, 1}}},
      // An expected capital is a Shift error of its letter's row whatever was typed.
      {u'S', u's', {{19, 35}, {35, 1}}},
      {u'A', u'x', {{1, 35}, {35, 1}}},
      {u'Æ', u'æ', {{27, 35}, {35, 1}}},
      {u'Ø', u'1', {{28, 35}, {35, 1}}},
      {u'Å', u'A', {{29, 35}, {35, 1}}},
      // Expected characters without a class of their own only set the other-error mark.
      {u'1', u'f', {{36, 1}}},
      {u'é', u'e', {{36, 1}}},
      {u':', u'.', {{36, 1}}},
  };
  for (const auto& c : cases) {
    ErrorTypeFlags flags;
    flags.recordError(QChar(c.expected), QChar(c.typed));
    EXPECT_EQ(setCells(flags), c.cells)
        << "expected " << int(c.expected) << " typed " << int(c.typed);
  }
}

TEST(ErrorTypeFlags, CountsTheErrorTypesOfARowAndClears) {
  ErrorTypeFlags flags;
  flags.recordError(u'f', u'j');
  flags.recordError(u'f', u'g');
  flags.recordError(u'f', u'j');
  flags.recordError(u'f', u'F');
  EXPECT_EQ(flags.setCellsInRow(6), 3);
  EXPECT_EQ(flags.setCellsInRow(35), 1);
  flags.clear();
  EXPECT_TRUE(flags.isEmpty());
}

}  // namespace
}  // namespace fd
