// Every word a pupil types is spelled right: the Danish texts, the drills and the game's words
// against Debian's Danish dictionary, the English and German rows against theirs (hunspell).
#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

#include "tests/data/ExerciseFiles.h"

namespace fd::datatest {
namespace {

// Names the dictionaries do not hold.
const QSet<QString> kAllowed = {
    "Jorinde", "Joringel",  // the two lovers of the fairy tale in row "Jorinde og Joringel"
    "Sholes",               // Christopher Sholes, who gave the typewriter its key layout
    "QWERTY",               // that layout, named after the first six letters of its top row
};

struct Dictionary {
  QString name;     // hunspell's dictionary
  QString package;  // the Debian package that installs it
};
const Dictionary kDanish{"da_DK", "hunspell-da"};
const Dictionary kEnglish{"en_US", "hunspell-en-us"};
const Dictionary kGerman{"de_DE", "hunspell-de-de"};

// One typed line and the keys its block drills: in a block that drills keys, a group made of
// those keys and the home row only ("fjf", "æpæ", "k,k") is a finger drill, not a word.
struct TypedLine {
  QString where;  // "OevelseA.Txt:62"
  QString text;
  QString drilledKeys;
};

enum class Blocks { Text, KeyDrills };

QList<TypedLine> typedLines(const QString& name, int firstBlock, int blockCount, Blocks kind) {
  QList<TypedLine> lines;
  for (const Block& block : blocksOf(readLines(name)).mid(firstBlock, blockCount)) {
    const QString keys = kind == Blocks::KeyDrills ? keysNamedBy(block.heading) : QString();
    for (int i = 0; i < block.typed.size(); ++i) {
      lines.append({name + QStringLiteral(":%1").arg(block.lineOf(i)), block.typed.at(i),
                    keys.isEmpty() ? QString() : keys + kHomeRow});
    }
  }
  return lines;
}

// The groups of a line as words: quotes, commas and sentence signs around a word go; a final
// "." stays, because abbreviations ("f.eks.", "kl.") are only words with it. A group without a
// letter (a number, "--", "...") is no word.
QStringList wordsOf(const TypedLine& line) {
  QStringList words;
  for (QString group : line.text.split(u' ', Qt::SkipEmptyParts)) {
    while (!group.isEmpty() && !group.front().isLetterOrNumber()) {
      group.remove(0, 1);
    }
    while (!group.isEmpty() && !group.back().isLetterOrNumber() && group.back() != u'.' &&
           group.back() != u'-') {
      group.chop(1);
    }
    const bool hasLetter =
        std::any_of(group.begin(), group.end(), [](QChar c) { return c.isLetter(); });
    const bool fingerDrill = !line.drilledKeys.isEmpty() &&
                             std::all_of(group.begin(), group.end(),
                                         [&](QChar c) { return line.drilledKeys.contains(c); });
    if (hasLetter && !fingerDrill) {
      words << group;
    }
  }
  return words;
}

QString withoutFinalDots(QString word) {
  while (word.endsWith(u'.')) {
    word.chop(1);
  }
  return word;
}

// The words hunspell does not know, or an explanation of why it could not be asked. One word a
// line, and -L, so that the answer is our word even where hunspell looks at the parts of a
// hyphenated one ("tv-avis"). An empty personal dictionary keeps the user's own words out.
std::optional<QSet<QString>> unknownWords(const Dictionary& dictionary, const QStringList& words,
                                          QString& problem) {
  QProcess hunspell;
  hunspell.start(QStringLiteral("hunspell"),
                 {"-d", dictionary.name, "-L", "-i", "UTF-8", "-p", "/dev/null"});
  if (!hunspell.waitForStarted(10000)) {
    problem = QStringLiteral("hunspell could not be started; install the Debian package hunspell");
    return std::nullopt;
  }
  hunspell.write((words.join(u'\n') + u'\n').toUtf8());
  hunspell.closeWriteChannel();
  if (!hunspell.waitForFinished(120000) || hunspell.exitStatus() != QProcess::NormalExit ||
      hunspell.exitCode() != 0) {
    problem = QStringLiteral("hunspell has no dictionary %1; install the Debian package %2 (%3)")
                  .arg(dictionary.name, dictionary.package,
                       QString::fromUtf8(hunspell.readAllStandardError()).trimmed());
    return std::nullopt;
  }
  const QStringList answer =
      QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  return QSet<QString>(answer.begin(), answer.end());
}

TEST(Spelling, EveryWordIsInTheDictionary) {
  struct Case {
    Dictionary dictionary;
    QList<TypedLine> lines;
  };
  // The first three rows of the A file and the drills teach keys; the rest is plain text.
  QList<TypedLine> danish = typedLines(kFileA.name, 0, kKeyRows * kSeries, Blocks::KeyDrills);
  danish << typedLines(kFileA.name, kKeyRows * kSeries, (kRows - kKeyRows) * kSeries, Blocks::Text)
         << typedLines(kFileB.name, 0, kEnglishRowB * kSeries, Blocks::Text)
         << typedLines(kDrillFile, 0, int(drillNames().size()), Blocks::KeyDrills);
  const QStringList gameWords = readLines(kWordFile);
  for (int i = 0; i < gameWords.size(); ++i) {
    danish.append({kWordFile + QStringLiteral(":%1").arg(i + 1), gameWords.at(i), {}});
  }
  const QList<Case> cases = {
      {kDanish, danish},
      {kEnglish, typedLines(kFileB.name, kEnglishRowB * kSeries, kSeries, Blocks::Text)},
      {kGerman, typedLines(kFileB.name, kGermanRowB * kSeries, kSeries, Blocks::Text)},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.dictionary.name.toStdString());
    ASSERT_FALSE(c.lines.isEmpty());
    // A word ending in "." is asked for with and without it: "kl." and "hund." are both right.
    QStringList asked{QStringLiteral("xqzvykk")};
    for (const TypedLine& line : c.lines) {
      for (const QString& word : wordsOf(line)) {
        asked << word << withoutFinalDots(word);
      }
    }
    asked.removeDuplicates();

    QString problem;
    const std::optional<QSet<QString>> unknown = unknownWords(c.dictionary, asked, problem);
    ASSERT_TRUE(unknown) << problem.toStdString();
    // A dictionary that knows everything has not been read at all.
    ASSERT_TRUE(unknown->contains(QStringLiteral("xqzvykk")));

    for (const TypedLine& line : c.lines) {
      for (const QString& word : wordsOf(line)) {
        const QString bare = withoutFinalDots(word);
        if (unknown->contains(word) && unknown->contains(bare) && !kAllowed.contains(bare)) {
          ADD_FAILURE() << line.where.toStdString() << ": \"" << word.toStdString()
                        << "\" is not in " << c.dictionary.name.toStdString() << " (\""
                        << line.text.toStdString() << "\")";
        }
      }
    }
  }
}

}  // namespace
}  // namespace fd::datatest
