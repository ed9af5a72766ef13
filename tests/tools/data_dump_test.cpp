/*
 * Checks DataDump, which recognises the program's data files and turns them into JSON, both
 * through the library calls and through the fingerdans-data show command. recogniseDataFile goes
 * by the file name in any letter case, and uses the size only where a name can be read two ways.
 * Before each test, the DataDumpFiles fixture writes one pupil's full set of files with
 * createPupilFiles and savePupilTables, so dumpDataFile reads exactly what the writers produced.
 * In every failure case the dump has empty JSON and an error message that contains the path.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "common/config/TastoConfig.h"
#include "common/fs/FileIo.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/top20/Top20List.h"
#include "tools/fingerdans-data/DataDump.h"

namespace fd {
namespace {

TEST(DataDump, RecognisesFilesByNameInAnyCase) {
  struct Case {
    QString name;
    qint64 size;
    DataKind kind;
  };
  for (const Case& c : {
           Case{"Anna£7A.Fjl", -1, DataKind::ResultsA},
           Case{"Anna#7A.fjl", -1, DataKind::ResultsB},
           Case{"Anna§7A.FJL", -1, DataKind::Exam},
           Case{"Anna&7A.Fjl", -1, DataKind::KeyTally},
           Case{"Anna@7A.Fjl", -1, DataKind::Confusion},
           Case{"Anna$7A.Fjl", -1, DataKind::Settings},
           // "A&B" in class "7A": the size tells the results B file from a tally.
           Case{"A&B#7A.Fjl", 2904, DataKind::ResultsB},
           Case{"A#B&7A.Fjl", 296, DataKind::KeyTally},
           Case{"top20.DAT", -1, DataKind::Top20List},
           Case{"Bane20-3.tom", -1, DataKind::Top20List},
           Case{"Tumle20.dat", -1, DataKind::Top20List},
           Case{"tasto.ini", -1, DataKind::Config},
           Case{"Anna7A.Fjl", -1, DataKind::Unknown},
           Case{"notes.txt", -1, DataKind::Unknown},
       }) {
    EXPECT_EQ(recogniseDataFile(c.name, c.size), c.kind) << c.name.toStdString();
  }
}

class DataDumpFiles : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';
  PupilFiles anna{folder, QStringLiteral("Anna"), QStringLiteral("7A")};

  void SetUp() override {
    // The password holds a control character, which must reach the dump unchanged.
    ASSERT_TRUE(createPupilFiles(anna, formatDefaultSettings(QStringLiteral("ab\x01"), "No")));
    PupilTables tables;
    // Record 3 gets its speed and error texts as stored plus a numeric percent, and the dump must
    // keep all three.
    tables.resultsA[3] = {3, "123", "2,50", 2.5};
    tables.keyTally[2] = {40, 1};
    // Cell (36, 36) is expected at flat index 35*36+36 = 1296 in the dump's values array.
    tables.confusion.at(36, 36) = 9;
    ASSERT_TRUE(savePupilTables(anna, tables));
  }
};

TEST_F(DataDumpFiles, PupilFilesAsJson) {
  const DataDump a = dumpDataFile(anna.path(PupilFile::ResultsA));
  ASSERT_TRUE(a.error.isEmpty()) << a.error.toStdString();
  const QJsonArray records = a.json["records"].toArray();
  // There are 121 records, indices 0 to 120, and the last record's number field is 120.
  ASSERT_EQ(records.size(), 121);
  EXPECT_EQ(records[3]["speedText"].toString(), "123");
  EXPECT_EQ(records[3]["errorText"].toString(), "2,50");
  EXPECT_DOUBLE_EQ(records[3]["errorPercent"].toDouble(), 2.5);
  EXPECT_EQ(records[120]["number"].toInt(), 120);

  const DataDump tally = dumpDataFile(anna.path(PupilFile::KeyTally));
  EXPECT_EQ(tally.json["records"].toArray()[2].toObject()["keystrokes"].toInt(), 40);

  const QJsonArray values = dumpDataFile(anna.path(PupilFile::Confusion)).json["values"].toArray();
  ASSERT_EQ(values.size(), 1370);
  EXPECT_EQ(values[35 * 36 + 36].toInt(), 9);

  const QJsonObject settings =
      dumpDataFile(anna.path(PupilFile::Settings)).json["settings"].toObject();
  // HastRod 40 and Sound Normal come from formatDefaultSettings, since the fixture sets neither.
  EXPECT_EQ(settings["values"]["HastRod"].toString(), "40");
  EXPECT_EQ(settings["values"]["Sound"].toString(), "Normal");
  EXPECT_EQ(settings["password"].toString(), QStringLiteral("ab\x01"));
}

TEST_F(DataDumpFiles, ListAndConfiguration) {
  Top20List list;
  list.entries = {{1, "ANNA", "7A", {}, 450}, {2, "BO", "7A", {}, 300}};
  ASSERT_TRUE(writeFileAtomically(folder + "Top20.dat", encodeTop20List(list)));
  // The dump gives the count and each entry's name and points, in file order.
  const QJsonObject json = dumpDataFile(folder + "Top20.dat").json["list"].toObject();
  EXPECT_EQ(json["count"].toInt(), 2);
  EXPECT_EQ(json["entries"].toArray()[1].toObject()["name"].toString(), "BO");
  EXPECT_EQ(json["entries"].toArray()[0].toObject()["points"].toInt(), 450);

  // The dump returns each INI value as text under its upper-case key, with one of the flags
  // written as NO.
  ASSERT_TRUE(writeConfig(folder + "TASTO.INI", "/s/Stat/", "/s/High/", true, false));
  const QJsonObject config = dumpDataFile(folder + "TASTO.INI").json["values"].toObject();
  EXPECT_EQ(config["HIGHSCORE"].toString(), "/s/High/");
  EXPECT_EQ(config["MAKENAMES"].toString(), "NO");
}

TEST_F(DataDumpFiles, MalformedFilesGiveAMessageAndNoJson) {
  QByteArray badList(72, '\0');
  badList[68] = 25;  // says 25 entries, holds none
  ASSERT_TRUE(writeFileAtomically(folder + "Top20.dat", badList));
  // This file is one byte short of the 2904 bytes that the recognition test ties to a results B
  // file.
  ASSERT_TRUE(writeFileAtomically(anna.path(PupilFile::ResultsB), QByteArray(2903, '\0')));
  // The four paths are a list whose count outruns its bytes, a file that is too short, a file that
  // does not exist and an unrecognised name. Each must give an error naming the path and no JSON.
  for (const QString& path : {folder + "Top20.dat", anna.path(PupilFile::ResultsB),
                              folder + "Missing£7A.Fjl", folder + "readme.txt"}) {
    const DataDump d = dumpDataFile(path);
    EXPECT_TRUE(d.json.isEmpty());
    EXPECT_TRUE(d.error.contains(path)) << d.error.toStdString();
  }
}

TEST_F(DataDumpFiles, CommandLine) {
  // The same QProcess is started twice, and the second start comes only after the first run has
  // finished.
  QProcess tool;
  tool.start(QStringLiteral(FINGERDANS_PROGRAM_DIR "/fingerdans-data"),
             {"show", anna.path(PupilFile::ResultsA)});
  ASSERT_TRUE(tool.waitForFinished());
  EXPECT_EQ(tool.exitCode(), 0);
  EXPECT_EQ(QJsonDocument::fromJson(tool.readAllStandardOutput())["kind"].toString(), "results-a");

  // A five-byte tally makes show exit with code 1. Standard output stays empty and only the format
  // message goes to standard error.
  ASSERT_TRUE(writeFileAtomically(anna.path(PupilFile::KeyTally), "short"));
  tool.start(QStringLiteral(FINGERDANS_PROGRAM_DIR "/fingerdans-data"),
             {"show", anna.path(PupilFile::KeyTally)});
  ASSERT_TRUE(tool.waitForFinished());
  EXPECT_EQ(tool.exitCode(), 1);
  EXPECT_TRUE(tool.readAllStandardOutput().isEmpty());
  EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardError()).contains("forkert format"));
}

}  // namespace
}  // namespace fd
