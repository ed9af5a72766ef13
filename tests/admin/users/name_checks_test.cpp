// The pupil and class name checks: the first rule broken gives its message, the pupil name is
// checked before the class name.
#include <gtest/gtest.h>

#include "admin/users/NameChecks.h"
#include "common/prompts/ScriptedPrompter.h"

namespace fd::admin {
namespace {

QString pupilRefusal(const QString& what) {
  return QStringLiteral("     Brugernavnet ") + what + QStringLiteral("     ");
}
// Both helpers pad the text with five spaces on each side. The class length message has six
// trailing spaces, so that case is written out in full.
QString classRefusal(const QString& what) {
  return QStringLiteral("     Klassenavnet ") + what + QStringLiteral("     ");
}

// Each name breaks at most the one rule its message names, or breaks several to show which rule
// wins. "Søren Ærø-Åkjær" shows that Danish letters and a hyphen pass.
TEST(NameChecks, PupilNamesInTheOrderOfTheRules) {
  struct Case {
    const char* name;
    QString expected;  // empty: accepted
  };
  const Case cases[] = {
      {"Anna Bo", {}},
      {"Søren Ærø-Åkjær", {}},
      {"Anna  Bo", pupilRefusal(QStringLiteral("indeholder for mange mellemrum"))},
      // Two spaces come before the leading space and the full stop.
      {"  .Anna", pupilRefusal(QStringLiteral("indeholder for mange mellemrum"))},
      {" Anna", pupilRefusal(QStringLiteral("må ikke starte med mellemrum"))},
      {"Anna ", pupilRefusal(QStringLiteral("må ikke slutte på mellemrum"))},
      {"Anna B.", pupilRefusal(QStringLiteral("må ikke indeholde punktum"))},
      {"", pupilRefusal(QStringLiteral("må ikke være blankt"))},
      {"Bo, Anna", pupilRefusal(QStringLiteral("må ikke indeholde komma"))},
      {"Anna:Bo", pupilRefusal(QStringLiteral("må ikke indeholde kolon"))},
      {"a\\b", pupilRefusal(QStringLiteral("må ikke indeholde \\"))},
      {"a/b", pupilRefusal(QStringLiteral("må ikke indeholde /"))},
      {"Anna£", pupilRefusal(QStringLiteral("må ikke indeholde £"))},
      {"Anna$#", pupilRefusal(QStringLiteral("må ikke indeholde $"))},
      // The characters are tried in their order, not in the order they stand in the name.
      {"*?Anna€", pupilRefusal(QStringLiteral("må ikke indeholde €"))},
      {"Anna\"", pupilRefusal(QStringLiteral("må ikke indeholde \""))},
      // What a file name on the school's share cannot hold, after the listed rules.
      {"Anna\tBo", pupilRefusal(QStringLiteral("må ikke indeholde usynlige tegn"))},
      {"Ωmega", pupilRefusal(QStringLiteral("må ikke indeholde tegnet Ω"))},
  };
  // value_or(QString()) turns an accepted name (no problem) into an empty string, so it matches
  // the empty expected value.
  for (const Case& c : cases) {
    const std::optional<QString> problem = pupilNameProblem(QString::fromUtf8(c.name));
    EXPECT_EQ(problem.value_or(QString()), c.expected) << c.name;
  }
}

// A space inside a class name passes, as in "7 A". "../7" is caught by the full-stop rule. Five
// characters is the limit, but "ABCDE§" is refused for the § before its length of six is looked
// at.
TEST(NameChecks, ClassNames) {
  struct Case {
    const char* name;
    QString expected;
  };
  const Case cases[] = {
      {"7A", {}},
      {"ABCDE", {}},
      {"7 A", {}},
      {" 7A", classRefusal(QStringLiteral("må ikke starte med mellemrum"))},
      {"7A ", classRefusal(QStringLiteral("må ikke slutte på mellemrum"))},
      {"7.A", classRefusal(QStringLiteral("må ikke indeholde punktum"))},
      {"7,A", classRefusal(QStringLiteral("må ikke indeholde komma"))},
      {"7:A", classRefusal(QStringLiteral("må ikke indeholde kolon"))},
      {"../7", classRefusal(QStringLiteral("må ikke indeholde punktum"))},
      {"7/A", classRefusal(QStringLiteral("må ikke indeholde /"))},
      {"ABCDEF", QStringLiteral("     Klassenavnet må højst være på 5 tegn      ")},
      // A forbidden character is named before the length.
      {"ABCDE§", classRefusal(QStringLiteral("må ikke indeholde §"))},
  };
  for (const Case& c : cases) {
    const std::optional<QString> problem = classNameProblem(QString::fromUtf8(c.name));
    EXPECT_EQ(problem.value_or(QString()), c.expected) << c.name;
  }
}

// Both "Anna." and "7.A" break the full-stop rule, yet only the pupil message shows, with the
// caption " Fejl ", and checkNames returns false.
TEST(NameChecks, ThePupilNameIsCheckedFirstAndOnlyOneMessageShows) {
  ScriptedPrompter prompter;
  EXPECT_FALSE(checkNames(QStringLiteral("Anna."), QStringLiteral("7.A"), prompter));
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].text, pupilRefusal(QStringLiteral("må ikke indeholde punktum")));
  EXPECT_EQ(prompter.prompts[0].caption, QStringLiteral(" Fejl "));

  // The prompts are cleared between calls so that each call's messages are counted alone.
  prompter.prompts.clear();
  // With kClassOnlyPupilName as the pupil name, the only message is the class refusal.
  EXPECT_FALSE(
      checkNames(QString::fromUtf16(kClassOnlyPupilName), QStringLiteral("7.A"), prompter));
  EXPECT_EQ(prompter.texts(),
            QStringList{classRefusal(QStringLiteral("må ikke indeholde punktum"))});

  prompter.prompts.clear();
  // A valid pair returns true and shows nothing.
  EXPECT_TRUE(checkNames(QStringLiteral("Anna Bo"), QStringLiteral("7A"), prompter));
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

}  // namespace
}  // namespace fd::admin
