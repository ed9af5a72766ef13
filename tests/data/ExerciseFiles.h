// The installed texts as the programs read them: the Windows-1252 line files in data/, cut into
// blocks of a heading and five typed lines.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/text/TextLines.h"

namespace fd::datatest {

inline QString dataPath(const QString& name) {
  return QStringLiteral(FINGERDANS_SOURCE_DIR "/data/") + name;
}

// The whole file; empty when it cannot be read (the file checks say so).
inline QByteArray readData(const QString& name) {
  QFile file(dataPath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList readLines(const QString& name) {
  return decodeLines(splitLines(readData(name)));
}

inline constexpr int kTypedLines = 5;
inline constexpr int kBlockLines = kTypedLines + 1;

// One exercise: its heading (never typed) and its five lines, with the file's line numbers.
struct Block {
  int index = 0;      // from 0
  int firstLine = 0;  // file line of the heading, from 1
  QString heading;
  QStringList typed;

  int lineOf(int typedIndex) const { return firstLine + 1 + typedIndex; }
};

inline QList<Block> blocksOf(const QStringList& lines) {
  QList<Block> blocks;
  for (int start = 0; start + kBlockLines <= lines.size(); start += kBlockLines) {
    blocks.append(
        {int(blocks.size()), start + 1, lines.at(start), lines.mid(start + 1, kTypedLines)});
  }
  return blocks;
}

// The exercise files hold 8 rows of 10 series; the drill file one block per drill key.
inline constexpr int kRows = 8;
inline constexpr int kSeries = 10;
// The first rows of the A file teach the keyboard, a few keys a series.
inline constexpr int kKeyRows = 3;

struct ExerciseFile {
  const char* name;
  QStringList rowNames;  // the heading of row r's series s begins "<name> serie <s>: "
};

inline const ExerciseFile kFileA{
    "OevelseA.Txt",
    {"Ledetaster", "Øvre tastatur", "Nedre tastatur", "Almindelige ord A", "Almindelige ord B",
     "Almindelige ord C", "Sætninger", "Om dette program"}};
inline const ExerciseFile kFileB{
    "OevelseB.Txt",
    {"Byens verden", "Byens verden fortsat", "Skrivemaskinens historie", "Skovly", "Mere Skovly",
     "Jorinde og Joringel", "Engelsk", "Tysk"}};
inline constexpr int kEnglishRowB = 6;
inline constexpr int kGermanRowB = 7;

inline const QString kDrillFile = QStringLiteral("Korrekt.Txt");
inline const QString kWordFile = QStringLiteral("Tumle.txt");
// The read-me files the programs send the reader to: Setup's help and the game's start message.
inline const QStringList kReadMeFiles = {QStringLiteral("Readme.txt"),
                                         QStringLiteral("ReadTumle.txt")};

// The drills in key order: the heading of drill b reads "Korrektion <b>: <name>".
inline QStringList drillNames() {
  QStringList names;
  for (const QChar letter : QStringLiteral("abcdefghijklmnopqrstuvwxyzæøå")) {
    names << QString(letter);
  }
  return names << "komma"
               << "punktum"
               << "bindestreg"
               << "store bogstaver"
               << "tal";
}
inline constexpr int kCapitalsDrill = 33;
inline constexpr int kNumberDrill = 34;

// The home row: the eight keys the fingers rest on, g and h between the hands, and ø beside æ.
inline const QString kHomeRow = QStringLiteral("asdfghjklæø");

// The keys a heading's topic names: single characters stand for themselves, and a few keys go by
// their Danish names ("d k", "komma", "f j og mellemrum", "alle ledetaster"). Topics such as
// "korte ord" name no key.
inline QString keysNamedBy(const QString& heading) {
  const qsizetype colon = heading.indexOf(u':');
  const QStringList words = heading.mid(colon + 1).split(u' ', Qt::SkipEmptyParts);
  QString keys;
  for (const QString& word : words) {
    if (word.size() == 1) {
      keys += word;
    } else if (word == u"komma") {
      keys += u',';
    } else if (word == u"punktum") {
      keys += u'.';
    } else if (word == u"bindestreg") {
      keys += u'-';
    } else if (word == u"mellemrum") {
      keys += u' ';
    } else if (word == u"ledetaster") {
      keys += kHomeRow;
    }
  }
  return keys;
}

}  // namespace fd::datatest
