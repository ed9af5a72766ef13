/*
 * Tests checkSignIn, which looks at the typed name and class of an OK press. It returns either
 * nothing or a SignInRefusal holding the message to show and whether the name field should be
 * cleared. The table lists the checks in the order the code applies them, and rows with two faults
 * show which check wins. A blank name comes first, then an empty class, then too many spaces, then
 * forbidden characters mixing name and class checks in a fixed order, and last any character the
 * Windows-1252 files cannot hold. A second test covers normaliseClassName.
 */
#include <gtest/gtest.h>

#include "tutor/users/SignInChecks.h"

namespace fd {
namespace {

// Every refusal message is framed by five spaces on each side. The helpers build the exact
// expected text from the words that differ.
QString padded(const QString& text) {
  return QStringLiteral("     ") + text + QStringLiteral("     ");
}
QString nameMay(const QString& what) {
  return padded(QStringLiteral("Brugernavnet må ikke indeholde ") + what);
}
QString classMay(const QString& what) {
  return padded(QStringLiteral("Klassenavnet må ikke indeholde ") + what);
}

// One OK press. clearName marks refusals that also ask for the name field to be emptied, and the
// table sets it only on the too-many-spaces rows.
struct Row {
  const char16_t* name;
  const char16_t* className;
  QString expected;  // empty: accepted
  bool clearName = false;
};

// Every check of an OK press in its place in the order: the first that fails speaks.
TEST(SignInChecks, EveryCheckInOrderWithItsExactMessage) {
  const QString notEntered = padded(QStringLiteral("Indtast brugernavn"));
  const QString classEmpty = padded(QStringLiteral("Klassefeltet er tomt"));
  const QString tooManySpaces =
      padded(QStringLiteral("Brugernavnet indeholder for mange mellemrum"));
  // All-space names are told apart by count. One, three, four and five spaces read as no name,
  // while two and six read as too many spaces, so any change in how spaces are counted shows up in
  // these rows.
  const Row rows[] = {
      {u"Anna Bo", u"7A", {}},
      {u"Ole#$&@", u"7A", {}},  // only "£" and "§" of the file markers are refused
      {u"", u"7A", notEntered},
      {u" ", u"7A", notEntered},
      {u"   ", u"7A", notEntered},
      {u"    ", u"7A", notEntered},
      {u"     ", u"7A", notEntered},
      {u"", u"", notEntered},  // the name is asked for before the class
      {u"  ", u"7A", tooManySpaces, true},
      {u"      ", u"7A", tooManySpaces, true},
      {u"Anna", u"", classEmpty},
      {u"Anna", u"  ", classEmpty},
      {u"Anna  Bo", u"", classEmpty},
      {u"Anna  Bo", u"7A", tooManySpaces, true},
      {u"A  .", u"7A", tooManySpaces, true},  // spaces before characters
      {u"A.B", u"7A", nameMay(QStringLiteral("punktum"))},
      {u"A,B", u"7A", nameMay(QStringLiteral("komma"))},
      {u"A:B", u"7A", nameMay(QStringLiteral("kolon"))},
      {u"A\\B", u"7A", nameMay(QStringLiteral("\\"))},
      {u"A/B", u"7A", nameMay(QStringLiteral("/"))},
      {u"A£B", u"7A", nameMay(QStringLiteral("£"))},
      {u"A{B", u"7A", nameMay(QStringLiteral("{"))},
      {u"A[B", u"7A", nameMay(QStringLiteral("["))},
      {u"A]B", u"7A", nameMay(QStringLiteral("]"))},
      {u"A}B", u"7A", nameMay(QStringLiteral("}"))},
      {u"A§B", u"7A", nameMay(QStringLiteral("§"))},
      {u"A€B", u"7A", nameMay(QStringLiteral("€"))},
      {u"A%B", u"7A", nameMay(QStringLiteral("%"))},
      {u"A\"B", u"7A", nameMay(QStringLiteral("\""))},
      {u"A?B", u"7A", nameMay(QStringLiteral("?"))},
      {u"A*B", u"7A", nameMay(QStringLiteral("*"))},
      {u"A*.B", u"7A", nameMay(QStringLiteral("punktum"))},  // tested in the list's order
      {u"A.B", u"7.A", nameMay(QStringLiteral("punktum"))},  // the name before the class
      {u"Anna", u"7.A", classMay(QStringLiteral("punktum"))},
      {u"A<B", u"7.A", classMay(QStringLiteral("punktum"))},  // "." of the class before "<"
      {u"A<B", u"7A", nameMay(QStringLiteral("<"))},
      {u"A>B", u"7<", classMay(QStringLiteral("<"))},  // name "<", class "<", name ">", ...
      {u"A>B", u"7A", nameMay(QStringLiteral(">"))},
      {u"A<B", u"7<", nameMay(QStringLiteral("<"))},
      {u"A>B", u"7>", nameMay(QStringLiteral(">"))},
      {u"Anna", u"7>", classMay(QStringLiteral(">"))},
      {u"A<B", u"7*", nameMay(QStringLiteral("<"))},  // "<" and ">" before the class's list
      {u"Anna", u"7,", classMay(QStringLiteral("komma"))},
      {u"Anna", u"7:", classMay(QStringLiteral("kolon"))},
      {u"Anna", u"7\\", classMay(QStringLiteral("\\"))},
      {u"Anna", u"7/", classMay(QStringLiteral("/"))},
      {u"Anna", u"7£", classMay(QStringLiteral("£"))},
      {u"Anna", u"7{", classMay(QStringLiteral("{"))},
      {u"Anna", u"7[", classMay(QStringLiteral("["))},
      {u"Anna", u"7]", classMay(QStringLiteral("]"))},
      {u"Anna", u"7}", classMay(QStringLiteral("}"))},
      {u"Anna", u"7§", classMay(QStringLiteral("§"))},
      {u"Anna", u"7€", classMay(QStringLiteral("€"))},
      {u"Anna", u"7%", classMay(QStringLiteral("%"))},
      {u"Anna", u"7\"", classMay(QStringLiteral("\""))},
      {u"Anna", u"7?", classMay(QStringLiteral("?"))},
      {u"Anna", u"7*", classMay(QStringLiteral("*"))},
      {u"Anna", u"7*,", classMay(QStringLiteral("komma"))},
      // Characters the Windows-1252 files cannot hold come last and are named.
      {u"Łukasz", u"7A", nameMay(QStringLiteral("tegnet \"Ł\" (U+0141)"))},
      {u"Ole😀", u"7A", nameMay(QStringLiteral("tegnet \"😀\" (U+1F600)"))},
      {u"Ole", u"ЖA", classMay(QStringLiteral("tegnet \"Ж\" (U+0416)"))},
      {u"Łukasz", u"7*", classMay(QStringLiteral("*"))},
      {u"Æble Ø", u"ÅÆ", {}},  // Danish letters are Windows-1252
  };
  // Each row is traced with its name and class so that a failing row can be found in the output.
  for (const Row& row : rows) {
    const QString name = QString::fromUtf16(row.name);
    const QString className = QString::fromUtf16(row.className);
    SCOPED_TRACE(("name '" + name + "' class '" + className + "'").toStdString());
    const std::optional<SignInRefusal> refusal = checkSignIn(name, className);
    if (row.expected.isEmpty()) {
      // The text after << is only evaluated when the expectation fails, that is when a refusal
      // exists. Dereferencing refusal there is therefore valid.
      EXPECT_FALSE(refusal) << refusal->message.toStdString();
      continue;
    }
    // ASSERT ends the whole test here when a refusal is missing, before refusal is dereferenced on
    // the next lines.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, row.expected);
    EXPECT_EQ(refusal->clearName, row.clearName);
  }
}

// normaliseClassName upper-cases the class and keeps its first five characters: "7a" becomes "7A"
// and "abcdefg" becomes "ABCDE".
TEST(SignInChecks, ClassIsUpperCaseAndAtMostFiveCharacters) {
  EXPECT_EQ(normaliseClassName(QStringLiteral("7a")), QStringLiteral("7A"));
  EXPECT_EQ(normaliseClassName(QStringLiteral("abcdefg")), QStringLiteral("ABCDE"));
}

}  // namespace
}  // namespace fd
