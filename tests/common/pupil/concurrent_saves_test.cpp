// One pupil saved from two PCs at the same moment (signed in on both, or two saves crossing) while
// a third program reads the pupil again and again: every save goes through, the last one wins,
// and no read ever gets a file that is torn or a mix of two saves.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <set>

#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "support/TestStorage.h"
#include "tests/helpers/pupil_generation.h"

namespace fd {
namespace {

using test::Pc;

const QString kWriter = QStringLiteral(FINGERDANS_TEST_BIN_DIR "/pupil_writer");
const QString kReader = QStringLiteral(FINGERDANS_TEST_BIN_DIR "/pupil_reader");
const QString kName = QStringLiteral("Anna");
const QString kClass = QStringLiteral("7A");

// PC 1 saves the generations from 1 000 000 on, PC 2 those from 2 000 000 on; generation 0 is the
// save before. Each round starts its writers a further 100 000 on.
constexpr int kPcGenerations = 1000000;
constexpr int kRoundGenerations = 100000;
int savedBy(int generation) {
  return generation / kPcGenerations;
}

// Long enough to cross many saves of both PCs.
constexpr int kReadingMs = 3000;

class ConcurrentSavesTest : public test::StorageTest {
 protected:
  QString classFolder(Pc pc) const { return folder(pc) + u'/'; }

  // The reader's lines: generations of the "£", "#", "&" and "@" files per read, or what went
  // wrong; reading for `ms` milliseconds (0: once).
  static QList<QByteArray> read(const QString& classFolder, int ms) {
    QProcess reader;
    reader.start(kReader, {classFolder, kName, kClass, QString::number(ms)});
    EXPECT_TRUE(reader.waitForStarted());
    EXPECT_TRUE(reader.waitForFinished(600000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    QList<QByteArray> lines = reader.readAllStandardOutput().trimmed().split('\n');
    EXPECT_EQ(lines.takeLast(), "done");
    return lines;
  }
};

TEST_P(ConcurrentSavesTest, TwoPcsSaveOnePupilWhileAThirdProgramReadsIt) {
  const PupilFiles files(classFolder(Pc::One), kName, kClass);
  ASSERT_TRUE(createPupilFiles(files, formatDefaultSettings("pw", "No")));
  ASSERT_TRUE(savePupilTables(files, test::pupilGeneration(0)));

  int round = 0;
  for (const Pc readerPc : {Pc::One, Pc::Two}) {
    SCOPED_TRACE(readerPc == Pc::One ? "reading on PC 1" : "reading on PC 2");
    ++round;
    std::array<std::unique_ptr<QProcess>, 2> writers;
    for (const Pc pc : {Pc::One, Pc::Two}) {
      const int n = pc == Pc::One ? 1 : 2;
      auto& writer = writers[n - 1];
      writer = std::make_unique<QProcess>();
      writer->start(kWriter, {classFolder(pc), kName, kClass,
                              QString::number(n * kPcGenerations + round * kRoundGenerations)});
      ASSERT_TRUE(writer->waitForStarted());
      ASSERT_TRUE(writer->waitForReadyRead(30000));
    }

    const QList<QByteArray> reads = read(classFolder(readerPc), kReadingMs);

    // A writer ends (with 1) only when a save failed.
    for (auto& writer : writers) {
      EXPECT_EQ(writer->state(), QProcess::Running)
          << "a save failed: " << writer->readAllStandardError().toStdString();
      writer->kill();
      writer->waitForFinished();
    }

    QStringList wrong;
    std::set<int> pcsSeen;
    // Per file and PC the newest generation read so far: a later read never goes back to an
    // older save of the same PC.
    std::map<std::pair<int, int>, int> newest;
    for (const QByteArray& line : reads) {
      const QList<QByteArray> fields = line.split(' ');
      // A message to the pupil (a file that could not be read), or the end of the program.
      if (line.startsWith("prompt ") || fields.size() != 4) {
        wrong.append(QString::fromUtf8(line));
        continue;
      }
      for (int file = 0; file < 4; ++file) {
        bool number = false;
        const int generation = fields[file].toInt(&number);
        if (!number || generation < 0 || savedBy(generation) > 2) {
          wrong.append(QStringLiteral("torn or mixed: ") + QString::fromUtf8(line));
          break;
        }
        int& seen = newest[{file, savedBy(generation)}];
        if (generation < seen) {
          wrong.append(QStringLiteral("older than before: ") + QString::fromUtf8(line));
        }
        seen = std::max(seen, generation);
        pcsSeen.insert(savedBy(generation));
      }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 10).join(u'\n').toStdString();
    // The reads fell among the saves of both PCs.
    EXPECT_TRUE(pcsSeen.contains(1) && pcsSeen.contains(2)) << reads.size() << " reads";

    // What is left on the server: each file whole, as one of the PCs saved it last.
    const QList<QByteArray> left = read(serverFolder() + u'/', 0);
    ASSERT_EQ(left.size(), 1);
    for (const QByteArray& field : left[0].split(' ')) {
      const int generation = field.toInt();
      EXPECT_TRUE(generation > 0 && (savedBy(generation) == 1 || savedBy(generation) == 2))
          << left[0].toStdString();
    }
  }
}

INSTANTIATE_STORAGE_TEST_SUITE(ConcurrentSavesTest);

}  // namespace
}  // namespace fd
