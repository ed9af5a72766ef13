// The installed texts hold what the tutor and the game expect of them: Windows-1252 with CR LF,
// blocks where the catalogue looks for them, clean lines a pupil can type, and keys that have been
// taught before they are asked for.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>

#include "tests/data/ExerciseFiles.h"

namespace fd::datatest {
namespace {

// The five byte values Windows-1252 leaves unassigned.
bool undefinedInCp1252(uchar byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

bool utf8Continuation(uchar byte) {
  return byte >= 0x80 && byte <= 0xBF;
}

// A UTF-8 lead byte followed by the continuation bytes it asks for: text saved by an editor in
// the wrong code page ("Ã¦" where "æ" was meant). Genuine Danish Windows-1252 text never has
// "æ", "ø" or "å" followed by those bytes.
bool utf8SequenceAt(const QByteArray& line, qsizetype i) {
  const auto byte = uchar(line.at(i));
  const int continuations = byte >= 0xC2 && byte <= 0xDF   ? 1
                            : byte >= 0xE0 && byte <= 0xEF ? 2
                            : byte >= 0xF0 && byte <= 0xF4 ? 3
                                                           : 0;
  if (continuations == 0 || i + continuations >= line.size()) {
    return false;
  }
  for (int k = 1; k <= continuations; ++k) {
    if (!utf8Continuation(uchar(line.at(i + k)))) {
      return false;
    }
  }
  return true;
}

TEST(TextFiles, Windows1252LinesEndedByCrLf) {
  struct Case {
    QString name;
    int lines;  // 0: any number
  };
  // The exercise files fill 80 blocks, the drills 34, and the words all 1,250 slots of the game.
  // The read-me files are opened with a Windows editor, so they keep the same form.
  QList<Case> cases = {Case{kFileA.name, kRows * kSeries * kBlockLines},
                       Case{kFileB.name, kRows * kSeries * kBlockLines},
                       Case{kDrillFile, int(drillNames().size()) * kBlockLines},
                       Case{kWordFile, 1250}};
  for (const QString& name : kReadMeFiles) {
    cases.append(Case{name, 0});
  }
  for (const Case& c : cases) {
    const std::string file = c.name.toStdString();
    const QByteArray bytes = readData(c.name);
    ASSERT_FALSE(bytes.isEmpty()) << "missing or empty: " << dataPath(c.name).toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n")) << file << ": the last line needs its CR LF";

    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();  // after the final line end
    if (c.lines > 0) {
      EXPECT_EQ(lines.size(), c.lines) << file;
    }
    for (qsizetype n = 0; n < lines.size(); ++n) {
      QByteArray line = lines.at(n);
      const std::string where = file + ":" + std::to_string(n + 1);
      if (!line.endsWith('\r')) {
        ADD_FAILURE() << where << " ends with a bare LF";
      } else {
        line.chop(1);
      }
      for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = uchar(line.at(i));
        if (byte < 0x20 || byte == 0x7F) {
          ADD_FAILURE() << where << " has the control byte " << int(byte);
        } else if (undefinedInCp1252(byte)) {
          ADD_FAILURE() << where << " has the byte " << int(byte)
                        << ", which Windows-1252 does not define";
        } else if (utf8SequenceAt(line, i)) {
          ADD_FAILURE() << where << " holds UTF-8 at column " << i + 1;
        }
      }
    }
  }
}

// Setup's help and the game's start message send the reader to these files: they lie in the
// program folder beside the programs, as shipped.
TEST(TextFiles, ReadMeFilesLieInTheProgramFolder) {
  for (const QString& name : kReadMeFiles) {
    QFile installed(QStringLiteral(FINGERDANS_PROGRAM_DIR "/") + name);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly))
        << installed.fileName().toStdString() << " is missing";
    const QByteArray bytes = installed.readAll();
    EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
    EXPECT_EQ(bytes, readData(name)) << name.toStdString();
  }
}

TEST(ExerciseTexts, BlocksStandWhereTheCatalogueLooks) {
  for (const ExerciseFile& file : {kFileA, kFileB}) {
    const QList<Block> blocks = blocksOf(readLines(file.name));
    ASSERT_EQ(blocks.size(), kRows * kSeries) << file.name;
    for (const Block& block : blocks) {
      const int row = block.index / kSeries;
      const int series = block.index % kSeries + 1;
      const QString expected = file.rowNames.at(row) + QStringLiteral(" serie %1: ").arg(series);
      // A line too many or too few shifts every block after it: the first one tells where.
      if (!block.heading.startsWith(expected) || block.heading.size() == expected.size()) {
        ADD_FAILURE() << file.name << ":" << block.firstLine << " should be the heading \""
                      << expected.toStdString() << "...\", is \"" << block.heading.toStdString()
                      << "\"";
        break;
      }
    }
  }
  const QList<Block> drills = blocksOf(readLines(kDrillFile));
  const QStringList names = drillNames();
  ASSERT_EQ(drills.size(), names.size());
  for (const Block& block : drills) {
    const QString expected =
        QStringLiteral("Korrektion %1: ").arg(block.index + 1) + names.at(block.index);
    if (block.heading != expected) {
      ADD_FAILURE() << kDrillFile.toStdString() << ":" << block.firstLine
                    << " should be the heading \"" << expected.toStdString() << "\", is \""
                    << block.heading.toStdString() << "\"";
      break;
    }
  }
}

TEST(ExerciseTexts, TypedLinesAreCleanAndFit) {
  struct Case {
    QString name;
    QStringList lines;
    QList<int> numbers;  // file line numbers
    int maxLength;
    bool spaces;
  };
  QList<Case> cases;
  for (const QString& name : {QString(kFileA.name), QString(kFileB.name), kDrillFile}) {
    Case c{name, {}, {}, 80, true};
    for (const Block& block : blocksOf(readLines(name))) {
      for (int i = 0; i < block.typed.size(); ++i) {
        c.lines << block.typed.at(i);
        c.numbers << block.lineOf(i);
      }
    }
    cases << c;
  }
  // The game's words: at most 8 characters, no space (a space would end the word when typed).
  Case words{kWordFile, readLines(kWordFile), {}, 8, false};
  for (int i = 0; i < words.lines.size(); ++i) {
    words.numbers << i + 1;
  }
  cases << words;

  for (const Case& c : cases) {
    ASSERT_FALSE(c.lines.isEmpty()) << c.name.toStdString();
    for (int i = 0; i < c.lines.size(); ++i) {
      const QString& line = c.lines.at(i);
      const std::string where = c.name.toStdString() + ":" + std::to_string(c.numbers.at(i)) +
                                " \"" + line.toStdString() + "\"";
      EXPECT_FALSE(line.isEmpty()) << where << " is empty";
      EXPECT_LE(line.size(), c.maxLength) << where;
      EXPECT_FALSE(line.startsWith(u' ') || line.endsWith(u' '))
          << where << " has a leading or trailing space";
      EXPECT_FALSE(line.contains(QStringLiteral("  "))) << where << " has a doubled space";
      if (!c.spaces) {
        EXPECT_FALSE(line.contains(u' ')) << where << " has a space";
      }
    }
  }
}

// The first three rows teach the keyboard: each series adds the keys its heading names, and no
// line asks for a key before that. Capitals would need Shift, which these rows do not teach.
TEST(ExerciseTexts, KeyRowsAskOnlyForKeysTaughtSoFar) {
  const QList<Block> blocks = blocksOf(readLines(kFileA.name));
  ASSERT_GE(blocks.size(), kKeyRows * kSeries);
  QString taught;
  for (const Block& block : blocks.mid(0, kKeyRows * kSeries)) {
    const QString named = keysNamedBy(block.heading);
    taught += named;
    const QString typed = block.typed.join(u' ');
    for (const QChar key : named) {
      EXPECT_TRUE(typed.contains(key))
          << kFileA.name << ":" << block.firstLine << " names the key '"
          << QString(key).toStdString() << "' but never asks for it";
    }
    for (int i = 0; i < block.typed.size(); ++i) {
      QSet<QChar> early;
      for (const QChar c : block.typed.at(i)) {
        if (!taught.contains(c)) {
          early.insert(c);
        }
      }
      for (const QChar c : early) {
        ADD_FAILURE() << kFileA.name << ":" << block.lineOf(i) << " asks for '"
                      << QString(c).toStdString() << "' before it is taught: \""
                      << block.typed.at(i).toStdString() << "\"";
      }
    }
  }
}

// A drill practises its own key on every line; the number drill goes over all of the number
// keys it is started from.
TEST(ExerciseTexts, DrillsPractiseTheirKeyOnEveryLine) {
  const QList<Block> drills = blocksOf(readLines(kDrillFile));
  ASSERT_EQ(drills.size(), drillNames().size());
  const auto hasCapital = [](const QString& line) {
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isUpper(); });
  };
  const auto hasDigit = [](const QString& line) {
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isDigit(); });
  };
  for (const Block& drill : drills) {
    const QString key = keysNamedBy(drill.heading);
    for (int i = 0; i < drill.typed.size(); ++i) {
      const QString& line = drill.typed.at(i);
      const int number = drill.index + 1;
      const bool practised = number == kCapitalsDrill ? hasCapital(line)
                             : number == kNumberDrill ? hasDigit(line)
                                                      : line.contains(key, Qt::CaseInsensitive);
      EXPECT_TRUE(practised) << kDrillFile.toStdString() << ":" << drill.lineOf(i) << " \""
                             << line.toStdString() << "\" does not practise "
                             << drill.heading.toStdString();
    }
  }
  const QString numbers = drills.at(kNumberDrill - 1).typed.join(u' ');
  for (const QChar key : QStringLiteral("1234567890+")) {
    EXPECT_TRUE(numbers.contains(key))
        << "the number drill never asks for '" << QString(key).toStdString() << "'";
  }
}

// The German row switches the keyboard to the German layout: its lines must ask for the keys
// that differ from the Danish ones.
TEST(ExerciseTexts, GermanRowAsksForTheGermanKeys) {
  const QList<Block> blocks = blocksOf(readLines(kFileB.name));
  ASSERT_EQ(blocks.size(), kRows * kSeries);
  QString german;
  for (const Block& block : blocks.mid(kGermanRowB * kSeries, kSeries)) {
    german += block.typed.join(u' ');
  }
  for (const QChar key : QStringLiteral("öäüßzy")) {
    EXPECT_TRUE(german.contains(key, Qt::CaseInsensitive))
        << "the German row never asks for '" << QString(key).toStdString() << "'";
  }
}

}  // namespace
}  // namespace fd::datatest
