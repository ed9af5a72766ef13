/*
 * Checks the pupil and class names typed at sign-in in a fixed order and returns only the first
 * refusal, its message padded with five spaces on each side. The order is: no name, blank class,
 * double spaces, the name's forbidden characters, the class's full stop, "<" and ">", the class's
 * forbidden characters, and last the characters firstUnstorableCharacter reports. Only the
 * double-space refusal also asks for the name box to be emptied. The file also upper-cases and
 * shortens the class text, and tests names for spaces at their ends.
 */
#include "tutor/users/SignInChecks.h"

#include <utility>

#include "common/text/Cp1252.h"

namespace fd {
namespace {

const QString kPad = QStringLiteral("     ");

// The characters a name may not hold, in the order they are tested, with their spoken names.
const std::pair<QChar, const char16_t*> kNameForbidden[] = {
    {u'.', u"punktum"}, {u',', u"komma"}, {u':', u"kolon"}, {u'\\', nullptr},
    {u'/', nullptr},    {u'£', nullptr},  {u'{', nullptr},  {u'[', nullptr},
    {u']', nullptr},    {u'}', nullptr},  {u'§', nullptr},  {u'€', nullptr},
    {u'%', nullptr},    {u'"', nullptr},  {u'?', nullptr},  {u'*', nullptr},
};

// The class's list: the full stop is tested on its own, before "<" and ">".
const std::pair<QChar, const char16_t*> kClassForbidden[] = {
    {u',', u"komma"}, {u':', u"kolon"}, {u'\\', nullptr}, {u'/', nullptr}, {u'£', nullptr},
    {u'{', nullptr},  {u'[', nullptr},  {u']', nullptr},  {u'}', nullptr}, {u'§', nullptr},
    {u'€', nullptr},  {u'%', nullptr},  {u'"', nullptr},  {u'?', nullptr}, {u'*', nullptr},
};

SignInRefusal nameRefusal(const QString& what) {
  return {kPad + QStringLiteral("Brugernavnet må ikke indeholde ") + what + kPad};
}

SignInRefusal classRefusal(const QString& what) {
  return {kPad + QStringLiteral("Klassenavnet må ikke indeholde ") + what + kPad};
}

QString spoken(const std::pair<QChar, const char16_t*>& entry) {
  // Entries without a spoken name are shown as the character itself, e.g. "/".
  return entry.second ? QString::fromUtf16(entry.second) : QString(entry.first);
}

bool nameNotEntered(const QString& name) {
  if (name.isEmpty()) {
    return true;
  }
  // A name of only spaces counts as not entered at lengths 1, 3, 4 and 5. Two or six spaces pass
  // here and are caught by the double-space check below, which also empties the name box.
  const bool onlySpaces = name.count(u' ') == name.size();
  return onlySpaces && (name.size() == 1 || (name.size() >= 3 && name.size() <= 5));
}

}  // namespace

QString normaliseClassName(const QString& classText) {
  // Upper-cased before it is cut to five characters: "abcdefg" becomes "ABCDE".
  return classText.toUpper().left(kClassNameMaxLength);
}

std::optional<SignInRefusal> checkSignIn(const QString& name, const QString& className) {
  if (nameNotEntered(name)) {
    return SignInRefusal{kPad + QStringLiteral("Indtast brugernavn") + kPad};
  }
  // An empty class also matches, as 0 spaces equals its length 0.
  if (className.count(u' ') == className.size()) {
    return SignInRefusal{kPad + QStringLiteral("Klassefeltet er tomt") + kPad};
  }
  if (name.contains(QStringLiteral("  "))) {
    return SignInRefusal{
        kPad + QStringLiteral("Brugernavnet indeholder for mange mellemrum") + kPad, true};
  }
  for (const auto& entry : kNameForbidden) {
    if (name.contains(entry.first)) {
      return nameRefusal(spoken(entry));
    }
  }
  if (className.contains(u'.')) {
    return classRefusal(QStringLiteral("punktum"));
  }
  // For each character the name is tested before the class. With "<" in the class and ">" in the
  // name, the class refusal for "<" is returned.
  for (const QChar c : {u'<', u'>'}) {
    if (name.contains(c)) {
      return nameRefusal(c);
    }
    if (className.contains(c)) {
      return classRefusal(c);
    }
  }
  for (const auto& entry : kClassForbidden) {
    if (className.contains(entry.first)) {
      return classRefusal(spoken(entry));
    }
  }
  if (const auto c = firstUnstorableCharacter(name)) {
    return nameRefusal(describeCharacter(*c));
  }
  if (const auto c = firstUnstorableCharacter(className)) {
    return classRefusal(describeCharacter(*c));
  }
  return std::nullopt;
}

// " Anna", "Anna " and "An  na" give true; "An na" gives false.
bool hasBadSpaces(const QString& text) {
  return text.startsWith(u' ') || text.endsWith(u' ') || text.contains(QStringLiteral("  "));
}

}  // namespace fd
