// Creating a pupil's files and changing a password, on a real class folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>

#include "admin/users/PupilAccounts.h"
#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilTables.h"
#include "common/pupil/SettingsFile.h"

namespace fd::admin {
namespace {

// All six pupil files, used to snapshot every file before a password change and compare
// afterwards.
constexpr PupilFile kAllFiles[] = {PupilFile::Settings, PupilFile::ResultsB,  PupilFile::KeyTally,
                                   PupilFile::ResultsA, PupilFile::Confusion, PupilFile::Exam};

// A temporary class folder ".../7A/" whose PupilFiles carry the class part "7A". The pupil name
// defaults to "Anna Bo".
struct ClassFolder {
  QTemporaryDir dir;
  QString folder() const { return dir.path() + QStringLiteral("/7A/"); }
  PupilFiles files(const QString& name = QStringLiteral("Anna Bo")) const {
    return PupilFiles(folder(), name, QStringLiteral("7A"));
  }
  ClassFolder() { QDir().mkpath(folder()); }
};

// These values differ from the class defaults, so the tests can see them reach the settings file.
PupilSettings classValues() {
  PupilSettings values;
  values.hastRod = 55;
  values.hastGul = 95;
  values.fejlRod = 25;
  values.fejlGul = 12;
  values.oneLine = true;
  return values;
}

// A missing file reads as "missing", so it fails any comparison with real contents instead of
// stopping the test.
QByteArray bytesOf(const PupilFiles& files, PupilFile file) {
  return readWholeFile(files.path(file)).value_or(QByteArray("missing"));
}

// A new pupil asks for the password exactly once and shows no prompts. It gets six files: settings
// built from the password and the class values, empty result tables and default tallies.
TEST(CreatePupil, ANewPupilGetsSixFilesAndTheClassValues) {
  ClassFolder c;
  ScriptedPrompter prompter;
  int asked = 0;
  const PupilCreation result = createPupil(
      c.files(), classValues(),
      [&] {
        ++asked;
        return std::optional<QString>(QStringLiteral("hemmelig"));
      },
      prompter);
  EXPECT_EQ(result, PupilCreation::Created);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'|').toStdString();
  const PupilFiles files = c.files();
  EXPECT_EQ(bytesOf(files, PupilFile::Settings),
            formatClassDefaultSettings(QStringLiteral("hemmelig"), classValues()));
  const QByteArray settings = bytesOf(files, PupilFile::Settings);
  // Each class value is written as its own CRLF-ended line; oneLine true becomes "OneLine=Yes".
  for (const char* line : {"HastRod=55\r\n", "HastGul=95\r\n", "FejlRod=25\r\n", "FejlGul=12\r\n",
                           "SetResu=FirstRun\r\n", "OneLine=Yes\r\n"}) {
    EXPECT_TRUE(settings.contains(line)) << line;
  }
  EXPECT_EQ(parseSettings(settings).password(), QStringLiteral("hemmelig"));
  const QByteArray emptyResults = encodeResultTable(ResultTable::empty());
  EXPECT_EQ(bytesOf(files, PupilFile::ResultsA), emptyResults);
  EXPECT_EQ(bytesOf(files, PupilFile::ResultsB), emptyResults);
  EXPECT_EQ(bytesOf(files, PupilFile::Exam), emptyResults);
  EXPECT_EQ(bytesOf(files, PupilFile::KeyTally), encodeKeyTally(KeyTally{}));
  EXPECT_EQ(bytesOf(files, PupilFile::Confusion), encodeConfusionCounts(ConfusionCounts{}));
  EXPECT_EQ(QDir(c.folder()).entryList(QDir::Files).size(), 6);
}

// A settings file together with typed results makes the pupil count as existing. No password is
// asked, the result is CompletedOnly, the present files keep their bytes, and only the exam, tally
// and confusion files are made.
TEST(CreatePupil, AnExistingPupilOnlyGetsTheMissingFilesAndNoPasswordQuestion) {
  ClassFolder c;
  const PupilFiles files = c.files();
  // A pupil who has typed: results A and B, a password; the tallies and the exam file are gone.
  ResultTable typed = ResultTable::empty();
  // One typed speed makes this table differ from an empty one, so any overwrite would show.
  typed[3].speedText = QStringLiteral("123");
  ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::ResultsA), encodeResultTable(typed)));
  ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::ResultsB), encodeResultTable(typed)));
  const QByteArray settings = formatClassDefaultSettings(QStringLiteral("gammel"), {});
  ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::Settings), settings));

  ScriptedPrompter prompter;
  const PupilCreation result = createPupil(
      files, classValues(),
      [] {
        // ADD_FAILURE records the failure but lets the call go on, with no password.
        ADD_FAILURE() << "no password is asked for a pupil who exists";
        return std::optional<QString>();
      },
      prompter);
  EXPECT_EQ(result, PupilCreation::CompletedOnly);
  EXPECT_EQ(bytesOf(files, PupilFile::ResultsA), encodeResultTable(typed));
  EXPECT_EQ(bytesOf(files, PupilFile::ResultsB), encodeResultTable(typed));
  EXPECT_EQ(bytesOf(files, PupilFile::Settings), settings);
  EXPECT_EQ(bytesOf(files, PupilFile::Exam), encodeResultTable(ResultTable::empty()));
  const std::optional<KeyTally> tally = decodeKeyTally(bytesOf(files, PupilFile::KeyTally));
  ASSERT_TRUE(tally);
  EXPECT_EQ((*tally)[36].keystrokes, 36);  // each record holds its own number
  EXPECT_EQ((*tally)[36].errorTypes, 0);
  EXPECT_TRUE(files.exists(PupilFile::Confusion));
}

TEST(CreatePupil, ClosingThePasswordDialogLeavesNothingBehind) {
  ClassFolder c;
  ScriptedPrompter prompter;
  const PupilCreation result = createPupil(
      c.files(), classValues(), [] { return std::optional<QString>(); }, prompter);
  EXPECT_EQ(result, PupilCreation::Cancelled);
  EXPECT_TRUE(QDir(c.folder()).entryList(QDir::Files).isEmpty());
}

// With the class folder a file, three messages show in order: the write error naming the exam
// file's path, then two general failure texts. The blocking file keeps its content "x".
TEST(CreatePupil, AFolderThatCannotBeWrittenShowsTheMessagesAndLeavesNothing) {
  QTemporaryDir dir;
  // The class folder is a file: nothing can be made in it.
  const QString folder = dir.path() + QStringLiteral("/7A");
  ASSERT_TRUE(writeFileAtomically(folder, "x"));
  const PupilFiles files(folder + u'/', QStringLiteral("Anna Bo"), QStringLiteral("7A"));
  ScriptedPrompter prompter;
  const PupilCreation result = createPupil(
      files, classValues(), [] { return std::optional<QString>(QStringLiteral("pw")); }, prompter);
  EXPECT_EQ(result, PupilCreation::Failed);
  EXPECT_EQ(prompter.texts(),
            (QStringList{QStringLiteral("Der opstod en fejl ved skrivning til filen ") +
                             files.path(PupilFile::Exam),
                         QStringLiteral("Der skete en fejl under oprettelsen af brugeren"),
                         QStringLiteral("Oprettelsen af brugeren mislykkedes")}));
  EXPECT_EQ(readWholeFile(folder), QByteArray("x"));
}

// A lone settings file, with no results beside it, still counts as a new pupil: the password is
// asked and the old settings are replaced.
TEST(CreatePupil, ANewPupilReplacesASettingsFileLeftBehind) {
  ClassFolder c;
  const PupilFiles files = c.files();
  ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::Settings),
                                  formatClassDefaultSettings(QStringLiteral("gammel"), {})));
  ScriptedPrompter prompter;
  EXPECT_EQ(createPupil(
                files, classValues(), [] { return std::optional<QString>(QStringLiteral("ny")); },
                prompter),
            PupilCreation::Created);
  EXPECT_EQ(bytesOf(files, PupilFile::Settings),
            formatClassDefaultSettings(QStringLiteral("ny"), classValues()));
}

// writeNewPassword replaces the pupil's own settings with the class defaults and the new password,
// a file of 14 non-empty lines. The other five files keep their bytes, and no prompt shows.
TEST(ChangePassword, TheSettingsFileIsWrittenAnewAndTheResultsAreUntouched) {
  ClassFolder c;
  const PupilFiles files = c.files();
  ScriptedPrompter prompter;
  ASSERT_EQ(
      createPupil(
          files, {}, [] { return std::optional<QString>(QStringLiteral("gammel")); }, prompter),
      PupilCreation::Created);
  // The pupil chose other colours and sound in the tutor and typed an exercise.
  PupilSettings personal;
  // Colour, sound and keyboard differ from the defaults, so the rewrite visibly drops them.
  personal.topColour = 0x00FF00;
  personal.sound = SoundChoice::None;
  personal.showKeyboard = false;
  ASSERT_TRUE(
      writeFileAtomically(files.path(PupilFile::Settings),
                          formatSettings(personal, QStringLiteral("gammel"), ScreenSwitch::No)));
  ResultTable typed = ResultTable::empty();
  typed[1].speedText = QStringLiteral("88");
  ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::ResultsA), encodeResultTable(typed)));
  std::map<PupilFile, QByteArray> before;
  for (PupilFile file : kAllFiles) {
    before[file] = bytesOf(files, file);
  }

  ASSERT_TRUE(writeNewPassword(files, QStringLiteral("Ny1"), classValues(), prompter));
  const QByteArray expected = formatClassDefaultSettings(QStringLiteral("Ny1"), classValues());
  EXPECT_EQ(bytesOf(files, PupilFile::Settings), expected);
  // SkipEmptyParts drops the empty piece after the final CRLF, so only real lines are counted.
  EXPECT_EQ(QString::fromLatin1(expected).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(),
            14);
  for (PupilFile file : kAllFiles) {
    if (file != PupilFile::Settings) {
      EXPECT_EQ(bytesOf(files, file), before[file]) << int(file);
    }
  }
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

// Writing into a missing folder returns false and shows one message naming pupil and class, joined
// by "  --> ".
TEST(ChangePassword, AFailedWriteNamesPupilAndClass) {
  QTemporaryDir dir;
  const PupilFiles files(dir.path() + QStringLiteral("/missing/"), QStringLiteral("Anna Bo"),
                         QStringLiteral("7A"));
  ScriptedPrompter prompter;
  EXPECT_FALSE(writeNewPassword(files, QStringLiteral("x"), {}, prompter));
  EXPECT_EQ(prompter.texts(),
            QStringList{QStringLiteral("Der er en fejl i statistikkerne for Anna Bo  --> 7A")});
}

// Passwords of up to 10 characters are accepted; 11 characters or an empty text is refused with a
// second prompt; a cancel returns no value with no message. The first prompt always names the
// current password line.
TEST(ChangePassword, TheInputBoxAndItsRefusals) {
  struct Case {
    std::optional<QString> typed;  // std::nullopt: cancelled
    std::optional<QString> accepted;
    QString message;
  };
  const Case cases[] = {
      {QStringLiteral("nyt"), QStringLiteral("nyt"), {}},
      {QStringLiteral("1234567890"), QStringLiteral("1234567890"), {}},
      {std::nullopt, std::nullopt, {}},
      {QStringLiteral("12345678901"), std::nullopt,
       QStringLiteral("Der må ikke være mere end 10 tegn i password")},
      {QString(), std::nullopt, QStringLiteral("   Password må ikke være blankt")},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    // A queued empty optional plays the part of the cancel button.
    prompter.inputs.enqueue(c.typed);
    EXPECT_EQ(askChangedPassword(QStringLiteral("Anna Bo:  --> gammel"), prompter), c.accepted);
    ASSERT_GE(prompter.prompts.size(), 1);
    EXPECT_EQ(prompter.prompts[0].caption, QStringLiteral("Skift password"));
    EXPECT_EQ(prompter.prompts[0].text,
              QStringLiteral("Angiv nyt password for: Anna Bo:  --> gammel"));
    // When only the input box showed, the expected message is the empty string.
    EXPECT_EQ(prompter.prompts.size() > 1 ? prompter.prompts[1].text : QString(), c.message);
  }
}

}  // namespace
}  // namespace fd::admin
