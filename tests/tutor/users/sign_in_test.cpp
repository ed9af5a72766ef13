/*
 * Exercises SignInFlow::ok end to end against a temporary school tree. It covers the name and
 * class checks, making a class's folders and a new pupil's files after confirmation, the password
 * check of an existing pupil, repairs of missing or broken pupil files, and the pupil lock. The
 * fixture builds a School, a TutorSession that reads its configuration, a ScriptedPrompter that
 * answers message boxes from a queue, and a FakeInteraction that supplies passwords, new passwords
 * and the screen answer. The flow is built from references to the session, prompter and
 * interaction, so those members are declared before it. Each test then inspects the SignInResult,
 * the session flags, the recorded prompts and the files on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/Password.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilLock.h"
#include "common/pupil/SettingsFile.h"
#include "common/text/TextLines.h"
#include "tutor/users/SignIn.h"
#include "tutor/users/TutorSession.h"
#include "users_test_support.h"

namespace fd {
namespace {

using test::FakeInteraction;
using test::School;

class SignInTest : public ::testing::Test {
 protected:
  // The first School argument allows new classes, and makeNames decides whether new pupil names
  // may be made. SignInWithoutPupilCreation passes false.
  explicit SignInTest(bool makeNames = true) : school(true, makeNames) {}

  School school;
  // The session reads school.configPath, so school must be declared above it for the member to be
  // built first.
  TutorSession session{test::programDir(), school.configPath};
  ScriptedPrompter prompter;
  FakeInteraction interaction;
  SignInFlow flow{session, prompter, interaction};

  // Every test needs the configuration read. A failure here stops the test before the flow is
  // used.
  void SetUp() override { ASSERT_TRUE(session.readConfig()); }

  // An existing pupil of class `className` whose class also has its top-20 folder.
  PupilFiles makePupil(const QString& className, const QString& name, const QString& password) {
    // Both trees get the class folder, and the top-20 folder gets the program's templates. The
    // pupil tests rely on this: an existing pupil's sign-in checks that no creation question is
    // asked.
    QDir().mkpath(school.stat + className);
    QDir().mkpath(school.high + className);
    copyListTemplates(test::programDir(), school.high + className);
    PupilFiles files(school.stat + className + u'/', name, className);
    EXPECT_TRUE(createPupilFiles(files, formatDefaultSettings(password, QStringLiteral("No"))));
    return files;
  }

  // Splits the settings file into lines. A file that cannot be read gives an empty list rather
  // than failing the call.
  QList<QByteArray> settingsLines(const PupilFiles& files) {
    return splitLines(readWholeFile(files.path(PupilFile::Settings)).value_or(QByteArray()));
  }
};

TEST_F(SignInTest, NewClassAndPupilAreMadeOnDisk) {
  // Two Yes answers are queued, for the top-20 lists and then for the pupil. The texts checked
  // below show three prompts, the first being a notice that asks nothing.
  prompter.answers = test::queueOf<PromptButton>({PromptButton::Yes, PromptButton::Yes});
  interaction.newPasswords = test::queueOf<QString>({QStringLiteral("Hemmelig")});
  // The reply to the screen question. It ends up in the new settings file as SetResu=Yes.
  interaction.answer = QStringLiteral("Yes");
  bool textsLoaded = false;
  flow.loadExerciseTexts = [&] { textsLoaded = true; };

  // The class is typed in lower case, and "7A" is expected in the folder names, the panels and the
  // prompts.
  const SignInResult result = flow.ok(QStringLiteral("7a"), QStringLiteral("Anna"));

  ASSERT_EQ(result.outcome, SignInResult::Outcome::SignedIn);
  EXPECT_EQ(prompter.texts(),
            (QStringList{QStringLiteral("Der er ikke adgang til klassens Highscorelister"),
                         QStringLiteral(" Skal Highscorelisterne til klassen 7A oprettes? "),
                         QStringLiteral(" Skal statistikkerne oprettes for Anna? ")}));
  EXPECT_EQ(prompter.captions(), (QStringList{QStringLiteral("Ny klasse"),
                                              QStringLiteral(" Highscorefilerne blev ikke fundet "),
                                              QStringLiteral(" Navn ikke fundet ")}));

  const QString classFolder = school.stat + QStringLiteral("7A/");
  // Exactly six .fjl files, one per marker in the loop below, make up the new pupil.
  EXPECT_EQ(QDir(classFolder).entryList({QStringLiteral("*.fjl")}, QDir::Files).size(), 6);
  for (const char* marker : {"£", "#", "§", "&", "@", "$"}) {
    EXPECT_TRUE(QFileInfo::exists(classFolder + QStringLiteral("Anna") + QString::fromUtf8(marker) +
                                  QStringLiteral("7A.Fjl")))
        << marker;
  }
  // The class top-20 folder holds the program's templates, byte for byte.
  for (const QStringView list : kTop20ListNames) {
    const auto copied = readWholeFile(school.high + QStringLiteral("7A/") + list.toString());
    ASSERT_TRUE(copied) << list.toString().toStdString();
    EXPECT_EQ(*copied, readWholeFile(test::programDir() + top20TemplateName(list)).value());
  }

  const SignedInPupil& pupil = *result.pupil;
  const QList<QByteArray> lines = settingsLines(pupil.files);
  // The new settings file has fourteen lines. Index 10 holds the scrambled typed password and
  // index 11 the screen answer.
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines.at(10), scramblePassword(QStringLiteral("Hemmelig")));
  EXPECT_EQ(lines.at(11), QByteArray("SetResu=Yes"));
  EXPECT_EQ(pupil.name, QStringLiteral("Anna"));
  EXPECT_EQ(pupil.className, QStringLiteral("7A"));
  EXPECT_EQ(pupil.statisticsFolder, classFolder);
  EXPECT_EQ(pupil.top20Folder, school.high + QStringLiteral("7A/"));
  EXPECT_TRUE(pupil.createdNow);
  EXPECT_EQ(pupil.password, QStringLiteral("Hemmelig"));
  ASSERT_TRUE(pupil.settings);  // the new file is read like any other
  EXPECT_TRUE(pupil.switchScreen);
  EXPECT_EQ(pupil.userPanelText(), QStringLiteral("Brugernavn: Anna"));
  EXPECT_EQ(pupil.classPanelText(), QStringLiteral("Klasse: 7A"));
  EXPECT_TRUE(interaction.passwordCaptions.isEmpty());  // the typed password stands
  // A new pupil is asked the screen question exactly once.
  EXPECT_EQ(interaction.screenQuestions, 1);
  EXPECT_TRUE(textsLoaded);
  EXPECT_TRUE(session.signedIn());
  EXPECT_TRUE(session.entered());
  EXPECT_TRUE(session.okPressed());
  EXPECT_EQ(session.currentPassword(), QStringLiteral("Hemmelig"));
}

// A name containing a period is refused with a single " Fejl " message. The class folders are
// still taken from the typed class and okPressed is set, but no top-20 folder is made on disk.
TEST_F(SignInTest, RefusedEntryStillSetsTheClassFoldersAndTheOkFlag) {
  const SignInResult result = flow.ok(QStringLiteral("7b"), QStringLiteral("A.B"));
  EXPECT_EQ(result.outcome, SignInResult::Outcome::Refused);
  EXPECT_EQ(prompter.captions(), QStringList{QStringLiteral(" Fejl ")});
  EXPECT_EQ(session.statisticsFolder(), school.stat + QStringLiteral("7B/"));
  EXPECT_EQ(session.top20Folder(), school.high + QStringLiteral("7B/"));
  EXPECT_TRUE(session.okPressed());
  EXPECT_FALSE(QFileInfo::exists(school.high + QStringLiteral("7B")));
}

// A "Nej" to either creation question ends the program before anything of the pupil is made.
TEST_F(SignInTest, NoToACreationQuestionEndsTheProgram) {
  struct Case {
    QList<PromptButton> answers;
    bool top20Made;
  };
  // The first case refuses the top-20 lists. The second accepts them and refuses the pupil, so
  // only then does Top20.dat exist. Neither case reaches the new-password dialog.
  for (const Case& c :
       {Case{{PromptButton::No}, false}, Case{{PromptButton::Yes, PromptButton::No}, true}}) {
    // Each case has its own School, session, prompter and flow, so what one case makes cannot
    // affect the next.
    School fresh;
    TutorSession s(test::programDir(), fresh.configPath);
    ASSERT_TRUE(s.readConfig());
    ScriptedPrompter p;
    p.answers = test::queueOf(c.answers);
    FakeInteraction fake;
    SignInFlow f(s, p, fake);
    EXPECT_THROW(f.ok(QStringLiteral("8C"), QStringLiteral("Bo")), ProgramEnd);
    EXPECT_FALSE(QFileInfo::exists(fresh.stat + QStringLiteral("8C")));
    EXPECT_EQ(QFileInfo::exists(fresh.high + QStringLiteral("8C/Top20.dat")), c.top20Made);
    EXPECT_EQ(fake.newPasswordCalls, 0);
  }
}

// A plain file sits where the class's statistics folder belongs, while the top-20 side is
// complete. One Yes and one password are queued, and the outcome expected is NotOpened with the
// folder failure as the last message.
TEST_F(SignInTest, ClassFolderThatCannotBeMadeStopsTheSignIn) {
  QDir().mkpath(school.high + QStringLiteral("7A"));
  copyListTemplates(test::programDir(), school.high + QStringLiteral("7A"));
  test::writeFile(school.stat + QStringLiteral("7A"), "a file where the folder belongs");
  prompter.answers = test::queueOf<PromptButton>({PromptButton::Yes});
  interaction.newPasswords = test::queueOf<QString>({QStringLiteral("pw")});

  const SignInResult result = flow.ok(QStringLiteral("7A"), QStringLiteral("Anna"));

  EXPECT_EQ(result.outcome, SignInResult::Outcome::NotOpened);
  EXPECT_EQ(prompter.texts().last(), QStringLiteral("Mappen kunne ikke laves"));
  EXPECT_FALSE(session.signedIn());
  EXPECT_TRUE(session.okPressed());
}

// The resolution question comes once the new pupil's result files exist: a program ended while it
// is open leaves a pupil who signs in next time (and then chooses a password and settings).
TEST_F(SignInTest, NewPupilsResultFilesExistBeforeTheResolutionQuestion) {
  prompter.answers = test::queueOf<PromptButton>({PromptButton::Yes, PromptButton::Yes});
  interaction.newPasswords = test::queueOf<QString>({QStringLiteral("Hemmelig")});
  const PupilFiles files(school.stat + QStringLiteral("7A/"), QStringLiteral("Anna"),
                         QStringLiteral("7A"));
  QList<PupilFile> presentAtQuestion;
  // The hook runs when the screen question is reached. It records which pupil files exist at that
  // moment and then ends the program.
  interaction.atScreenQuestion = [&] {
    for (const PupilFile file : {PupilFile::ResultsA, PupilFile::ResultsB, PupilFile::Exam,
                                 PupilFile::KeyTally, PupilFile::Confusion, PupilFile::Settings}) {
      if (files.exists(file)) {
        presentAtQuestion << file;
      }
    }
    endProgram(1);  // the machine is switched off at the question
  };

  // The ProgramEnd thrown inside the hook passes through ok unchanged.
  EXPECT_THROW(flow.ok(QStringLiteral("7a"), QStringLiteral("Anna")), ProgramEnd);

  EXPECT_EQ(presentAtQuestion,
            QList<PupilFile>({PupilFile::ResultsA, PupilFile::ResultsB, PupilFile::Exam,
                              PupilFile::KeyTally, PupilFile::Confusion}));
  EXPECT_TRUE(files.pupilExists());
  // The sizes of the new results and confusion files are pinned, so a change in how they are first
  // written shows up here.
  EXPECT_EQ(readWholeFile(files.path(PupilFile::ResultsA)).value_or(QByteArray()).size(), 2904);
  EXPECT_EQ(readWholeFile(files.path(PupilFile::Confusion)).value_or(QByteArray()).size(), 5480);
  EXPECT_FALSE(files.exists(PupilFile::Settings));
}

// The same fixture, but with a School that forbids making new pupil names.
class SignInWithoutPupilCreation : public SignInTest {
 protected:
  SignInWithoutPupilCreation() : SignInTest(false) {}
};

// An unknown name is only refused with a message. No pupil file is made, the exercise texts still
// load, and okPressed is set while entered is not.
TEST_F(SignInWithoutPupilCreation, UnknownNameIsRefusedAndTheProgramGoesOn) {
  makePupil(QStringLiteral("7A"), QStringLiteral("Ole"), QStringLiteral("x"));
  bool textsLoaded = false;
  flow.loadExerciseTexts = [&] { textsLoaded = true; };

  const SignInResult result = flow.ok(QStringLiteral("7A"), QStringLiteral("Anna"));

  EXPECT_EQ(result.outcome, SignInResult::Outcome::NotOpened);
  EXPECT_EQ(prompter.texts(),
            QStringList{QStringLiteral(
                "                          Dette navn findes ikke i klassen 7A\n\n"
                "Administratoren har bestemt, at du ikke selv kan oprette nye navne.\n"
                "Brug knappen <Søg> og vælg en eksisterende bruger.")});
  EXPECT_FALSE(QFileInfo::exists(school.stat + QStringLiteral("7A/Anna£7A.Fjl")));
  EXPECT_TRUE(textsLoaded);
  EXPECT_TRUE(session.okPressed());
  EXPECT_FALSE(session.entered());
}

// The password of a pupil who existed: exact letter case, a second try after two messages.
TEST_F(SignInTest, PasswordCheckGivesTwoTries) {
  struct Case {
    QList<std::optional<QString>> entries;
    bool signsIn;
    QStringList messages;
  };
  // The three messages a wrong password can produce, in the order they are expected.
  const QString wrong = QStringLiteral("Password er ikke korrekt");
  const QString remember = QStringLiteral("HUSK: Der er forskel på store og små bogstaver ");
  const QString still = QStringLiteral("Der er stadig fejl i password...........");
  // The cases are: right on the first try; wrong letter case and then right; two wrong tries,
  // which end the program after a third message; nullopt, standing for "Luk", which ends it at
  // once; and a wrong try followed by "Luk", which ends it after two messages.
  const Case cases[] = {
      {{QStringLiteral("Hemmelig")}, true, {}},
      {{QStringLiteral("hemmelig"), QStringLiteral("Hemmelig")}, true, {wrong, remember}},
      {{QStringLiteral("HEMMELIG"), QStringLiteral("hemmelig")}, false, {wrong, remember, still}},
      {{std::nullopt}, false, {}},  // "Luk"
      {{QStringLiteral("x"), std::nullopt}, false, {wrong, remember}},
  };
  const PupilFiles files =
      makePupil(QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("Hemmelig"));
  // The settings bytes taken here are compared after every case, so the password check must never
  // write the file.
  const QByteArray before = readWholeFile(files.path(PupilFile::Settings)).value();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries.first().value_or(QStringLiteral("<Luk>")).toStdString());
    ScriptedPrompter p;
    FakeInteraction fake;
    fake.passwords = test::queueOf(c.entries);
    // Each case reuses the fixture's session, which already read the configuration, with a new
    // prompter, fake and flow.
    SignInFlow f(session, p, fake);
    if (c.signsIn) {
      const SignInResult result = f.ok(QStringLiteral("7A"), QStringLiteral("Anna"));
      ASSERT_EQ(result.outcome, SignInResult::Outcome::SignedIn);
      EXPECT_FALSE(result.pupil->createdNow);
      EXPECT_EQ(result.pupil->password, QStringLiteral("Hemmelig"));
    } else {
      EXPECT_THROW(f.ok(QStringLiteral("7A"), QStringLiteral("Anna")), ProgramEnd);
    }
    EXPECT_EQ(p.texts(), c.messages);
    // Every password dialog shown must carry the same caption.
    for (const QString& caption : fake.passwordCaptions) {
      EXPECT_EQ(caption, QStringLiteral("Indtast korrekt password"));
    }
    // A pupil who already exists is not asked the screen question.
    EXPECT_EQ(fake.screenQuestions, 0);
    EXPECT_EQ(readWholeFile(files.path(PupilFile::Settings)).value(), before);
  }
}

// The signed-in pupil's lock: taken by the sign-in, gone when the run no longer ends with a save.
// Held elsewhere (the same pupil on another machine), the sign-in is the same, without it.
TEST_F(SignInTest, SignInTakesThePupilsLockWhenItIsFree) {
  const PupilFiles files =
      makePupil(QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("Hemmelig"));
  for (const bool heldElsewhere : {false, true}) {
    SCOPED_TRACE(heldElsewhere ? "held elsewhere" : "free");
    std::optional<PupilLock> elsewhere;
    if (heldElsewhere) {
      // A second lock on the same pupil stands for the other machine. It must already be held
      // before the sign-in runs.
      elsewhere.emplace(files.classFolder(), files.name(), files.className());
      ASSERT_TRUE(elsewhere->held());
    }
    ScriptedPrompter p;
    FakeInteraction fake;
    fake.passwords = test::queueOf<std::optional<QString>>({QStringLiteral("Hemmelig")});
    SignInFlow f(session, p, fake);

    // A lower-case class and name still find the pupil's files, and no prompt is shown.
    const SignInResult result = f.ok(QStringLiteral("7a"), QStringLiteral("anna"));

    ASSERT_EQ(result.outcome, SignInResult::Outcome::SignedIn);
    EXPECT_TRUE(p.prompts.isEmpty()) << p.texts().join(u'\n').toStdString();
    // The session holds the lock only when it was free. Either way the pupil counts as locked.
    EXPECT_EQ(session.pupilLockHeld(), !heldElsewhere);
    EXPECT_TRUE(isPupilLocked(files.classFolder(), files.name(), files.className()));
    // Signing out releases the session's own lock, so afterwards the pupil stays locked only while
    // the other holder keeps it.
    session.setSignedIn(false);
    EXPECT_FALSE(session.pupilLockHeld());
    EXPECT_EQ(isPupilLocked(files.classFolder(), files.name(), files.className()), heldElsewhere);
  }
}

// A settings file with broken lines ends the program with its name before any password.
TEST_F(SignInTest, BrokenSettingsFileEndsTheProgram) {
  const PupilFiles files =
      makePupil(QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("pw"));
  const QList<QByteArray> good = settingsLines(files);
  struct Case {
    int line;  // 1-based
    QByteArray text;
  };
  for (const Case& c : {Case{4, "HastRod=fyrre"}, Case{5, "HastGul="}, Case{6, "FejlRod=3.0"},
                        Case{7, "FejlGul=2,0"}, Case{11, ""}}) {
    SCOPED_TRACE(c.line);
    QList<QByteArray> lines = good;
    // The line number is 1-based, so one is subtracted for the list index.
    lines[c.line - 1] = c.text;
    test::writeFile(files.path(PupilFile::Settings), joinLines(lines));
    ScriptedPrompter p;
    FakeInteraction fake;
    fake.passwords = test::queueOf<std::optional<QString>>({QStringLiteral("pw")});
    SignInFlow f(session, p, fake);
    EXPECT_THROW(f.ok(QStringLiteral("7A"), QStringLiteral("Anna")), ProgramEnd);
    // The message names the settings file's path, the caption announces the end, and no password
    // dialog is opened.
    EXPECT_EQ(
        p.texts(),
        QStringList{
            QStringLiteral("Filen %1 har et forkert format").arg(files.path(PupilFile::Settings))});
    EXPECT_EQ(p.captions(), QStringList{QStringLiteral(" Programmet afsluttes  ")});
    EXPECT_TRUE(fake.passwordCaptions.isEmpty());
  }
}

// Removing either tally file is repaired without any prompt. Afterwards both files have their
// fixed sizes and the key tally reads zero keystrokes.
TEST_F(SignInTest, MissingTallyFilesAreMadeAgainSilently) {
  const PupilFiles files =
      makePupil(QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("pw"));
  for (const PupilFile missing : {PupilFile::KeyTally, PupilFile::Confusion}) {
    ASSERT_TRUE(QFile::remove(files.path(missing)));
    ScriptedPrompter p;
    FakeInteraction fake;
    fake.passwords = test::queueOf<std::optional<QString>>({QStringLiteral("pw")});
    SignInFlow f(session, p, fake);
    const SignInResult result = f.ok(QStringLiteral("7A"), QStringLiteral("Anna"));
    ASSERT_EQ(result.outcome, SignInResult::Outcome::SignedIn);
    EXPECT_TRUE(p.prompts.isEmpty());
    EXPECT_EQ(QFileInfo(files.path(PupilFile::KeyTally)).size(), 296);
    EXPECT_EQ(QFileInfo(files.path(PupilFile::Confusion)).size(), 5480);
    EXPECT_EQ(result.pupil->tables.keyTally[1].keystrokes, 0);
  }
}

TEST_F(SignInTest, MissingSettingsFileIsWrittenWithTheDefaultsAndANewPassword) {
  const PupilFiles files =
      makePupil(QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("pw"));
  ASSERT_TRUE(QFile::remove(files.path(PupilFile::Settings)));
  // A new password is queued because the sign-in is expected to ask for one when the settings file
  // is gone, instead of asking for the old one.
  interaction.newPasswords = test::queueOf<QString>({QStringLiteral("ny")});

  const SignInResult result = flow.ok(QStringLiteral("7A"), QStringLiteral("Anna"));

  ASSERT_EQ(result.outcome, SignInResult::Outcome::SignedIn);
  EXPECT_FALSE(result.pupil->settings);  // the controls keep their values
  EXPECT_TRUE(interaction.passwordCaptions.isEmpty());
  EXPECT_EQ(interaction.screenQuestions, 1);
  // Written with an empty password the pupil would be locked out at the next sign-in.
  EXPECT_EQ(readWholeFile(files.path(PupilFile::Settings)).value(),
            formatDefaultSettings(QStringLiteral("ny"), QStringLiteral("No")));
  // The returned password is the newly typed one, matching the file just written.
  EXPECT_EQ(result.pupil->password, "ny");
}

TEST_F(SignInTest, FirstRunSettingsAreReplacedByTheDefaultsKeepingThePassword) {
  const PupilFiles files =
      makePupil(QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("pw"));
  // Index 3 is the HastRod line and index 11 the SetResu line. Marking it FirstRun makes the flow
  // ask the screen question again.
  QList<QByteArray> lines = settingsLines(files);
  lines[3] = "HastRod=70";
  lines[11] = "SetResu=FirstRun";
  test::writeFile(files.path(PupilFile::Settings), joinLines(lines));
  interaction.passwords = test::queueOf<std::optional<QString>>({QStringLiteral("pw")});
  interaction.answer = QStringLiteral("Yes");

  const SignInResult result = flow.ok(QStringLiteral("7A"), QStringLiteral("Anna"));

  ASSERT_EQ(result.outcome, SignInResult::Outcome::SignedIn);
  EXPECT_EQ(result.pupil->settings->hastRod, 70);  // this run keeps what was read
  EXPECT_TRUE(result.pupil->switchScreen);
  // The file on disk is rewritten with the defaults, keeping the old password and storing the new
  // screen answer, while this run keeps the values it read.
  EXPECT_EQ(readWholeFile(files.path(PupilFile::Settings)).value(),
            formatDefaultSettings(QStringLiteral("pw"), QStringLiteral("Yes")));
}

TEST_F(SignInTest, ExistingClassInAnotherLetterCaseIsUsed) {
  // The class folder is made as "7a", and the renames below give the pupil files other letter
  // cases for class and extension.
  makePupil(QStringLiteral("7a"), QStringLiteral("Anna"), QStringLiteral("pw"));
  QFile::rename(school.stat + QStringLiteral("7a/Anna£7a.Fjl"),
                school.stat + QStringLiteral("7a/Anna£7A.FJL"));
  QFile::rename(school.stat + QStringLiteral("7a/Anna#7a.Fjl"),
                school.stat + QStringLiteral("7a/Anna#7A.fjl"));
  interaction.passwords = test::queueOf<std::optional<QString>>({QStringLiteral("pw")});
  const SignInResult result = flow.ok(QStringLiteral("7A"), QStringLiteral("Anna"));
  ASSERT_EQ(result.outcome, SignInResult::Outcome::SignedIn);
  EXPECT_EQ(result.pupil->statisticsFolder, school.stat + QStringLiteral("7a/"));
  // Signing in as "7A" uses the existing "7a" folder and makes no second folder.
  EXPECT_FALSE(QFileInfo::exists(school.stat + QStringLiteral("7A")));
}

}  // namespace
}  // namespace fd
