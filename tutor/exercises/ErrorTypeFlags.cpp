// Recording of error pairs into the error-type table.
#include "tutor/exercises/ErrorTypeFlags.h"

namespace fd {
namespace {

// Small letters, æ ø å , . - space and Enter: the keys that have a row and a column of their own.
bool hasOwnClass(QChar c) {
  return KeyClass::of(c) <= KeyClass::kEnter && c != u'Æ' && c != u'Ø' && c != u'Å';
}

// Typed with Shift on a Danish keyboard: the capitals and the shifted , . - keys.
bool isShifted(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || u == u'Æ' || u == u'Ø' || u == u'Å' || u == u':' ||
         u == u';' || u == u'_';
}

}  // namespace

void ErrorTypeFlags::recordError(QChar expected, QChar typed) {
  const char16_t e = expected.unicode();
  if (e == u'Æ' || e == u'Ø' || e == u'Å' || (e >= u'A' && e <= u'Z')) {
    const int row = (e >= u'A' && e <= u'Z') ? e - u'A' + 1 : KeyClass::of(expected);
    set(row, KeyClass::kCapital);
    set(KeyClass::kCapital, 1);
    return;
  }
  if (!hasOwnClass(expected)) {
    set(KeyClass::kOther, 1);
    return;
  }
  const int row = KeyClass::of(expected);
  if (hasOwnClass(typed)) {
    set(row, KeyClass::of(typed));
  } else if (isShifted(typed)) {
    set(row, KeyClass::kCapital);
    set(KeyClass::kCapital, 1);
  } else {
    set(row, KeyClass::kOther);
    set(KeyClass::kOther, 1);
  }
}

int ErrorTypeFlags::setCellsInRow(int expectedClass) const {
  int n = 0;
  for (int typed = 1; typed < kSize; ++typed) {
    n += isSet(expectedClass, typed) ? 1 : 0;
  }
  return n;
}

bool ErrorTypeFlags::isEmpty() const {
  for (const auto& row : cells_) {
    for (bool cell : row) {
      if (cell) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace fd
