/*
 * Checks pupil and class names against rules tried in a fixed order and returns the padded message
 * of the first rule broken; checkNames shows that one message. The plain text tests come first,
 * then the forbidden-character list, then a test of each character against what Windows-1252 files
 * can hold. Because the order decides the message, a name that breaks several rules reports only
 * the earliest.
 */
#include "admin/users/NameChecks.h"

#include <QStringList>

#include "admin/AdminTexts.h"
#include "common/prompts/Prompter.h"
#include "common/text/Cp1252.h"

namespace fd::admin {
namespace {

// Characters that would change a file name's meaning or clash with the markers of the pupil's
// files, in the order they are checked.
const QStringList kForbidden = {
    QStringLiteral("\\"), QStringLiteral("/"), QStringLiteral("$"),  QStringLiteral("#"),
    QStringLiteral("&"),  QStringLiteral("£"), QStringLiteral("@"),  QStringLiteral("{"),
    QStringLiteral("["),  QStringLiteral("]"), QStringLiteral("}"),  QStringLiteral("§"),
    QStringLiteral("€"),  QStringLiteral("%"), QStringLiteral("\""), QStringLiteral("?"),
    QStringLiteral("*"),
};

const QString kPad = QStringLiteral("     ");

QString padded(const QString& sentence) {
  return kPad + sentence + kPad;
}

// A character the files cannot hold, or a control character, after the listed checks: the
// name would be mangled on disk or break a line of a list.
std::optional<QString> unstorable(const QString& text, const QString& subject) {
  for (const QChar c : text) {
    // Each UTF-16 unit is tested alone, so any character outside the Basic Multilingual Plane
    // fails as a surrogate. A printable character is named in the message; an invisible one is
    // reported as "usynlige tegn".
    if (c.category() == QChar::Other_Control || c.isSurrogate() || !isCp1252(QStringView(&c, 1))) {
      const QString shown =
          c.isPrint() ? QStringLiteral("tegnet ") + c : QStringLiteral("usynlige tegn");
      return padded(subject + QStringLiteral(" må ikke indeholde ") + shown);
    }
  }
  return std::nullopt;
}

std::optional<QString> forbiddenCharacter(const QString& text, const QString& subject) {
  // The list is walked in its own order, not the text's: for "a$b\" the backslash is reported,
  // since it comes first in kForbidden.
  for (const QString& c : kForbidden) {
    if (text.contains(c)) {
      return kPad + subject + QStringLiteral(" må ikke indeholde ") + c + kPad;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> pupilNameProblem(const QString& name) {
  const QString subject = QStringLiteral("Brugernavnet");
  // Order matters here: a name of two spaces gets "for mange mellemrum", not the blank message.
  // The empty name reaches the blank check only after passing the space and dot tests.
  if (name.contains(QStringLiteral("  "))) {
    return padded(QStringLiteral("Brugernavnet indeholder for mange mellemrum"));
  }
  if (name.startsWith(u' ')) {
    return padded(QStringLiteral("Brugernavnet må ikke starte med mellemrum"));
  }
  if (name.endsWith(u' ')) {
    return padded(QStringLiteral("Brugernavnet må ikke slutte på mellemrum"));
  }
  if (name.contains(u'.')) {
    return padded(QStringLiteral("Brugernavnet må ikke indeholde punktum"));
  }
  if (name.isEmpty()) {
    return padded(QStringLiteral("Brugernavnet må ikke være blankt"));
  }
  if (name.contains(u',')) {
    return padded(QStringLiteral("Brugernavnet må ikke indeholde komma"));
  }
  if (name.contains(u':')) {
    return padded(QStringLiteral("Brugernavnet må ikke indeholde kolon"));
  }
  if (auto problem = forbiddenCharacter(name, subject)) {
    return problem;
  }
  return unstorable(name, subject);
}

std::optional<QString> classNameProblem(const QString& className) {
  const QString subject = QStringLiteral("Klassenavnet");
  // Class names get no blank or double-space check. Their length is checked after the character
  // rules, so "7$ABCD" reports the "$" rather than its six characters.
  if (className.startsWith(u' ')) {
    return padded(QStringLiteral("Klassenavnet må ikke starte med mellemrum"));
  }
  if (className.endsWith(u' ')) {
    return padded(QStringLiteral("Klassenavnet må ikke slutte på mellemrum"));
  }
  if (className.contains(u'.')) {
    return padded(QStringLiteral("Klassenavnet må ikke indeholde punktum"));
  }
  if (className.contains(u',')) {
    return padded(QStringLiteral("Klassenavnet må ikke indeholde komma"));
  }
  if (className.contains(u':')) {
    return padded(QStringLiteral("Klassenavnet må ikke indeholde kolon"));
  }
  if (auto problem = forbiddenCharacter(className, subject)) {
    return problem;
  }
  if (className.size() > kClassNameMaxLength) {
    return QStringLiteral("     Klassenavnet må højst være på 5 tegn      ");
  }
  return unstorable(className, subject);
}

bool checkNames(const QString& pupilName, const QString& className, Prompter& prompter) {
  // The class name is checked only when the pupil name passes. kClassOnlyPupilName "XX" passes
  // every pupil rule, so with it only class problems can show.
  std::optional<QString> problem = pupilNameProblem(pupilName);
  if (!problem) {
    problem = classNameProblem(className);
  }
  if (problem) {
    prompter.message(*problem, QString::fromUtf16(kErrorCaption), PromptIcon::Warning);
    return false;
  }
  return true;
}

}  // namespace fd::admin
