/*
 * Encodes each record file into a byte array of one fixed size, record after record at a fixed
 * stride, and decodes it back, refusing every other size. Result records hold an int32, two
 * length-prefixed texts and a double at the offsets below; the key tally packs two int32 per
 * record and the confusion counts one int32 per value. ResultTable::empty numbers its records by
 * position, and KeyTally::isOldFormat lets a caller spot tallies of an older version.
 */
#include "common/pupil/PupilTables.h"

#include <limits>

#include "common/text/RecordFields.h"

namespace fd {
namespace {

// Offsets in the 24-byte result record: speed text takes a length byte plus 3 characters (4..7),
// error text a length byte plus 7 (8..15), the double 16..23.
constexpr int kSpeedOffset = 4;
constexpr int kSpeedCapacity = 3;
constexpr int kErrorOffset = 8;
constexpr int kErrorCapacity = 7;
constexpr int kPercentOffset = 16;

// Three characters of speed text: "999" at most.
constexpr double kMaxSpeed = 999;
// speed - round(speed x 10 x percent / 100) stays a 32-bit number for every speed up to 999.
constexpr double kMaxErrorPercent =
    (std::numeric_limits<qint32>::max() - kMaxSpeed - 1) * 10 / kMaxSpeed;

}  // namespace

ResultRecord ResultRecord::empty(int position) {
  ResultRecord r;
  r.number = position;
  return r;
}

bool ResultRecord::hasResult() const {
  // Any other speed text counts as a result, even one that is not a number.
  return !speedText.isEmpty() && speedText != u"0";
}

int ResultRecord::speed() const {
  bool ok = false;
  const int value = speedText.toInt(&ok);
  // e.g. "12a" fails to parse and gives 0.
  return ok ? value : 0;
}

// The limit works out to about 21,496,323 percent, far above the 100 a result uses.
bool ResultRecord::errorPercentInRange(double percent) {
  // Written so that NaN, which fails every comparison, is out as well.
  return percent >= 0 && percent <= kMaxErrorPercent;
}

ResultTable ResultTable::empty() {
  ResultTable t;
  for (int i = 0; i < kRecords; ++i) {
    // Each record's number is its position, 0 to 120.
    t.records[i] = ResultRecord::empty(i);
  }
  return t;
}

bool KeyTally::isOldFormat() const {
  return records[1].keystrokes == 1 && records[2].keystrokes == 2 && records[3].keystrokes == 3 &&
         records[4].keystrokes == 4;
}

QByteArray encodeResultTable(const ResultTable& table) {
  // 121 records of 24 bytes make 2904 bytes.
  QByteArray out(ResultTable::kRecords * ResultRecord::kSize, '\0');
  for (int i = 0; i < ResultTable::kRecords; ++i) {
    const ResultRecord& r = table.records[i];
    // Each record starts zeroed, so bytes no field writes stay zero in the file.
    QByteArray rec(ResultRecord::kSize, '\0');
    writeInt32(rec, 0, r.number);
    writeShortText(rec, kSpeedOffset, kSpeedCapacity, r.speedText);
    writeShortText(rec, kErrorOffset, kErrorCapacity, r.errorText);
    writeDouble(rec, kPercentOffset, r.errorPercent);
    out.replace(i * ResultRecord::kSize, ResultRecord::kSize, rec);
  }
  return out;
}

std::optional<ResultTable> decodeResultTable(const QByteArray& bytes) {
  // Only the exact size is accepted; a truncated or longer file is refused whole.
  if (bytes.size() != ResultTable::kRecords * ResultRecord::kSize) {
    return std::nullopt;
  }
  ResultTable table;
  for (int i = 0; i < ResultTable::kRecords; ++i) {
    const QByteArrayView rec =
        QByteArrayView(bytes).sliced(i * ResultRecord::kSize, ResultRecord::kSize);
    const auto speed = readShortText(rec, kSpeedOffset, kSpeedCapacity);
    const auto error = readShortText(rec, kErrorOffset, kErrorCapacity);
    const double percent = readDouble(rec, kPercentOffset);
    // One bad record refuses the whole table.
    if (!speed || !error || !ResultRecord::errorPercentInRange(percent)) {
      return std::nullopt;
    }
    // The stored record number is kept as read, not checked against its position.
    table.records[i] = {readInt32(rec, 0), *speed, *error, percent};
  }
  return table;
}

QByteArray encodeKeyTally(const KeyTally& tally) {
  // 37 records of 8 bytes make 296 bytes: keystrokes at +0, error types at +4.
  QByteArray out(KeyTally::kRecords * KeyTally::kRecordSize, '\0');
  for (int i = 0; i < KeyTally::kRecords; ++i) {
    writeInt32(out, i * KeyTally::kRecordSize, tally.records[i].keystrokes);
    writeInt32(out, i * KeyTally::kRecordSize + 4, tally.records[i].errorTypes);
  }
  return out;
}

std::optional<KeyTally> decodeKeyTally(const QByteArray& bytes) {
  if (bytes.size() != KeyTally::kRecords * KeyTally::kRecordSize) {
    return std::nullopt;
  }
  KeyTally tally;
  for (int i = 0; i < KeyTally::kRecords; ++i) {
    // Tally values are taken as read; no range is checked.
    tally.records[i] = {readInt32(bytes, i * KeyTally::kRecordSize),
                        readInt32(bytes, i * KeyTally::kRecordSize + 4)};
  }
  return tally;
}

QByteArray encodeConfusionCounts(const ConfusionCounts& counts) {
  // 1370 int32 values make 5480 bytes.
  QByteArray out(ConfusionCounts::kValues * 4, '\0');
  for (int i = 0; i < ConfusionCounts::kValues; ++i) {
    writeInt32(out, i * 4, counts.values[i]);
  }
  return out;
}

std::optional<ConfusionCounts> decodeConfusionCounts(const QByteArray& bytes) {
  if (bytes.size() != ConfusionCounts::kValues * 4) {
    return std::nullopt;
  }
  ConfusionCounts counts;
  for (int i = 0; i < ConfusionCounts::kValues; ++i) {
    counts.values[i] = readInt32(bytes, i * 4);
  }
  return counts;
}

}  // namespace fd
