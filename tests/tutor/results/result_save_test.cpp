// The save at the end of a pupil's run: the four statistics files, their retry messages, the
// screen mode and the top-20 entry.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <functional>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/SettingsFile.h"
#include "common/top20/Top20Score.h"
#include "tutor/results/ResultSave.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

const QString kInsertDisk = u" Isæt disk for at gemme resultater "_s;
const QString kInsertDiskLater = u" Isæt disk for at gemme resultater  "_s;
const QString kStop = u" Programmet afbrydes "_s;

// Answers like ScriptedPrompter, and runs `onMessage` at each message (the pupil putting the
// disk back while the message is on the screen).
class ActingPrompter : public ScriptedPrompter {
 public:
  void message(const QString& text, const QString& caption, PromptIcon icon) override {
    ScriptedPrompter::message(text, caption, icon);
    if (onMessage) {
      onMessage();
    }
  }
  std::function<void()> onMessage;
};

class ResultSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(statFolder));
    ASSERT_TRUE(QDir().mkpath(topFolder));
    ASSERT_TRUE(createPupilFiles(anna, formatDefaultSettings(u"abc"_s, "No")));
    ASSERT_TRUE(writeFileAtomically(listPath(), encodeTop20List(Top20List{})));

    // Something in every table, so a file written from the wrong table shows.
    tables.resultsA[23] = {23, u"240"_s, u"2,50"_s, 2.5};
    tables.resultsA[85] = {85, u"120"_s, u"0,00"_s, 0.0};
    tables.resultsB[7] = {7, u"90"_s, u"1,00"_s, 1.0};
    tables.keyTally[1] = {500, 3};
    tables.confusion.at(1, 19) = 2;
    save.setTop20Options(
        Top20FileOptions{std::chrono::milliseconds(200), std::chrono::milliseconds(5000), [] {}});
  }

  QString listPath() const { return topFolder + u"Top20.dat"_s; }
  QByteArray bytes(PupilFile f) const { return readWholeFile(anna.path(f)).value_or("missing"); }
  // Puts a folder where the file was, so it can be neither found nor written.
  void block(PupilFile f) {
    const QString path = anna.path(f);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
  }
  // The disk is back: the file is there again, as it was.
  void unblock(PupilFile f, const QByteArray& old) {
    QDir(anna.path(f)).removeRecursively();
    ASSERT_TRUE(writeFileAtomically(anna.path(f), old));
  }
  void expectTablesWritten() {
    EXPECT_EQ(bytes(PupilFile::ResultsA), encodeResultTable(tables.resultsA));
    EXPECT_EQ(bytes(PupilFile::ResultsB), encodeResultTable(tables.resultsB));
    EXPECT_EQ(bytes(PupilFile::KeyTally), encodeKeyTally(tables.keyTally));
    EXPECT_EQ(bytes(PupilFile::Confusion), encodeConfusionCounts(tables.confusion));
  }
  Top20List list() const {
    return decodeTop20List(readWholeFile(listPath()).value_or(QByteArray())).value();
  }

  QTemporaryDir dir;
  QString statFolder = dir.path() + u"/stat/7A/"_s;
  QString topFolder = dir.path() + u"/top/7A/"_s;
  PupilFiles anna{statFolder, u"Anna"_s, u"7A"_s};
  PupilTables tables;
  ActingPrompter prompter;
  int screenRestores = 0;
  QByteArray resultsAWhenScreenRestored;
  ResultSave save{prompter, [this] {
                    ++screenRestores;
                    resultsAWhenScreenRestored = bytes(PupilFile::ResultsA);
                  }};
};

TEST_F(ResultSaveTest, WritesTheTablesInMemoryAndEntersTheScore) {
  const QByteArray emptyResults = bytes(PupilFile::ResultsA);
  const QByteArray settings = bytes(PupilFile::Settings);
  const QByteArray exam = bytes(PupilFile::Exam);

  save.save(anna, tables, topFolder.chopped(1));

  expectTablesWritten();
  EXPECT_EQ(bytes(PupilFile::Settings), settings);
  EXPECT_EQ(bytes(PupilFile::Exam), exam);
  EXPECT_EQ(screenRestores, 1);
  EXPECT_EQ(resultsAWhenScreenRestored, emptyResults) << "the screen mode goes back first";
  EXPECT_TRUE(prompter.prompts.isEmpty());
  const Top20List entered = list();
  ASSERT_EQ(entered.entries.size(), 1);
  EXPECT_EQ(entered.entries[0].name, u"ANNA"_s);
  EXPECT_EQ(entered.entries[0].className, u"7A"_s);
  EXPECT_EQ(entered.entries[0].points, Top20Score(tables.resultsA, tables.resultsB));
  EXPECT_EQ(entered.entries[0].points, 180 + 120 + 81);
}

TEST_F(ResultSaveTest, TheUpdateCommandLeavesTheScreenModeAlone) {
  save.save(anna, tables, topFolder, ScreenModeOnSave::Keep);
  EXPECT_EQ(screenRestores, 0);
  expectTablesWritten();
}

TEST_F(ResultSaveTest, AFileThatCannotBeWrittenIsTriedOnceMoreAfterAMessage) {
  struct Case {
    PupilFile file;
    QString caption;
  };
  for (const Case& c :
       {Case{PupilFile::ResultsA, kInsertDisk}, Case{PupilFile::ResultsB, kInsertDiskLater},
        Case{PupilFile::Confusion, kInsertDiskLater}}) {
    SCOPED_TRACE(anna.fileName(c.file).toStdString());
    prompter.prompts.clear();
    const QByteArray old = bytes(c.file);
    block(c.file);
    const QString path = anna.path(c.file);
    prompter.onMessage = [&] { unblock(c.file, old); };

    save.save(anna, tables, topFolder);

    ASSERT_EQ(prompter.prompts.size(), 1);
    EXPECT_EQ(prompter.prompts[0].text, u"Filen "_s + path + u" mangler"_s);
    EXPECT_EQ(prompter.prompts[0].caption, c.caption);
    expectTablesWritten();
    prompter.onMessage = nullptr;
  }
}

TEST_F(ResultSaveTest, ASecondFailureEndsTheProgramBeforeTheListIsTouched) {
  block(PupilFile::KeyTally);
  const QString path = anna.path(PupilFile::KeyTally);
  const QByteArray listBefore = readWholeFile(listPath()).value();

  EXPECT_THROW(save.save(anna, tables, topFolder), ProgramEnd);

  const QString text = u"Filen "_s + path + u" mangler"_s;
  EXPECT_EQ(prompter.texts(), (QStringList{text, text}));
  EXPECT_EQ(prompter.captions(), (QStringList{kInsertDiskLater, kStop}));
  EXPECT_EQ(readWholeFile(listPath()).value(), listBefore);
}

TEST_F(ResultSaveTest, AMissingFileIsReportedNotMadeAnew) {
  ASSERT_TRUE(QFile::remove(anna.path(PupilFile::ResultsB)));
  EXPECT_THROW(save.save(anna, tables, topFolder), ProgramEnd);
  EXPECT_EQ(prompter.captions(), (QStringList{kInsertDiskLater, kStop}));
  EXPECT_FALSE(anna.exists(PupilFile::ResultsB));
}

TEST_F(ResultSaveTest, AMissingListEndsTheProgramAfterTheTablesAreWritten) {
  ASSERT_TRUE(QFile::remove(listPath()));
  EXPECT_THROW(save.save(anna, tables, topFolder), ProgramEnd);
  expectTablesWritten();
  EXPECT_EQ(prompter.texts(), (QStringList{u"Filen "_s + topFolder + u"Top20.Dat mangler"_s}));
  EXPECT_EQ(prompter.captions(), (QStringList{kStop}));
}

TEST_F(ResultSaveTest, ADamagedListIsReportedAndKept) {
  const QByteArray damaged("not a list");
  ASSERT_TRUE(writeFileAtomically(listPath(), damaged));
  save.save(anna, tables, topFolder);
  expectTablesWritten();
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].text, malformedListMessage(listPath()));
  EXPECT_EQ(readWholeFile(listPath()).value(), damaged);
}

TEST_F(ResultSaveTest, AListHeldTooLongByAnotherProgramIsKeptAndThePupilTold) {
  QLockFile other(top20LockPath(listPath()));
  ASSERT_TRUE(other.tryLock(0));
  const QByteArray listBefore = readWholeFile(listPath()).value();
  save.save(anna, tables, topFolder);
  expectTablesWritten();
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].text,
            u"Top20-listen i filen "_s + listPath() +
                u" kunne ikke opdateres, fordi et andet program har været i gang med den for "
                u"længe. Listen er ikke ændret.\nDine egne resultater er gemt."_s);
  EXPECT_EQ(prompter.prompts[0].caption, u"Fingerdans"_s);
  EXPECT_EQ(prompter.prompts[0].icon, PromptIcon::Warning);
  EXPECT_EQ(readWholeFile(listPath()).value(), listBefore);
}

TEST_F(ResultSaveTest, APupilWithoutPointsDoesNotEnter) {
  PupilTables poor;
  poor.resultsA[1] = {1, u"50"_s, u"20,00"_s, 20.0};  // 50 - 100 = -50 points
  const QByteArray listBefore = readWholeFile(listPath()).value();
  save.save(anna, poor, topFolder);
  EXPECT_EQ(readWholeFile(listPath()).value(), listBefore);
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

}  // namespace
}  // namespace fd
