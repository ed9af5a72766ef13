// Danish-to-German keystroke remapping.
#include "tutor/exercises/GermanKeyboard.h"

namespace fd {

// Only the key is mapped and case follows what was typed, so Shift with "ø" gives "Ä"; "+" has no
// capital partner.
QChar germanKeystroke(QChar typed) {
  switch (typed.unicode()) {
    case u'æ':
      return u'ö';
    case u'Æ':
      return u'Ö';
    case u'ø':
      return u'ä';
    case u'Ø':
      return u'Ä';
    case u'å':
      return u'ü';
    case u'Å':
      return u'Ü';
    case u'y':
      return u'z';
    case u'Y':
      return u'Z';
    case u'z':
      return u'y';
    case u'Z':
      return u'Y';
    case u'+':
      return u'ß';
    default:
      return typed;
  }
}

}  // namespace fd
