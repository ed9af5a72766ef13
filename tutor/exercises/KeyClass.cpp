// The character-to-class table of the key statistics.
#include "tutor/exercises/KeyClass.h"

namespace fd {

// Letters map by offset, so "c" gives 3; every capital shares kCapital, while æ, ø and å keep one
// class for both cases.
int KeyClass::of(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'a' && u <= u'z') {
    return u - u'a' + 1;
  }
  if (u >= u'A' && u <= u'Z') {
    return kCapital;
  }
  switch (u) {
    case u'æ':
    case u'Æ':
      return kAe;
    case u'ø':
    case u'Ø':
      return kOe;
    case u'å':
    case u'Å':
      return kAa;
    case u',':
      return kComma;
    case u'.':
      return kPeriod;
    case u'-':
      return kHyphen;
    case u' ':
      return kSpace;
    // Enter arrives as a carriage return, the same code as kEnterKey.
    case u'\r':
      return kEnter;
    default:
      return kOther;
  }
}

}  // namespace fd
