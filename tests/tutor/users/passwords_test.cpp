/*
 * Table-driven tests pin down the pupil-password helpers and the pupil listings. They cover
 * acceptNewPassword's checks on a new password together with the pupil's name and class, and
 * changePassword's dialog flow on a TutorSession. They also cover how pupilList,
 * parsePupilListLine and passwordListLines read pupil files out of a folder. Every case builds its
 * own ScriptedPrompter, so the prompts it records can be compared as whole lists. The folder tests
 * write into a fresh QTemporaryDir, so no files carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "tutor/users/Passwords.h"
#include "tutor/users/PupilList.h"
#include "tutor/users/TutorSession.h"
#include "users_test_support.h"

namespace fd {
namespace {

// Each row is one call to acceptNewPassword. A refusal either throws ProgramEnd (ends is true) or,
// as in the last row, only shows a message and leaves outcome.accepted false so the dialog can ask
// again.
TEST(NewPassword, OnlyEqualNonEmptyEntriesOfTidyNamesAreAccepted) {
  struct Row {
    QString entry, confirmation, name, className;
    bool ends;
    QString text, caption;  // the message shown, if any
  };
  // The shared caption of the name and class rows. In those rows the fault is the text and this is
  // the caption, while the confirmation rows put the end notice in the text and the fault in the
  // caption.
  const QString end = QStringLiteral(" Programmet afbrydes");
  const Row rows[] = {
      {"abc", "abc", "Anna Bo", "7A", false, {}, {}},
      {"abc", "abd", "Anna", "7A", true, "             Programmet afbrydes",
       "Password er forkert bekræftet"},
      {"abc", "", "Anna", "7A", true, "             Programmet afbrydes",
       "Password er forkert bekræftet"},
      // An empty password would lock the pupil out at the next sign-in.
      {"", "", "Anna", "7A", true, "   Password må ikke være blankt", "Ingen password indtastet"},
      {"", "abc", "Anna", "7A", true, "   Password må ikke være blankt",
       "Ingen password indtastet"},
      {"abc", "abc", " Anna", "7A", true, "Brugernavn må ikke starte eller slutte på mellemrum",
       end},
      {"abc", "abc", "Anna ", "7A", true, "Brugernavn må ikke starte eller slutte på mellemrum",
       end},
      {"abc", "abc", "Anna", "7A ", true, "Klassenavnet må ikke starte eller slutte på mellemrum",
       end},
      {"abc", "abc", "Anna", "7  A", true, "Klassenavnet må ikke starte eller slutte på mellemrum",
       end},
      // A character the settings file cannot hold is refused; the dialog asks again.
      {"pæŁ", "pæŁ", "Anna", "7A", false,
       "Password må ikke indeholde tegnet \"Ł\" (U+0141) - vælg et andet tegn", "Password"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(
        (row.entry + "|" + row.confirmation + "|" + row.name + "|" + row.className).toStdString());
    // A fresh prompter per row keeps texts() and captions() limited to this row's prompts.
    ScriptedPrompter prompter;
    bool hidden = false;
    bool ended = false;
    NewPasswordOutcome outcome;
    try {
      // The last argument is the callback that sets hidden. The check below wants it to run
      // exactly when the program ends, so ending without it, or running it without ending, fails
      // the row.
      outcome = acceptNewPassword(row.entry, row.confirmation, row.name, row.className, prompter,
                                  [&] { hidden = true; });
    } catch (const ProgramEnd&) {
      ended = true;
    }
    EXPECT_EQ(ended, row.ends);
    EXPECT_EQ(hidden, row.ends);
    // An empty text in the row means no prompt at all, so the expected list is empty rather than
    // holding one empty string.
    EXPECT_EQ(prompter.texts(), row.text.isEmpty() ? QStringList{} : QStringList{row.text});
    EXPECT_EQ(prompter.captions(),
              row.caption.isEmpty() ? QStringList{} : QStringList{row.caption});
    // Three outcomes are told apart. No end and no message means the typed password is accepted
    // and returned unchanged. No end with a message means refused. An ended row leaves outcome
    // default-built and is not inspected.
    if (!row.ends && row.text.isEmpty()) {
      EXPECT_TRUE(outcome.accepted);
      EXPECT_EQ(outcome.password, row.entry);
    } else if (!row.ends) {
      EXPECT_FALSE(outcome.accepted);
    }
  }
}

TEST(PasswordChange, RefusesLongEmptyAndUnstorableEntries) {
  struct Row {
    bool okPressed;
    std::optional<QString> entry;  // std::nullopt: Cancel
    PasswordChange result;
    QString message;
  };
  const Row rows[] = {
      {false, QStringLiteral("ny"), PasswordChange::NotSignedIn,
       QStringLiteral("Indtast først Klasse og Brugernavn...")},
      {true, std::nullopt, PasswordChange::Unchanged, {}},
      {true, QStringLiteral("12345678901"), PasswordChange::Unchanged,
       QStringLiteral("Password må højest være på 10 karakterer")},
      {true, QStringLiteral("1234567890"), PasswordChange::Changed, {}},
      {true, QString(), PasswordChange::Unchanged,
       QStringLiteral("   Password må ikke være blankt")},
      {true, QStringLiteral("ø€Ω"), PasswordChange::Unchanged,
       QStringLiteral("Password må ikke indeholde tegnet \"Ω\" (U+03A9) - vælg et andet tegn")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry.value_or(QStringLiteral("<cancel>")).toStdString());
    // A new session per row starts from the current password "gammel", so the check on
    // currentPassword shows that only a Changed result replaces it.
    TutorSession session(test::programDir());
    session.setOkPressed(row.okPressed);
    session.setCurrentPassword(QStringLiteral("gammel"));
    ScriptedPrompter prompter;
    // One queued answer serves the input dialog. The row where OK was not pressed expects the
    // sign-in message alone and NotSignedIn.
    prompter.inputs.enqueue(row.entry);
    EXPECT_EQ(changePassword(session, prompter), row.result);
    // Only Message prompts are gathered, so the input dialog itself is not counted. The
    // ten-character entry is Changed and the eleven-character one refused, which fixes the limit
    // at ten.
    QStringList messages;
    for (const auto& p : prompter.prompts) {
      if (p.kind == ScriptedPrompter::Kind::Message) {
        messages << p.text;
      }
    }
    EXPECT_EQ(messages, row.message.isEmpty() ? QStringList{} : QStringList{row.message});
    EXPECT_EQ(session.currentPassword(),
              row.result == PasswordChange::Changed ? *row.entry : QStringLiteral("gammel"));
    // When signed in, the first prompt must be the input dialog with its caption and question, so
    // any message comes after it.
    if (row.okPressed) {
      ASSERT_FALSE(prompter.prompts.isEmpty());
      EXPECT_EQ(prompter.prompts.first().caption, QStringLiteral("Skift af password"));
      EXPECT_EQ(prompter.prompts.first().text, QStringLiteral("Angiv det nye password:"));
    }
  }
}

// Only names with the "£" marker are listed. The "#" and "$" files and the text file are skipped.
// The pupil present under both "£" and "#" appears once, even though its "£" file has an
// upper-case extension.
TEST(PupilList, PupilsOfAClassSortedByFileName) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  for (const char* file : {"Ole£7A.Fjl", "Anna Bo£7A.FJL", "Anna Bo#7A.Fjl", "Bent£7a.fjl",
                           "Karl$7A.Fjl", "notes.txt"}) {
    test::writeFile(folder + QString::fromUtf8(file), "x");
  }
  QStringList lines;
  for (const PupilListEntry& e : pupilList(folder)) {
    lines << e.line();
  }
  // The class keeps the letter case of the file name, as "7a" shows. Name and class are joined by
  // the arrow separator that parsePupilListLine splits again below.
  EXPECT_EQ(lines, (QStringList{"Anna Bo  ---->  7A", "Bent  ---->  7a", "Ole  ---->  7A"}));
  const PupilListEntry parsed = parsePupilListLine(QStringLiteral("Anna Bo  ---->  7A"));
  EXPECT_EQ(parsed.name, QStringLiteral("Anna Bo"));
  EXPECT_EQ(parsed.className, QStringLiteral("7A"));
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(pupilList(folder + QStringLiteral("empty/")).isEmpty());
}

TEST(PasswordList, PupilsDirectlyInTheFolderWithTheirPasswords) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  // Two pupils of an older version left in the root; one has lost the settings file.
  ASSERT_TRUE(createPupilFiles(PupilFiles(folder, QStringLiteral("Ole"), QStringLiteral("7A")),
                               formatDefaultSettings(QStringLiteral("hemmelig"), "No")));
  // This pupil has only a "£" file and no settings file, yet is still listed, with nothing after
  // the arrow.
  test::writeFile(folder + QStringLiteral("Anna£7B.fjl"), "x");
  // A pupil kept in a class folder is not listed.
  QDir().mkpath(folder + QStringLiteral("7A"));
  ASSERT_TRUE(createPupilFiles(
      PupilFiles(folder + QStringLiteral("7A/"), QStringLiteral("Bo"), QStringLiteral("7A")),
      formatDefaultSettings(QStringLiteral("pw"), "No")));
  // Only pupils lying directly in the folder appear, sorted, each followed by the password read
  // from its settings file. The pupil in the class folder, with password "pw", is absent.
  EXPECT_EQ(passwordListLines(folder), (QStringList{"Anna 7B --> ", "Ole 7A --> hemmelig"}));
}

}  // namespace
}  // namespace fd
