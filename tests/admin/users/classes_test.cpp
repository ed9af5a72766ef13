// Creating a class with its high-score lists, and what the lists of the main window are made of:
// the classes, the pupils with their passwords, and the counts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "admin/users/ClassCreation.h"
#include "admin/users/ClassLists.h"
#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"

namespace fd::admin {
namespace {

const QStringList kLists = {"Bane20-0.dat", "Bane20-1.dat", "Bane20-2.dat",
                            "Bane20-3.dat", "Tumle20.dat",  "Top20.dat"};

// A program folder with the six templates, and the two storage roots.
struct School {
  // dir must stay the first member: program and roots are initialised from dir.path(), and members
  // are built in the order they are declared.
  QTemporaryDir dir;
  QString program = dir.path() + QStringLiteral("/Tasto/");
  // Both roots end in a slash because the tests append class names straight onto them, e.g.
  // ".../High/" + "7A/" gives the class's top-20 folder.
  StorageRoots roots{dir.path() + QStringLiteral("/Stat/"), dir.path() + QStringLiteral("/High/")};

  // Makes the program folder and both storage roots, then fills the program folder with one
  // template per list from FINGERDANS_PROGRAM_DIR, renamed from .dat to .tom, e.g. Bane20-0.dat is
  // copied as Bane20-0.tom.
  School() {
    QDir().mkpath(program);
    QDir().mkpath(roots.statisticsFolder);
    QDir().mkpath(roots.top20Folder);
    for (const QString& list : kLists) {
      // The copy is needed because replace changes the string in place and kLists is const.
      const QString name = QString(list).replace(QStringLiteral(".dat"), QStringLiteral(".tom"));
      QFile::copy(QStringLiteral(FINGERDANS_PROGRAM_DIR "/") + name, program + name);
    }
  }
  // Passes this school's two roots and program folder, so each test supplies only the class name
  // and the scripted answers.
  ClassCreation create(const QString& name, ScriptedPrompter& prompter) const {
    return createClass(name, roots, program, prompter);
  }
};

// One queued Yes answers the single confirmation. The class's statistics folder must then exist,
// and each of the six lists in the top-20 folder must equal its .tom template byte for byte.
TEST(CreateClass, MakesBothFoldersAndTheSixListsFromTheTemplates) {
  School school;
  ScriptedPrompter prompter;
  prompter.answers.enqueue(PromptButton::Yes);
  EXPECT_EQ(school.create(QStringLiteral("7A"), prompter), ClassCreation::Created);
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].text, QStringLiteral(" Skal klassen oprettes? "));
  EXPECT_EQ(prompter.prompts[0].caption, QStringLiteral(" OK at oprette klasse 7A"));
  EXPECT_TRUE(QFileInfo(school.roots.statisticsFolder + QStringLiteral("7A")).isDir());
  for (const QString& list : kLists) {
    const QString tom = QString(list).replace(QStringLiteral(".dat"), QStringLiteral(".tom"));
    EXPECT_EQ(readWholeFile(school.roots.top20Folder + QStringLiteral("7A/") + list),
              readWholeFile(school.program + tom))
        << list.toStdString();
  }
}

// Each case gets a fresh School holding a folder "6b". The checks are the result, exactly one
// prompt text, a statistics root that still holds only 6b, and an empty top-20 root.
TEST(CreateClass, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    std::optional<PromptButton> answer;
    ClassCreation expected;
    QString message;
  };
  // An empty, dotted or six-letter name, or a name whose folder exists, gives Refused with only a
  // message. A No to the confirmation gives Cancelled instead, and the question is then the only
  // prompt.
  const Case cases[] = {
      {"", {}, ClassCreation::Refused, QStringLiteral("Du skal først angive et klassenavn")},
      {"7.A",
       {},
       ClassCreation::Refused,
       QStringLiteral("     Klassenavnet må ikke indeholde punktum     ")},
      {"ABCDEF",
       {},
       ClassCreation::Refused,
       QStringLiteral("     Klassenavnet må højst være på 5 tegn      ")},
      // The folder exists in another letter case.
      {"6B", {}, ClassCreation::Refused, QStringLiteral("Klassen er allerede oprettet")},
      {"7A", PromptButton::No, ClassCreation::Cancelled,
       QStringLiteral(" Skal klassen oprettes? ")},
  };
  for (const Case& c : cases) {
    School school;
    ASSERT_TRUE(QDir().mkpath(school.roots.statisticsFolder + QStringLiteral("6b")));
    ScriptedPrompter prompter;
    // Only the No case queues an answer, because a refusal is a message with no question before
    // it.
    if (c.answer) {
      prompter.answers.enqueue(*c.answer);
    }
    EXPECT_EQ(school.create(QString::fromUtf8(c.name), prompter), c.expected) << c.name;
    EXPECT_EQ(prompter.texts(), QStringList{c.message}) << c.name;
    // NoDotAndDotDot keeps "." and ".." out of the list, so only real class folders are compared.
    EXPECT_EQ(QDir(school.roots.statisticsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("6b")});
    EXPECT_TRUE(QDir(school.roots.top20Folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
  }
}

// With one template missing, the Yes is followed by a second prompt naming the program folder,
// then ProgramEnd is thrown. Neither class folder may be left behind.
TEST(CreateClass, MissingTemplatesEndTheProgramWithoutAHalfMadeClass) {
  School school;
  // Removing a single template, Tumle20.tom, is enough to stop the whole class.
  ASSERT_TRUE(QFile::remove(school.program + QStringLiteral("Tumle20.tom")));
  ScriptedPrompter prompter;
  prompter.answers.enqueue(PromptButton::Yes);
  EXPECT_THROW(school.create(QStringLiteral("7A"), prompter), ProgramEnd);
  ASSERT_EQ(prompter.prompts.size(), 2);
  EXPECT_EQ(prompter.prompts[1].text,
            QStringLiteral("Filerne med extension TOM findes ikke på ") + school.program +
                QStringLiteral("\n\r     Find dem på installations-CD-en og kopier dem dertil\n\r"
                               "                              og prøv igen"));
  EXPECT_FALSE(QFileInfo::exists(school.roots.statisticsFolder + QStringLiteral("7A")));
  EXPECT_FALSE(QFileInfo::exists(school.roots.top20Folder + QStringLiteral("7A")));
}

// A Top20.dat already in the class's top-20 folder keeps its contents. The other five lists are
// still made, which gives six files.
TEST(CreateClass, ListsAClassHadAlreadyKeepTheirEntries) {
  School school;
  const QString top20 = school.roots.top20Folder + QStringLiteral("7A/");
  ASSERT_TRUE(QDir().mkpath(top20));
  ASSERT_TRUE(writeFileAtomically(top20 + QStringLiteral("Top20.dat"), "last year's list"));
  ScriptedPrompter prompter;
  prompter.answers.enqueue(PromptButton::Yes);
  EXPECT_EQ(school.create(QStringLiteral("7A"), prompter), ClassCreation::Created);
  EXPECT_EQ(readWholeFile(top20 + QStringLiteral("Top20.dat")), QByteArray("last year's list"));
  EXPECT_EQ(QDir(top20).entryList(QDir::Files).size(), 6);
}

// A directory named Top20.dat blocks the last list. createClass then throws ProgramEnd after a
// copy-failure message, and removes the lists it had made, but not the directory that was there
// before.
TEST(CreateClass, AListThatCannotBeMadeEndsTheProgramWithoutAHalfMadeClass) {
  School school;
  // The class's top-20 folder is there already, with a folder where the last list belongs.
  const QString top20 = school.roots.top20Folder + QStringLiteral("7A/");
  // mkpath makes a directory, not a file, at the path where Top20.dat should go.
  ASSERT_TRUE(QDir().mkpath(top20 + QStringLiteral("Top20.dat")));
  ScriptedPrompter prompter;
  prompter.answers.enqueue(PromptButton::Yes);
  EXPECT_THROW(school.create(QStringLiteral("7A"), prompter), ProgramEnd);
  // Only the start of the message is fixed here; the text after "slog fejl.\n\r" is not compared.
  EXPECT_TRUE(
      prompter.texts().last().startsWith(QStringLiteral("Kopieringen af tomme Dat-filer til ") +
                                         top20 + QStringLiteral("   slog fejl.\n\r")))
      << prompter.texts().last().toStdString();
  EXPECT_FALSE(QFileInfo::exists(school.roots.statisticsFolder + QStringLiteral("7A")));
  // The lists made before the failure are gone again; the folder that was there stays.
  EXPECT_TRUE(QDir(top20).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QFileInfo(top20 + QStringLiteral("Top20.dat")).isDir());
}

// A failure to make a folder is a handled result, Failed with a rights message, and not
// ProgramEnd. No statistics folder for 7A may remain.
TEST(CreateClass, AFolderThatCannotBeMadeLeavesNothingBehind) {
  School school;
  // The top-20 root is a file: its class folder cannot be made.
  ASSERT_TRUE(QDir(school.roots.top20Folder).removeRecursively());
  // The file takes the exact path of the removed root, without its trailing slash, so nothing can
  // be made under ".../High/".
  ASSERT_TRUE(writeFileAtomically(school.dir.path() + QStringLiteral("/High"), "x"));
  ScriptedPrompter prompter;
  prompter.answers.enqueue(PromptButton::Yes);
  EXPECT_EQ(school.create(QStringLiteral("7A"), prompter), ClassCreation::Failed);
  EXPECT_EQ(prompter.texts().last(),
            QStringLiteral("Klassen kunne ikke oprettes - check om du har tilstrækkelige "
                           "rettigheder"));
  EXPECT_FALSE(QFileInfo::exists(school.roots.statisticsFolder + QStringLiteral("7A")));
}

// The class part is the folder's last name, e.g. "7a" for ".../7a/". A null password makes the
// files with empty settings and then deletes the settings file, so that pupil has no password.
void addPupil(const QString& classFolder, const QString& name, const char* password) {
  const PupilFiles files(classFolder, name, QDir(classFolder).dirName());
  ASSERT_TRUE(
      createPupilFiles(files, password ? formatClassDefaultSettings(QString::fromUtf8(password), {})
                                       : QByteArray()));
  if (!password) {
    ASSERT_TRUE(QFile::remove(files.path(PupilFile::Settings)));
  }
}

// The lines come out as Anna Bo, Bo, Ole, not in the order the pupils were added. A pupil without
// a settings file shows "FEJL i PASSWORD" after the same "name:  --> " prefix.
TEST(ClassLists, PupilsWithTheirPasswordsInTheOrderOfTheirFiles) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/7a/");
  ASSERT_TRUE(QDir().mkpath(folder));
  addPupil(folder, QStringLiteral("Ole"), "sol");
  addPupil(folder, QStringLiteral("Anna Bo"), "hemmelig");
  addPupil(folder, QStringLiteral("Bo"), nullptr);
  const std::optional<QList<PupilEntry>> pupils = readPupils(folder);
  ASSERT_TRUE(pupils);
  QStringList lines;
  for (const PupilEntry& pupil : *pupils) {
    lines.append(pupil.passwordLine());
  }
  EXPECT_EQ(lines,
            (QStringList{"Anna Bo:  --> hemmelig", "Bo:  --> FEJL i PASSWORD", "Ole:  --> sol"}));
  // classPart keeps the folder's own case, "7a", and is not upper-cased.
  EXPECT_EQ(pupils->first().classPart, QStringLiteral("7a"));
  // pupilNameOfLine takes the name back out of a password line, giving "Anna Bo" from "Anna Bo:
  // --> hemmelig".
  EXPECT_EQ(pupilNameOfLine(lines[0]), QStringLiteral("Anna Bo"));
  // One pupil uses the singular "bruger", more than one the plural "brugere".
  EXPECT_EQ(pupilsInClassText(1, QStringLiteral("7A")),
            QStringLiteral("I alt 1 bruger i klassen 7A"));
  EXPECT_EQ(pupilsInClassText(3, QStringLiteral("7A")),
            QStringLiteral("I alt 3 brugere i klassen 7A"));
}

// A directory standing where Ole's settings file belongs makes readPupils return no list at all.
// offerAutoRepair then reports the error and asks about repair, and a No ends the program.
TEST(ClassLists, ASettingsFileThatIsNotAFileCannotBeRead) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/7A/");
  ASSERT_TRUE(QDir().mkpath(folder));
  // The null password removes Ole's settings file, which frees the path "Ole$7A.fjl" for the
  // directory made below.
  addPupil(folder, QStringLiteral("Ole"), nullptr);
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("Ole$7A.fjl")));
  EXPECT_FALSE(readPupils(folder));

  ScriptedPrompter prompter;
  prompter.answers.enqueue(PromptButton::No);
  EXPECT_THROW(offerAutoRepair(folder, prompter), ProgramEnd);
  ASSERT_EQ(prompter.prompts.size(), 2);
  EXPECT_EQ(prompter.prompts[0].text, QStringLiteral("Der er en fejl i statistikkerne..."));
  EXPECT_EQ(prompter.prompts[1].text, QStringLiteral("Skal der forsøges autoreparation?"));
  EXPECT_EQ(prompter.prompts[1].caption, QStringLiteral("Reparer fejlen?"));
}

// An empty statistics root gives no classes, zero pupils and the count text with 0.
TEST(ClassLists, ClassesAndCounts) {
  QTemporaryDir dir;
  const QString root = dir.path() + u'/';
  EXPECT_TRUE(classNames(root).isEmpty());
  EXPECT_EQ(countAllPupils(root), 0);
  EXPECT_EQ(classCountText(0), QStringLiteral("Antal klasser = 0"));

  for (const char* name : {"7b", "6A", "10C"}) {
    ASSERT_TRUE(QDir().mkpath(root + QString::fromLatin1(name)));
  }
  // A loose file and a link are not classes.
  ASSERT_TRUE(writeFileAtomically(root + QStringLiteral("noter.txt"), "x"));
  ASSERT_TRUE(QFile::link(root + QStringLiteral("6A"), root + QStringLiteral("link")));
  // Only real folders count, not the loose file and not the link. The names come back upper-cased
  // ("7b" as "7B") and sorted by character, so "10C" comes before "6A" because '1' < '6'.
  EXPECT_EQ(classNames(root), (QStringList{"10C", "6A", "7B"}));

  // Seven files count as one pupil, twelve as two, three as one.
  const auto files = [&](const QString& cls, int count) {
    // Writes count files f0.fjl, f1.fjl, ... into the class folder, all with the same content.
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(writeFileAtomically(root + cls + QStringLiteral("/f%1.fjl").arg(i), "x"));
    }
  };
  files(QStringLiteral("6A"), 3);
  EXPECT_EQ(countAllPupils(root), 1);
  // 6A's three files plus 7b's four make seven, still one pupil. Files are summed over all classes
  // before they are turned into pupils, because counting per class would give two.
  files(QStringLiteral("7b"), 4);
  EXPECT_EQ(countAllPupils(root), 1);
  files(QStringLiteral("10C"), 5);
  EXPECT_EQ(countAllPupils(root), 2);
  // The pupil count is the file count divided by six, rounded down, but at least 1 once there is
  // any file. So 5 gives 1, 11 gives 1, 12 gives 2 and 180 gives 30.
  for (const auto& [in, out] : std::initializer_list<std::pair<int, int>>{
           {0, 0}, {1, 1}, {5, 1}, {6, 1}, {7, 1}, {11, 1}, {12, 2}, {180, 30}}) {
    EXPECT_EQ(pupilCountFromFiles(in), out) << in;
  }
  EXPECT_EQ(allPupilsText(2), QStringLiteral("Antal brugere i alle klasserne = 2"));
}

}  // namespace
}  // namespace fd::admin
