// Deleting, moving and renaming pupils and classes, and the repair of pupils lying outside their
// class folder: what each leaves on disk and every text it shows.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>
#include <optional>

#include "admin/changes/ClassChanges.h"
#include "common/pupil/PupilLock.h"
#include "tests/admin/changes/ChangeSchool.h"

namespace fd::admin {
namespace {

const QString k7A = QStringLiteral("7A");
const QString k7B = QStringLiteral("7B");
// The two captions the messages use; kError keeps the spaces around its word, and prompts must
// match it exactly.
const QString kTitle = QStringLiteral("Administrator Tools");
const QString kError = QStringLiteral(" Fejl ");

// One expected prompt, its text and caption; icons and kinds are checked apart where a test needs
// them.
struct Shown {
  QString text;
  QString caption;
};

// Compares the prompter's record with the expected prompts in order: first the count, printing
// every shown text joined by | when it differs, then each text and caption. The ASSERT returns
// from this helper only, so the calling test goes on after a count mismatch.
void expectShown(const ScriptedPrompter& prompter, const QList<Shown>& expected,
                 const std::string& where) {
  ASSERT_EQ(prompter.prompts.size(), expected.size()) << where << "\n"
                                                      << prompter.texts().join(u'|').toStdString();
  for (qsizetype i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(prompter.prompts[i].text, expected[i].text) << where;
    EXPECT_EQ(prompter.prompts[i].caption, expected[i].caption) << where;
  }
}

// 7A holds Ann and Eva, 7B holds Ann and Bo.
void standardSchool(ChangeSchool& school) {
  school.addClass(k7A);
  school.addClass(k7B);
  school.addPupil(k7A, QStringLiteral("Ann"));
  school.addPupil(k7A, QStringLiteral("Eva"));
  school.addPupil(k7B, QStringLiteral("Ann"));
  school.addPupil(k7B, QStringLiteral("Bo"));
}

// The one queued Yes answers the confirmation asked here with the second flag true; in the fault
// cases that flag is false and no answer is queued.
TEST(DeletePupil, TheLastPupilGoesIntoTheBackupAndTheClassStays) {
  ChangeSchool school;
  school.addClass(k7A);
  school.addPupil(k7A, QStringLiteral("Ann"));
  school.prompter.answers.enqueue(PromptButton::Yes);
  QString label;
  EXPECT_EQ(
      deletePupil(school.context(realFileOps()), k7A, QStringLiteral("Ann"), true, true, &label),
      ChangeResult::Done);
  expectShown(school.prompter,
              {{QStringLiteral("Er du sikker på, at du vil slette? \n\rNavn: Ann\n\rKlasse: 7A"),
                QStringLiteral("Slet alle data?")}},
              "delete");
  EXPECT_EQ(school.prompter.prompts[0].icon, PromptIcon::Critical);
  // The label names the backup folder, the program folder's Backup folder with the class under it.
  EXPECT_EQ(label,
            QStringLiteral("Backup-katalog = ") + school.program + QStringLiteral("Backup/7A"));
  // Ann's six files reach the backup with their names and bytes unchanged.
  EXPECT_TRUE(school.holdsWholePupil(school.program + QStringLiteral("Backup/7A/"),
                                     QStringLiteral("Ann"), k7A, QStringLiteral("Ann"), k7A));
  // 7A's statistics folder is emptied but kept, and its top-20 lists all stay.
  EXPECT_TRUE(school.entries(school.roots.statisticsFolder + k7A).isEmpty());
  EXPECT_EQ(school.entries(school.roots.top20Folder + k7A).size(), kLists.size());
}

TEST(DeleteClass, WithoutBackupBothFoldersAndTheSectionGo) {
  ChangeSchool school;
  standardSchool(school);
  const ChangeContext context = school.context(realFileOps());
  // Both classes get a section so the test can see that only 7A's section goes.
  ASSERT_TRUE(context.thresholds.write(k7A, {50, 70, 25, 15}));
  ASSERT_TRUE(context.thresholds.write(k7B, {50, 70, 25, 15}));
  school.prompter.answers.enqueue(PromptButton::Yes);
  // The label starts non-empty so the test can see deleteClass clear it when no backup is made.
  QString label = QStringLiteral("old");
  EXPECT_EQ(deleteClass(context, k7A, false, &label), ChangeResult::Done);
  expectShown(school.prompter,
              {{QStringLiteral("Er du sikker på, at du vil slette HELE KLASSEN? \n\rKlasse: 7A"),
                QStringLiteral("Slet ALLE data for ALLE elever i denne klasse?")}},
              "delete class");
  EXPECT_TRUE(label.isEmpty());
  EXPECT_EQ(school.entries(school.roots.statisticsFolder), QStringList{k7B});
  EXPECT_EQ(school.entries(school.roots.top20Folder), QStringList{k7B});
  EXPECT_FALSE(context.thresholds.read(k7A).hasSection);
  EXPECT_TRUE(context.thresholds.read(k7B).hasSection);
  // With backup off no Backup folder is made at all.
  EXPECT_FALSE(QFileInfo::exists(school.program + QStringLiteral("Backup")));
}

// Each case gives movePupil's inputs, the scripted answers, an optional typed name and the exact
// prompts expected; every case must end Stopped, with no counted file call and the tree unchanged.
TEST(MovePupil, RefusalsMoveNothing) {
  struct Case {
    const char* where;
    QString from, name, to;
    bool warn;
    QList<PromptButton> answers;
    std::optional<QString> input;
    QList<Shown> shown;
  };
  // Shown when the pupil's name already exists in the target class.
  const Shown clash{QStringLiteral("Ann findes allerede i klasse: 7B. Giv et nyt navn?"),
                    QStringLiteral(" Skal statistikkerne omdøbes - og flyttes? ")};
  // The input prompt for the name the pupil is to take in the target class.
  const Shown newName{QStringLiteral("Nuværende navn: Ann  og  Klasse: 7A"),
                      QStringLiteral("Skriv det nye brugernavn - og flyt til 7B")};
  // "same class" passes 7a for 7A, so the target is compared without regard to case. With warn
  // true the move first asks OK at flytte?, and with warn false the cases start at the clash.
  // Abcdefghijklmnopqrstu has 21 characters, one over the 20 allowed, and bo matches Bo in 7B
  // despite the case.
  const Case cases[] = {
      {"no target",
       k7A,
       "Ann",
       "",
       false,
       {},
       {},
       {{QStringLiteral("Marker først den klasse, som brugeren skal flyttes til"), kTitle}}},
      {"no name",
       k7A,
       "",
       k7B,
       false,
       {},
       {},
       {{QStringLiteral("Marker først den bruger, som skal flyttes"), kTitle}}},
      {"same class",
       k7A,
       "Ann",
       "7a",
       false,
       {},
       {},
       {{QStringLiteral("Ingen grund til at flytte over i den samme klasse..."), kTitle}}},
      {"bad target name",
       k7A,
       "Ann",
       "7.B",
       false,
       {},
       {},
       {{QStringLiteral("     Klassenavnet må ikke indeholde punktum     "), kError}}},
      {"not found",
       k7A,
       "Ulla",
       k7B,
       true,
       {PromptButton::Yes},
       {},
       {{QStringLiteral("Flytning af Ulla fra klasse: 7A til klasse: 7B?"),
         QStringLiteral("OK at flytte?")},
        {QStringLiteral("Brugeren blev ikke fundet...           \r\nNavn: Ulla\r\nKlasse: 7A"),
         kTitle}}},
      {"same name answered No",
       k7A,
       "Ann",
       k7B,
       true,
       {PromptButton::Yes, PromptButton::No},
       {},
       {{QStringLiteral("Flytning af Ann fra klasse: 7A til klasse: 7B?"),
         QStringLiteral("OK at flytte?")},
        clash}},
      {"new name cancelled", k7A, "Ann", k7B, false, {PromptButton::Yes}, {}, {clash, newName}},
      {"new name too long",
       k7A,
       "Ann",
       k7B,
       false,
       {PromptButton::Yes},
       QStringLiteral("Abcdefghijklmnopqrstu"),
       {clash,
        newName,
        {QStringLiteral("Brugernavnet må højst være på 20 karakterer..."), kTitle}}},
      {"new name taken too",
       k7A,
       "Ann",
       k7B,
       false,
       {PromptButton::Yes},
       QStringLiteral("bo"),
       {clash, newName, {QStringLiteral("Dette navn findes også i forvejen..."), kTitle}}},
  };
  for (const Case& c : cases) {
    ChangeSchool school;
    standardSchool(school);
    const auto before = school.snapshot();
    school.prompter.answers.append(c.answers);
    // A typed name is queued only when the case gives one; new name cancelled queues none.
    if (c.input) {
      school.prompter.inputs.enqueue(c.input);
    }
    // Built with failAt 0 it never fails and only counts, so calls() == 0 shows that a refusal
    // touched no file.
    FaultyFileOps counter;
    EXPECT_EQ(movePupil(school.context(counter), c.from, c.name, c.to, c.warn),
              ChangeResult::Stopped)
        << c.where;
    expectShown(school.prompter, c.shown, c.where);
    EXPECT_EQ(counter.calls(), 0) << c.where;
    EXPECT_TRUE(school.snapshot() == before) << c.where;
  }
}

// Ann is in both 7A and 7B; Yes answers the clash question and Anna is the new name, and warn
// false skips the confirmation.
TEST(MovePupil, AnEqualNameMovesUnderTheNewNameAndTheTargetClass) {
  ChangeSchool school;
  standardSchool(school);
  school.prompter.answers.enqueue(PromptButton::Yes);
  school.prompter.inputs.enqueue(QStringLiteral("Anna"));
  EXPECT_EQ(movePupil(school.context(realFileOps()), k7A, QStringLiteral("Ann"), k7B, false),
            ChangeResult::Done);
  // Anna's files carry the class part 7B but the bytes made for Ann of 7A, so they are the moved
  // files renamed, not new ones.
  EXPECT_TRUE(school.holdsWholePupil(school.roots.statisticsFolder + QStringLiteral("7B/"),
                                     QStringLiteral("Anna"), k7B, QStringLiteral("Ann"), k7A));
  // 7B's own Ann keeps her files untouched.
  EXPECT_TRUE(school.holdsWholePupil(school.roots.statisticsFolder + QStringLiteral("7B/"),
                                     QStringLiteral("Ann"), k7B, QStringLiteral("Ann"), k7B));
  // Only Eva's six files are left in 7A.
  EXPECT_EQ(school.entries(school.roots.statisticsFolder + k7A).size(), kMarkers.size());
}

// 7A holds Ann, Eva, Bo and Cy, and 7B holds Ann and Bo plus one stray Eva file.
TEST(MoveClass, EqualNamesStayWholeAndAreListedTheOthersMove) {
  ChangeSchool school;
  standardSchool(school);
  school.addPupil(k7A, QStringLiteral("Bo"));
  // One old file of Eva's name in 7B is enough to keep Eva in 7A, whole.
  writeTestFile(school.roots.statisticsFolder + QStringLiteral("7B/Eva§7B.Fjl"), "old");
  school.addPupil(k7A, QStringLiteral("Cy"));
  school.prompter.answers.enqueue(PromptButton::Yes);
  // The result carries the outcome and the names that clashed; those pupils are left in 7A and the
  // user is told to move them one by one.
  const ClassMove moved = moveClass(school.context(realFileOps()), k7A, k7B);
  EXPECT_EQ(moved.result, ChangeResult::Done);
  // Eva is listed as well, from the single stray file in 7B.
  EXPECT_EQ(moved.sameNames, (QStringList{"Ann", "Bo", "Eva"}));
  expectShown(school.prompter,
              {{QStringLiteral("Flytning af HELE klasse: 7A til klasse: 7B?"),
                QStringLiteral("OK at flytte HELE klassen?")},
               {QStringLiteral("Der var enslydende navne i klasserne 7A og 7B\r\nFlyt navnene "
                               "enkeltvis og giv dem et andet navn"),
                kTitle}},
              "move class");
  const QString from = school.roots.statisticsFolder + QStringLiteral("7A/");
  const QString to = school.roots.statisticsFolder + QStringLiteral("7B/");
  // Cy alone has no clash, so he moves: his class part becomes 7B while the bytes stay those made
  // for 7A.
  EXPECT_TRUE(school.holdsWholePupil(to, QStringLiteral("Cy"), k7B, QStringLiteral("Cy"), k7A));
  for (const QString& name : moved.sameNames) {
    EXPECT_TRUE(school.holdsWholePupil(from, name, k7A, name, k7A)) << name.toStdString();
  }
  // The three clashing pupils keep six files each in 7A, 18 entries, and none of Cy's are left.
  EXPECT_EQ(school.entries(from).size(), 3 * kMarkers.size());
  // The 7A top-20 lists stay in place after a class move.
  EXPECT_EQ(school.entries(school.roots.top20Folder + k7A).size(), kLists.size());
}

// Each case queues the typed names, where std::nullopt is the cancelled dialog, and the answers;
// every case must end Stopped with no file call and the tree unchanged.
TEST(RenamePupil, RefusalsTouchNoFile) {
  struct Case {
    const char* where;
    QList<std::optional<QString>> inputs;
    QList<PromptButton> answers;
    QList<Shown> shown;
  };
  const Shown ask{QStringLiteral("Angiv nyt navn for: Ann\r\nKlasse: 7A"),
                  QStringLiteral("Giv nyt brugernavn")};
  const Shown clash{QStringLiteral("Eva findes allerede i klasse: 7A. Giv et nyt navn?"),
                    QStringLiteral(" Skal statistikkerne omdøbes? ")};
  const Shown askAgain{QStringLiteral("Angiv nyt Navn for: Ann"),
                       QStringLiteral("Giv nyt brugernavn")};
  // A typed name that clashes is quoted as typed (eva), since Eva is matched without regard to
  // case. In "taken twice" the Yes leads to askAgain and the second Eva is refused.
  const Case cases[] = {
      {"cancelled", {std::nullopt}, {}, {ask}},
      {"21 characters",
       {QStringLiteral("Abcdefghijklmnopqrstu")},
       {},
       {ask, {QStringLiteral("Brugernavnet må højst være på 20 karakterer..."), kTitle}}},
      {"empty",
       {QString()},
       {},
       {ask, {QStringLiteral("Brugernavnet må ikke være blankt....."), kTitle}}},
      {"name rule",
       {QStringLiteral("An.n")},
       {},
       {ask, {QStringLiteral("     Brugernavnet må ikke indeholde punktum     "), kError}}},
      {"taken, answered No",
       {QStringLiteral("eva")},
       {PromptButton::No},
       {ask,
        {QStringLiteral("eva findes allerede i klasse: 7A. Giv et nyt navn?"),
         QStringLiteral(" Skal statistikkerne omdøbes? ")},
        {QStringLiteral("Der ønskes ikke omdøbning af navn..."), kTitle}}},
      {"taken twice",
       {QStringLiteral("Eva"), QStringLiteral("Eva")},
       {PromptButton::Yes},
       {ask, clash, askAgain, {QStringLiteral("Dette navn findes også i forvejen..."), kTitle}}},
  };
  for (const Case& c : cases) {
    ChangeSchool school;
    standardSchool(school);
    const auto before = school.snapshot();
    school.prompter.inputs.append(c.inputs);
    school.prompter.answers.append(c.answers);
    FaultyFileOps counter;
    EXPECT_EQ(renamePupil(school.context(counter), k7A, QStringLiteral("Ann")),
              ChangeResult::Stopped)
        << c.where;
    expectShown(school.prompter, c.shown, c.where);
    EXPECT_EQ(counter.calls(), 0) << c.where;
    EXPECT_TRUE(school.snapshot() == before) << c.where;
  }
}

TEST(RenamePupil, AllSixFilesTakeTheNewName) {
  ChangeSchool school;
  standardSchool(school);
  school.prompter.inputs.enqueue(QStringLiteral("Anne"));
  EXPECT_EQ(renamePupil(school.context(realFileOps()), k7A, QStringLiteral("Ann")),
            ChangeResult::Done);
  const QString folder = school.roots.statisticsFolder + QStringLiteral("7A/");
  // Anne's six files have the class part 7A and Ann's bytes, so they are Ann's files renamed.
  EXPECT_TRUE(
      school.holdsWholePupil(folder, QStringLiteral("Anne"), k7A, QStringLiteral("Ann"), k7A));
  // 12 entries, Anne's six and Eva's six, with nothing of Ann left.
  EXPECT_EQ(school.entries(folder).size(), 2 * kMarkers.size());
}

TEST(RenameClass, AClassWithoutThresholdsGetsTheDefaultsAndEverythingMoves) {
  ChangeSchool school;
  standardSchool(school);
  // The lower-case name is kept as typed for the folders and in renamed.
  school.prompter.inputs.enqueue(QStringLiteral("8a"));
  const ChangeContext context = school.context(realFileOps());
  QString renamed;
  EXPECT_EQ(renameClass(context, k7A, &renamed), ChangeResult::Done);
  EXPECT_EQ(renamed, QStringLiteral("8a"));
  expectShown(school.prompter,
              {{QStringLiteral("Angiv et nyt navn til klassen (max. 5 tegn)"),
                QStringLiteral("Omdøb klassen 7A")},
               {QStringLiteral("Omdøbning af HELE klassen fuldført "), kTitle}},
              "rename class");
  // Both roots now hold 8a next to 7B, and no 7A folder is left.
  EXPECT_EQ(school.entries(school.roots.statisticsFolder), (QStringList{k7B, "8a"}));
  EXPECT_EQ(school.entries(school.roots.top20Folder), (QStringList{k7B, "8a"}));
  const QString folder = school.roots.statisticsFolder + QStringLiteral("8a/");
  for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("Eva")}) {
    EXPECT_TRUE(school.holdsWholePupil(folder, name, QStringLiteral("8a"), name, k7A));
  }
  // The lists carry 7A's bytes, so the class folder was moved, not remade from templates.
  for (const QString& list : kLists) {
    EXPECT_EQ(readWholeFile(school.roots.top20Folder + QStringLiteral("8a/") + list),
              (k7A + u' ' + list).toUtf8());
  }
  // The section is found under 8A although the class was typed 8a; 7A had no section, so the new
  // one holds the default values.
  const ClassThresholdsRead thresholds = context.thresholds.read(QStringLiteral("8A"));
  EXPECT_TRUE(thresholds.hasSection);
  EXPECT_EQ(thresholds.values, ClassThresholds{});
}

TEST(RenameClass, RefusalsTouchNoFile) {
  struct Case {
    const char* where;
    QString newName;
    QString missingList;
    Shown refusal;
  };
  // ABCDEF has six characters, one over the five allowed; 7b matches the existing 7B despite the
  // case; and one missing 7A list stops the rename before anything moves.
  const Case cases[] = {
      {"six letters",
       QStringLiteral("ABCDEF"),
       {},
       {QStringLiteral("     Klassenavnet må højst være på 5 tegn      "), kError}},
      {"class exists",
       QStringLiteral("7b"),
       {},
       {QStringLiteral("Klassen findes i forvejen"), kTitle}},
      {"old lists missing",
       QStringLiteral("8A"),
       QStringLiteral("Tumle20.dat"),
       {QStringLiteral(
            "De gamle Highscorefiler findes ikke på <high>7A\n\r     Kopier nye filer fra <high>"),
        kTitle}},
  };
  for (const Case& c : cases) {
    ChangeSchool school;
    standardSchool(school);
    // The list is removed before the snapshot, so the before tree lacks it as well.
    if (!c.missingList.isEmpty()) {
      QFile::remove(school.roots.top20Folder + QStringLiteral("7A/") + c.missingList);
    }
    const auto before = school.snapshot();
    school.prompter.inputs.enqueue(c.newName);
    FaultyFileOps counter;
    EXPECT_EQ(renameClass(school.context(counter), k7A, nullptr), ChangeResult::Stopped) << c.where;
    // <high> becomes the school's top-20 root, since that path differs from one temporary school
    // to the next.
    expectShown(
        school.prompter,
        {{QStringLiteral("Angiv et nyt navn til klassen (max. 5 tegn)"),
          QStringLiteral("Omdøb klassen 7A")},
         {QString(c.refusal.text).replace(QStringLiteral("<high>"), school.roots.top20Folder),
          c.refusal.caption}},
        c.where);
    EXPECT_EQ(counter.calls(), 0) << c.where;
    EXPECT_TRUE(school.snapshot() == before) << c.where;
  }
}

// Dan's six files lie loose in the statistics root with the class part 9C, and no class 9C exists
// anywhere.
TEST(RepairMisplaced, AClassThatExistsNowhereIsMadeAndTheExamFileStays) {
  ChangeSchool school;
  const QString& root = school.roots.statisticsFolder;
  school.addPupil(QStringLiteral("9C"), QStringLiteral("Dan"), root);
  const QList<MisplacedPupil> found = misplacedPupils(root);
  ASSERT_EQ(found.size(), 1);
  // A found pupil's line shows the name, an arrow and the class named by the files.
  EXPECT_EQ(found[0].line(), QStringLiteral("Dan ---> 9C"));

  EXPECT_TRUE(repairMisplaced(school.context(realFileOps())));
  expectShown(
      school.prompter,
      {{QStringLiteral("Elevstatistikkerne er nu placeret i de korrekte mapper..."), kTitle}},
      "repair");
  const QString folder = root + QStringLiteral("9C/");
  for (int marker = 0; marker < kMarkers.size(); ++marker) {
    const QString name = ChangeSchool::pupilFileName(QStringLiteral("Dan"), marker, "9C");
    // The file with the § marker stays in the root, and the other five move into the new 9C
    // folder.
    const QString expectedAt = kMarkers[marker] == QStringLiteral("§") ? root : folder;
    EXPECT_EQ(readWholeFile(expectedAt + name), pupilBytes(QStringLiteral("Dan"), marker, "9C"))
        << name.toStdString();
  }
  // The new class gets its top-20 lists copied from the program's .tom templates under their .dat
  // names.
  for (const QString& list : kLists) {
    const QString tom = QString(list).replace(QStringLiteral(".dat"), QStringLiteral(".tom"));
    EXPECT_EQ(readWholeFile(school.roots.top20Folder + QStringLiteral("9C/") + list),
              readWholeFile(school.program + tom));
  }
  // The § file left in the root no longer counts as a misplaced pupil.
  EXPECT_TRUE(misplacedPupils(root).isEmpty());
}

// Ann is both in 7A and loose in the root; No answers the clash, so nothing moves and the repair
// ends with a message of 39 spaces, the text and the root path.
TEST(RepairMisplaced, AnEqualNameAnsweredNoStaysAndTheEndSaysSo) {
  ChangeSchool school;
  const QString& root = school.roots.statisticsFolder;
  school.addClass(k7A);
  school.addPupil(k7A, QStringLiteral("Ann"));
  school.addPupil(k7A, QStringLiteral("Ann"), root);
  const auto before = school.snapshot();
  school.prompter.answers.enqueue(PromptButton::No);
  EXPECT_FALSE(repairMisplaced(school.context(realFileOps())));
  expectShown(school.prompter,
              {{QStringLiteral("Ann findes allerede i klasse: 7A. Giv et nyt navn?"),
                QStringLiteral(" Skal statistikkerne omdøbes - og flyttes? ")},
               {QString(39, u' ') +
                    QStringLiteral("Ikke alle data er flyttede\r\nBrug Windows Stifinder til at "
                                   "flytte de sidste FJL-filer fra ") +
                    root,
                kTitle}},
              "repair clash");
  // After No the tree is exactly as before, the loose files included.
  EXPECT_TRUE(school.snapshot() == before);
}

// A held lock on Ann must make every change refuse with one message and nothing else: single for
// the pupil changes, whole for the class changes, which name the signed-in pupils. With no answer
// queued, the lock message must come before any confirmation.
TEST(SignedInPupil, IsLeftAloneByEveryChange) {
  const QString single = QStringLiteral(
      "Ann i klasse 7A er logget på Fingerdans lige nu og bliver ikke ændret. Prøv igen, når "
      "eleven er logget af.");
  const QString whole = QStringLiteral(
      "Disse elever i klasse 7A er logget på Fingerdans lige nu: Ann.\r\nKlassen bliver ikke "
      "ændret. Prøv igen, når de er logget af.");
  struct Case {
    const char* where;
    std::function<void(const ChangeContext&)> run;
    QString message;
  };
  const QString ann = QStringLiteral("Ann");
  const Case cases[] = {
      {"delete", [&](const ChangeContext& c) { deletePupil(c, k7A, ann, true, true, nullptr); },
       single},
      {"move", [&](const ChangeContext& c) { movePupil(c, k7A, ann, QStringLiteral("7C"), true); },
       single},
      {"rename", [&](const ChangeContext& c) { renamePupil(c, k7A, ann); }, single},
      {"delete class", [&](const ChangeContext& c) { deleteClass(c, k7A, true, nullptr); }, whole},
      {"move class", [&](const ChangeContext& c) { moveClass(c, k7A, QStringLiteral("7C")); },
       whole},
      {"rename class", [&](const ChangeContext& c) { renameClass(c, k7A, nullptr); }, whole},
  };
  for (const Case& c : cases) {
    ChangeSchool school;
    school.addClass(k7A);
    // 7C is there only as the target of the two moves.
    school.addClass(QStringLiteral("7C"));
    school.addPupil(k7A, ann);
    school.addPupil(k7A, QStringLiteral("Eva"));
    const PupilLock lock(school.roots.statisticsFolder + QStringLiteral("7A/"), ann, k7A);
    ASSERT_TRUE(lock.held());
    const auto before = school.snapshot();
    FaultyFileOps counter;
    // The result is not checked here; the shown prompts, the call count and the tree are.
    c.run(school.context(counter));
    expectShown(school.prompter, {{c.message, kTitle}}, c.where);
    EXPECT_EQ(counter.calls(), 0) << c.where;
    EXPECT_TRUE(school.snapshot() == before) << c.where;
  }
}

// The lock is taken in the root, where Dan's loose files lie.
TEST(SignedInPupil, AMisplacedOneStaysWhereItIs) {
  ChangeSchool school;
  const QString& root = school.roots.statisticsFolder;
  school.addPupil(QStringLiteral("9C"), QStringLiteral("Dan"), root);
  const PupilLock lock(root, QStringLiteral("Dan"), QStringLiteral("9C"));
  ASSERT_TRUE(lock.held());
  EXPECT_FALSE(repairMisplaced(school.context(realFileOps())));
  // Two prompts; only the first, the lock message, is checked.
  ASSERT_EQ(school.prompter.prompts.size(), 2);
  EXPECT_EQ(school.prompter.prompts[0].text,
            QStringLiteral("Dan i klasse 9C er logget på Fingerdans lige nu og bliver ikke ændret. "
                           "Prøv igen, når eleven er logget af."));
  // Dan stays misplaced and no 9C folder is made for him.
  EXPECT_EQ(misplacedPupils(root).size(), 1);
  EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("9C")));
}

}  // namespace
}  // namespace fd::admin
