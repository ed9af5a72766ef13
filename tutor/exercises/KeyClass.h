// KeyClass: the class 1..36 of a character, shared by the key tally and the error-type table.
#pragma once

#include <QChar>

namespace fd {

struct KeyClass {
  static constexpr int kAe = 27;  // "æ" and "Æ"
  static constexpr int kOe = 28;  // "ø" and "Ø"
  static constexpr int kAa = 29;  // "å" and "Å"
  static constexpr int kComma = 30;
  static constexpr int kPeriod = 31;
  static constexpr int kHyphen = 32;
  static constexpr int kSpace = 33;
  static constexpr int kEnter = 34;
  static constexpr int kCapital = 35;  // "A".."Z"
  static constexpr int kOther = 36;
  // Tables indexed by class have this many entries; entry 0 is never used.
  static constexpr int kTableSize = 37;

  // 1..26 for "a".."z", 27..29 for æ/ø/å in either case, 30..34 for , . - space Enter,
  // 35 for "A".."Z", 36 for everything else.
  static int of(QChar c);
};

}  // namespace fd
