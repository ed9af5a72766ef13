// Every word a pupil types is spelled right: the Danish texts, the drills and the game's words
// against Debian's Danish dictionary, the English and German rows against theirs (hunspell). The
// help pages are held to the Danish dictionary too.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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

// Names in the help pages that no dictionary holds: the programs and files the pages talk about,
// keys, captions and a folder name as the programs show them, and the tutor's word for its
// top-20 lists.
const QSet<QString> kAllowedInHelp = {
    "TastoTools",
    "TastoOpret",
    "TastoTools.exe",
    "TASTO.INI",
    "Proeve.ini",
    "TastoTools.ini",
    "Space",
    "Backspace",  // keys of the on-screen keyboard
    "Serienr",    // a column of the exercise pages
    "High",       // the default folder of the top-20 lists
    "extension",  // the message about missing .tom files says so
    "Highscorelister",
    "UNC-sti",
    "UNC-stier",  // network paths, \\server\share
    "MAKECLASS",
    "MAKENAMES",  // keys of TASTO.INI
};

// The read-me files name the programs and the data files as they are spelled in the folder.
const QSet<QString> kAllowedInReadMe = {
    "Tasto", "OevelseA.Txt", "OevelseB.Txt", "Korrekt.Txt", "Tumle.txt", "Tumle20.dat", "help",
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

// Reports each word of `lines` that the dictionary does not know and `allowed` does not name. A
// word ending in "." is asked for with and without it: "kl." and "hund." are both right.
void expectKnownWords(const Dictionary& dictionary, const QList<TypedLine>& lines,
                      const QSet<QString>& allowed) {
  SCOPED_TRACE(dictionary.name.toStdString());
  ASSERT_FALSE(lines.isEmpty());
  QStringList asked{QStringLiteral("xqzvykk")};
  for (const TypedLine& line : lines) {
    for (const QString& word : wordsOf(line)) {
      asked << word << withoutFinalDots(word);
    }
  }
  asked.removeDuplicates();

  QString problem;
  const std::optional<QSet<QString>> unknown = unknownWords(dictionary, asked, problem);
  ASSERT_TRUE(unknown) << problem.toStdString();
  // A dictionary that knows everything has not been read at all.
  ASSERT_TRUE(unknown->contains(QStringLiteral("xqzvykk")));

  for (const TypedLine& line : lines) {
    for (const QString& word : wordsOf(line)) {
      const QString bare = withoutFinalDots(word);
      if (unknown->contains(word) && unknown->contains(bare) && !allowed.contains(bare)) {
        ADD_FAILURE() << line.where.toStdString() << ": \"" << word.toStdString() << "\" is not in "
                      << dictionary.name.toStdString() << " (\"" << line.text.toStdString()
                      << "\")";
      }
    }
  }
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
    expectKnownWords(c.dictionary, c.lines, kAllowed);
  }
}

// The reader's text of a help page, line by line as in the file: tags go and character references
// become their characters. Program text (<pre>, <code>: commands, paths, file contents) is no
// prose and is left out, keeping its line breaks so that the line numbers stay right.
QList<TypedLine> helpLines(const QString& path, const QString& where) {
  QFile file(path);
  QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  static const QRegularExpression programText(
      QStringLiteral("<!--.*?-->|<(pre|code|style)\\b.*?</\\1\\s*>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  static const QRegularExpression reference(QStringLiteral("&(#x[0-9a-f]+|#[0-9]+|[a-z]+);"),
                                            QRegularExpression::CaseInsensitiveOption);
  for (auto m = programText.match(text); m.hasMatch(); m = programText.match(text)) {
    text.replace(m.capturedStart(), m.capturedLength(), QString(m.captured().count(u'\n'), u'\n'));
  }
  text.replace(tag, QStringLiteral(" "));
  for (auto m = reference.match(text); m.hasMatch();
       m = reference.match(text, m.capturedStart() + 1)) {
    const QString name = m.captured(1).toLower();
    const QString character = name.startsWith(QStringLiteral("#x"))
                                  ? QString(QChar(name.mid(2).toUInt(nullptr, 16)))
                              : name.startsWith(u'#') ? QString(QChar(name.mid(1).toUInt()))
                              : name == u"amp"        ? QStringLiteral("&")
                              : name == u"lt"         ? QStringLiteral("<")
                              : name == u"gt"         ? QStringLiteral(">")
                              : name == u"quot"       ? QStringLiteral("\"")
                                                      : QStringLiteral(" ");
    text.replace(m.capturedStart(), m.capturedLength(), character);
  }
  text.replace(QChar(0xA0), u' ').replace(u'\t', u' ');

  QList<TypedLine> lines;
  const QStringList fileLines = text.split(u'\n');
  for (int i = 0; i < fileLines.size(); ++i) {
    lines.append({where + QStringLiteral(":%1").arg(i + 1), fileLines.at(i).trimmed(), {}});
  }
  return lines;
}

TEST(Spelling, HelpPagesAreInTheDanishDictionary) {
  const QString root = QStringLiteral(FINGERDANS_SOURCE_DIR "/data/help");
  QList<TypedLine> lines;
  QDirIterator it(root, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    lines << helpLines(path, QDir(root).relativeFilePath(path));
  }
  expectKnownWords(kDanish, lines, kAllowed + kAllowedInHelp);
}

// The read-me files are Danish prose for teachers and pupils.
TEST(Spelling, ReadMeFilesAreInTheDanishDictionary) {
  QList<TypedLine> lines;
  for (const QString& name : kReadMeFiles) {
    const QStringList fileLines = readLines(name);
    EXPECT_FALSE(fileLines.isEmpty()) << name.toStdString();
    for (int i = 0; i < fileLines.size(); ++i) {
      lines.append({name + QStringLiteral(":%1").arg(i + 1), fileLines.at(i), {}});
    }
  }
  expectKnownWords(kDanish, lines, kAllowed + kAllowedInHelp + kAllowedInReadMe);
}

}  // namespace
}  // namespace fd::datatest
