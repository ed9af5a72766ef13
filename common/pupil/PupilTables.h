// The pupil's record files: result tables ("£", "#", "§"), the key tally ("&") and the
// confusion counts ("@"), with their exact byte layouts.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace fd {

// One result: 24 bytes. Offsets: 0 record number (int32), 4 speed text (length byte + 3),
// 8 error text (length byte + 7), 16 error percent (double).
struct ResultRecord {
  qint32 number = 0;
  QString speedText = QStringLiteral("0");
  QString errorText = QStringLiteral("0");
  double errorPercent = 0.0;

  static constexpr int kSize = 24;
  static ResultRecord empty(int position);

  // A record holds a result when its speed text is neither "0" nor empty.
  bool hasResult() const;
  // The speed text as a number; 0 when it is not a number.
  int speed() const;

  // The error percents a record can hold: never negative, and small enough that the points of
  // any speed the three-character text holds stay within 32 bits. A result has 0 to 100; files
  // are not judged by that, only by what the arithmetic can take. NaN and infinity are out.
  static bool errorPercentInRange(double percent);
};

struct ResultTable {
  static constexpr int kRecords = 121;
  std::array<ResultRecord, kRecords> records;

  static ResultTable empty();
  ResultRecord& operator[](int position) { return records.at(position); }
  const ResultRecord& operator[](int position) const { return records.at(position); }
};

struct KeyTallyRecord {
  qint32 keystrokes = 0;
  qint32 errorTypes = 0;
};

// Position = KeyClass 1..36; position 0 is carried along unused.
struct KeyTally {
  static constexpr int kRecords = 37;
  static constexpr int kRecordSize = 8;
  std::array<KeyTallyRecord, kRecords> records{};

  KeyTallyRecord& operator[](int position) { return records.at(position); }
  const KeyTallyRecord& operator[](int position) const { return records.at(position); }
  // The tally files of an older version hold 1, 2, 3, 4 as keystrokes at positions 1 to 4.
  bool isOldFormat() const;
};

// Position (expected - 1) x 36 + typed for the classes 1..36.
struct ConfusionCounts {
  static constexpr int kValues = 1370;
  std::array<qint32, kValues> values{};

  static int position(int expected, int typed) { return (expected - 1) * 36 + typed; }
  qint32& at(int expected, int typed) { return values.at(position(expected, typed)); }
  qint32 at(int expected, int typed) const { return values.at(position(expected, typed)); }
};

QByteArray encodeResultTable(const ResultTable& table);
QByteArray encodeKeyTally(const KeyTally& tally);
QByteArray encodeConfusionCounts(const ConfusionCounts& counts);

// Decoding refuses data of the wrong size, text fields whose length byte exceeds the field and
// error percents out of range: such a file was not written by a Fingerdans program and must not
// be guessed at.
std::optional<ResultTable> decodeResultTable(const QByteArray& bytes);
std::optional<KeyTally> decodeKeyTally(const QByteArray& bytes);
std::optional<ConfusionCounts> decodeConfusionCounts(const QByteArray& bytes);

}  // namespace fd
