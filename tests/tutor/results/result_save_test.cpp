// The saves of a pupil's results: the one at the end of the run (the four statistics files,
// their retry messages, the screen mode and the top-20 entry) and the one after every exercise.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

    // Each case is the end of a run of its own: the file is due.
    ResultSave endOfRun(prompter, {});
    endOfRun.save(anna, tables, topFolder);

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

// What a save after an exercise leaves on the disk is what the end save would have written; each
// later save writes only what changed since, and the end save nothing when nothing did. A file
// changed behind the tutor's back shows what was not written again.
TEST_F(ResultSaveTest, SavesAfterExercisesWriteWhatChangedAndTheEndSaveOnlyWhatIsLeft) {
  save.saveAfterExercise(anna, tables, topFolder);
  expectTablesWritten();
  ASSERT_EQ(list().entries.size(), 1);
  EXPECT_EQ(list().entries[0].points, Top20Score(tables.resultsA, tables.resultsB));

  const QByteArray behind("changed behind the tutor's back");
  ASSERT_TRUE(writeFileAtomically(anna.path(PupilFile::ResultsB), behind));
  tables.resultsA[24] = {24, u"200"_s, u"0,00"_s, 0.0};
  tables.keyTally[2] = {60, 0};
  save.saveAfterExercise(anna, tables, topFolder);
  EXPECT_EQ(bytes(PupilFile::ResultsA), encodeResultTable(tables.resultsA));
  EXPECT_EQ(bytes(PupilFile::KeyTally), encodeKeyTally(tables.keyTally));
  EXPECT_EQ(bytes(PupilFile::ResultsB), behind);
  EXPECT_EQ(list().entries[0].points, Top20Score(tables.resultsA, tables.resultsB));
  EXPECT_EQ(screenRestores, 0);

  for (PupilFile f : {PupilFile::ResultsA, PupilFile::KeyTally, PupilFile::Confusion}) {
    ASSERT_TRUE(writeFileAtomically(anna.path(f), behind));
  }
  const QByteArray emptyList = encodeTop20List(Top20List{});
  ASSERT_TRUE(writeFileAtomically(listPath(), emptyList));
  tables.confusion.at(2, 3) = 1;
  save.save(anna, tables, topFolder);
  EXPECT_EQ(screenRestores, 1) << "the end save still puts the screen mode back";
  EXPECT_EQ(bytes(PupilFile::Confusion), encodeConfusionCounts(tables.confusion));
  for (PupilFile f : {PupilFile::ResultsA, PupilFile::ResultsB, PupilFile::KeyTally}) {
    EXPECT_EQ(bytes(f), behind) << anna.fileName(f).toStdString();
  }
  EXPECT_EQ(readWholeFile(listPath()).value(), emptyList) << "the score was entered already";
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

// A save after an exercise that meets a fault says nothing and ends nothing: the pupil types
// on. What it could not do waits for the end save, which then says and does exactly what it
// says and does without any save before it.
TEST_F(ResultSaveTest, FaultsAfterAnExerciseAreSilentAndTheEndSaveReportsThemAsAlways) {
  struct Outcome {
    QStringList texts;
    QStringList captions;
    bool ended = false;
  };
  const auto endSave = [&](ResultSave& s) {
    prompter.prompts.clear();
    Outcome out;
    try {
      s.save(anna, tables, topFolder);
    } catch (const ProgramEnd&) {
      out.ended = true;
    }
    out.texts = prompter.texts();
    out.captions = prompter.captions();
    return out;
  };
  struct Case {
    const char* what;
    std::function<void()> fault;
  };
  const Case cases[] = {
      {"a file that cannot be written", [&] { block(PupilFile::KeyTally); }},
      {"a file that has gone", [&] { ASSERT_TRUE(QFile::remove(anna.path(PupilFile::ResultsB))); }},
      {"a list that has gone", [&] { ASSERT_TRUE(QFile::remove(listPath())); }},
      {"a damaged list", [&] { ASSERT_TRUE(writeFileAtomically(listPath(), "not a list")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(statFolder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(statFolder));
    ASSERT_TRUE(createPupilFiles(anna, formatDefaultSettings(u"abc"_s, "No")));
    ASSERT_TRUE(writeFileAtomically(listPath(), encodeTop20List(Top20List{})));
    c.fault();
    const QByteArray listBefore = readWholeFile(listPath()).value_or("missing");
    const bool hadResultsB = anna.exists(PupilFile::ResultsB);
    prompter.prompts.clear();

    ResultSave duringLesson(prompter, {});
    duringLesson.setTop20Options(
        Top20FileOptions{std::chrono::milliseconds(200), std::chrono::milliseconds(5000), [] {}});
    EXPECT_NO_THROW(duringLesson.saveAfterExercise(anna, tables, topFolder));
    EXPECT_TRUE(prompter.prompts.isEmpty());
    EXPECT_EQ(anna.exists(PupilFile::ResultsB), hadResultsB) << "nothing is made anew";
    EXPECT_EQ(readWholeFile(listPath()).value_or("missing"), listBefore)
        << "a list is entered only when all four files are saved";

    const Outcome after = endSave(duringLesson);
    ResultSave alone(prompter, {});
    alone.setTop20Options(
        Top20FileOptions{std::chrono::milliseconds(200), std::chrono::milliseconds(5000), [] {}});
    const Outcome reference = endSave(alone);
    EXPECT_EQ(after.texts, reference.texts);
    EXPECT_EQ(after.captions, reference.captions);
    EXPECT_EQ(after.ended, reference.ended);
    EXPECT_FALSE(reference.texts.isEmpty());
  }
}

// Another program holding the list's lock keeps a pupil in the middle of a lesson waiting only
// briefly, not for the end save's whole lock wait; the end save enters the score.
TEST_F(ResultSaveTest, AListLockedMidLessonIsLeftForTheEndSave) {
  save.setTop20Options(Top20FileOptions{std::chrono::minutes(2), std::chrono::minutes(5), [] {}});
  const QByteArray listBefore = readWholeFile(listPath()).value();
  {
    QLockFile other(top20LockPath(listPath()));
    ASSERT_TRUE(other.tryLock(0));
    QElapsedTimer timer;
    timer.start();
    save.saveAfterExercise(anna, tables, topFolder);
    EXPECT_LT(timer.elapsed(), 60000);
    expectTablesWritten();
    EXPECT_EQ(readWholeFile(listPath()).value(), listBefore);
  }
  save.save(anna, tables, topFolder);
  EXPECT_TRUE(prompter.prompts.isEmpty());
  ASSERT_EQ(list().entries.size(), 1);
  EXPECT_EQ(list().entries[0].points, Top20Score(tables.resultsA, tables.resultsB));
}

// A lesson of three exercises saved after each and at the end leaves the class list byte for
// byte as one end save of the same results would: on a full list with ties everywhere, for a
// new pupil whose first score is too low to stay, and for one listed from an earlier run with
// more points than the lesson's first results.
TEST_F(ResultSaveTest, TheListAfterALessonIsTheListOneEndSaveWouldLeave) {
  const auto entry = [](qint32 number, const QString& name, qint32 points) {
    Top20Record r;
    r.number = number;
    r.name = name;
    r.className = u"7A"_s;
    r.points = points;
    return r;
  };
  QList<Top20Record> full;
  for (int k = 1; k <= 20; ++k) {
    full.append(entry(k, u"E%1"_s.arg(k), (24 - k) / 3 * 50));  // 350, 350, 350, 300 ... 50
  }
  QList<Top20Record> withAnna = full.first(12);
  withAnna.prepend(entry(13, u"ANNA"_s, 400));
  struct Case {
    const char* what;
    QList<Top20Record> start;
  };
  for (const Case& c : {Case{"full list", full}, Case{"Anna on it", withAnna}}) {
    SCOPED_TRACE(c.what);
    Top20List start;
    start.entries = c.start;
    ASSERT_TRUE(writeFileAtomically(listPath(), encodeTop20List(start)));

    PupilTables lesson;
    ResultSave stepwise(prompter, {});
    lesson.resultsA[1] = {1, u"40"_s, u"0,00"_s, 0.0};
    stepwise.saveAfterExercise(anna, lesson, topFolder);
    lesson.resultsA[2] = {2, u"310"_s, u"0,00"_s, 0.0};
    stepwise.saveAfterExercise(anna, lesson, topFolder);
    lesson.resultsB[1] = {1, u"200"_s, u"1,00"_s, 1.0};
    stepwise.saveAfterExercise(anna, lesson, topFolder);
    stepwise.save(anna, lesson, topFolder);
    const QByteArray afterLesson = readWholeFile(listPath()).value();

    ASSERT_TRUE(writeFileAtomically(listPath(), encodeTop20List(start)));
    ResultSave once(prompter, {});
    once.save(anna, lesson, topFolder);
    EXPECT_EQ(afterLesson, readWholeFile(listPath()).value());
    EXPECT_TRUE(prompter.prompts.isEmpty());
  }
}

}  // namespace
}  // namespace fd
