/*
 * Classifies a Fingerdans data file by its name, and by its size where the name is ambiguous, then
 * reads and decodes it into a JSON object. dumpDataFile asks recogniseDataFile for the kind, reads
 * at most maxBytesOf(kind) bytes, passes them to the decoder for that kind and puts the result
 * next to the "file" and "kind" fields. Every failure (an unknown name, a read problem, or bytes
 * the decoder rejects) gives an empty object and a Danish sentence naming the file, so callers
 * only need to test the error.
 */
#include "tools/fingerdans-data/DataDump.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

#include "common/config/TastoConfig.h"
#include "common/fs/FileIo.h"
#include "common/pupil/Password.h"
#include "common/pupil/PupilTables.h"
#include "common/text/Cp1252.h"
#include "common/text/TextLines.h"
#include "common/top20/Top20List.h"

namespace fd {
namespace {

// The marker search looks at the last kMaxClassLength + 1 characters before .fjl: the marker
// itself and a class of up to this many characters.
constexpr int kMaxClassLength = 5;

struct Marker {
  QChar character;
  DataKind kind;
  qint64 size;  // -1: a text file of any size
};
// Each marker character appears once here. The expected sizes let the search tell a real marker
// from the same character inside a name or class. '$' carries -1 and matches any size, so a '$'
// reached first always wins.
const Marker kMarkers[] = {
    {u'£', DataKind::ResultsA, 2904},  {u'#', DataKind::ResultsB, 2904},
    {u'§', DataKind::Exam, 2904},      {u'&', DataKind::KeyTally, 296},
    {u'@', DataKind::Confusion, 5480}, {u'$', DataKind::Settings, -1},
};

// Gives the value of the JSON "kind" field. Unknown, and any value the switch does not list, gives
// "unknown".
QString kindName(DataKind kind) {
  switch (kind) {
    case DataKind::ResultsA:
      return QStringLiteral("results-a");
    case DataKind::ResultsB:
      return QStringLiteral("results-b");
    case DataKind::Exam:
      return QStringLiteral("exam-results");
    case DataKind::KeyTally:
      return QStringLiteral("key-tally");
    case DataKind::Confusion:
      return QStringLiteral("confusion-counts");
    case DataKind::Settings:
      return QStringLiteral("settings");
    case DataKind::Top20List:
      return QStringLiteral("top20-list");
    case DataKind::Config:
      return QStringLiteral("configuration");
    case DataKind::Unknown:
      break;
  }
  return QStringLiteral("unknown");
}

// The most a file of that kind may hold to be read.
qint64 maxBytesOf(DataKind kind) {
  switch (kind) {
    case DataKind::ResultsA:
    case DataKind::ResultsB:
    case DataKind::Exam:
    case DataKind::KeyTally:
    case DataKind::Confusion:
      return kMaxRecordFileBytes;
    case DataKind::Settings:
      return kMaxSettingsFileBytes;
    case DataKind::Top20List:
      return kMaxListFileBytes;
    case DataKind::Config:
      return kMaxIniFileBytes;
    case DataKind::Unknown:
      break;
  }
  // Unknown, and any value the switch does not list, gets the general cap.
  return kDefaultMaxFileBytes;
}

// Used whenever a decoder rejects the bytes. A failed read instead reports readWholeFile's own
// problem text.
QString wrongFormat(const QString& path) {
  return QStringLiteral("Filen %1 har et forkert format").arg(path);
}

QJsonArray resultRecords(const ResultTable& table) {
  QJsonArray out;
  for (int i = 0; i < ResultTable::kRecords; ++i) {
    const ResultRecord& r = table[i];
    out.append(QJsonObject{{"position", i},
                           {"number", r.number},
                           {"speedText", r.speedText},
                           {"errorText", r.errorText},
                           {"errorPercent", r.errorPercent}});
  }
  return out;
}

// Each line is decoded from Windows-1252. A line with '=' after at least one character becomes a
// key and value, and any other line goes to otherLines with its 1-based number. A later duplicate
// key replaces the earlier one, because insert overwrites.
QJsonObject settingsJson(const QByteArray& bytes) {
  const QList<QByteArray> lines = splitLines(bytes);
  QJsonObject values;
  QJsonArray unkeyed;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = decodeCp1252(lines[i]);
    // Index 10 is the eleventh line, so it never appears as a key or in otherLines.
    if (i == 10) {
      continue;  // the password line, shown descrambled below
    }
    const qsizetype eq = line.indexOf(u'=');
    if (eq > 0) {
      values.insert(line.left(eq), line.mid(eq + 1));
    } else {
      unkeyed.append(QJsonObject{{"line", int(i + 1)}, {"text", line}});
    }
  }
  QJsonObject out{{"values", values}, {"otherLines", unkeyed}, {"lineCount", int(lines.size())}};
  // Only the first 12 bytes of the eleventh line are descrambled. A file of ten lines or fewer
  // gives an empty password.
  out.insert("password", lines.size() > 10 ? descramblePassword(lines[10].left(12)) : QString());
  return out;
}

QJsonObject top20Json(const Top20List& list) {
  QJsonArray entries;
  for (const Top20Record& e : list.entries) {
    entries.append(QJsonObject{
        {"number", e.number}, {"name", e.name}, {"class", e.className}, {"points", e.points}});
  }
  return {{"count", int(list.entries.size())}, {"entries", entries}};
}

}  // namespace

DataKind recogniseDataFile(const QString& fileName, qint64 size) {
  // The pattern is anchored and ignores case, so Bane20-3.TOM matches but bane20-4.dat and
  // top20.dat.bak do not.
  static const QRegularExpression listName(
      QStringLiteral("^(top20|tumle20|bane20-[0-3])\\.(dat|tom)$"),
      QRegularExpression::CaseInsensitiveOption);
  if (fileName.compare(QLatin1String(kConfigFileName), Qt::CaseInsensitive) == 0) {
    return DataKind::Config;
  }
  if (listName.match(fileName).hasMatch()) {
    return DataKind::Top20List;
  }
  if (!fileName.endsWith(QLatin1String(".fjl"), Qt::CaseInsensitive)) {
    return DataKind::Unknown;
  }
  // name + marker + class (at most 5 characters) + ".fjl": the marker is among the last
  // characters. Names and classes may hold "#", "&", "@" and "$" too; then the size decides.
  const QString base = fileName.chopped(4);
  DataKind fallback = DataKind::Unknown;
  // Scans from the end back over at most six characters, stopping at the start of a short name.
  // For example, with Ida&9#.fjl at 296 bytes, '#' is met first but expects 2904, so ResultsB is
  // kept as the fallback; then '&' expects 296 and KeyTally is returned.
  for (qsizetype i = base.size() - 1; i >= 0 && i >= base.size() - 1 - kMaxClassLength; --i) {
    for (const Marker& m : kMarkers) {
      if (base.at(i) != m.character) {
        continue;
      }
      // A negative size means the caller gave none, so the first marker from the end decides.
      if (size < 0 || m.size < 0 || m.size == size) {
        return m.kind;
      }
      // Only the marker nearest the end is remembered, and it is returned when no size fits.
      if (fallback == DataKind::Unknown) {
        fallback = m.kind;
      }
    }
  }
  return fallback;
}

DataDump dumpDataFile(const QString& path) {
  const QFileInfo info(path);
  const DataKind kind = recogniseDataFile(info.fileName(), info.size());
  // An unknown name is refused before any bytes are read.
  if (kind == DataKind::Unknown) {
    return {{}, QStringLiteral("Filen %1 er ikke en Fingerdans-datafil").arg(path)};
  }
  QString problem;
  // The cap depends on the kind. On failure, problem carries readWholeFile's message, which is
  // returned as the error.
  const std::optional<QByteArray> bytes = readWholeFile(path, maxBytesOf(kind), &problem);
  if (!bytes) {
    return {{}, problem};
  }
  // Every successful dump starts with the path and the kind name, and the switch below adds one
  // payload field.
  QJsonObject json{{"file", path}, {"kind", kindName(kind)}};
  switch (kind) {
    case DataKind::ResultsA:
    case DataKind::ResultsB:
    case DataKind::Exam: {
      const std::optional<ResultTable> table = decodeResultTable(*bytes);
      if (!table) {
        return {{}, wrongFormat(path)};
      }
      json.insert("records", resultRecords(*table));
      break;
    }
    case DataKind::KeyTally: {
      const std::optional<KeyTally> tally = decodeKeyTally(*bytes);
      if (!tally) {
        return {{}, wrongFormat(path)};
      }
      QJsonArray records;
      for (int i = 0; i < KeyTally::kRecords; ++i) {
        records.append(QJsonObject{{"position", i},
                                   {"keystrokes", (*tally)[i].keystrokes},
                                   {"errorTypes", (*tally)[i].errorTypes}});
      }
      json.insert("records", records);
      break;
    }
    case DataKind::Confusion: {
      const std::optional<ConfusionCounts> counts = decodeConfusionCounts(*bytes);
      if (!counts) {
        return {{}, wrongFormat(path)};
      }
      QJsonArray values;
      for (qint32 v : counts->values) {
        values.append(v);
      }
      json.insert("values", values);
      break;
    }
    case DataKind::Settings:
      json.insert("settings", settingsJson(*bytes));
      break;
    case DataKind::Top20List: {
      const std::optional<Top20List> list = decodeTop20List(*bytes);
      if (!list) {
        return {{}, wrongFormat(path)};
      }
      json.insert("list", top20Json(*list));
      break;
    }
    case DataKind::Config: {
      // parseConfig returns a value directly, so a configuration file has no wrong-format outcome
      // here.
      const TastoConfig c = parseConfig(*bytes);
      json.insert("values", QJsonObject{{"STATISTIK", c.statisticsRoot},
                                        {"HIGHSCORE", c.top20Root},
                                        {"MAKECLASS", c.makeClass},
                                        {"MAKENAMES", c.makeNames}});
      break;
    }
    // This case is never reached, since Unknown returned before any reading.
    case DataKind::Unknown:
      break;
  }
  return {json, {}};
}

}  // namespace fd
