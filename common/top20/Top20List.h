// The top-20 list file format: 72-byte little-endian records, record 0 a header with the count.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace fd {

// One record. Offsets: 0 number (int32), 4 name (length byte + 30), 35 class (length byte + 30),
// 66 two filler bytes, 68 points (int32). In the header the number is 0, the texts are
// "Tom plads til" and "antal medlemmer" and the points field holds the entry count.
struct Top20Record {
  static constexpr int kSize = 72;
  static constexpr int kTextCapacity = 30;

  qint32 number = 0;
  QString name;
  QString className;
  std::array<char, 2> filler{};  // no meaning; carried along as read
  qint32 points = 0;

  friend bool operator==(const Top20Record&, const Top20Record&) = default;
};

// The 72 bytes of the header of an empty list.
QByteArray emptyTop20Header();

struct Top20List {
  // Record 0 exactly as read. Its count is overwritten with the number of entries when the list
  // is encoded; every other byte (filler, text beyond the lengths) survives our writes.
  QByteArray header = emptyTop20Header();
  // Records 1..count in file order; a list written by us is sorted by points, highest first.
  // Another program may have left more than 20.
  QList<Top20Record> entries;

  friend bool operator==(const Top20List&, const Top20List&) = default;
};

// std::nullopt for a list we cannot read without guessing: shorter than one record, a negative
// count, fewer records than the count says, or a text length byte above 30. Records after the
// counted ones are ignored.
std::optional<Top20List> decodeTop20List(QByteArrayView bytes);

// The header with its count set to the number of entries, then the entries: exactly
// count + 1 records. Text bytes after a text's length are zero.
QByteArray encodeTop20List(const Top20List& list);

}  // namespace fd
