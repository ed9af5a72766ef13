/*
 * Reads and writes the top-20 list file as fixed 72-byte records. Decoding checks the header's
 * count and the length bytes before it slices out any record, and keeps the header bytes as read.
 * Encoding lays down that header, rewrites only its count, then places each entry through
 * writeRecord.
 */
#include "common/top20/Top20List.h"

#include "common/text/RecordFields.h"

namespace fd {
namespace {

constexpr int kNameOffset = 4;
constexpr int kClassOffset = 35;
constexpr int kFillerOffset = 66;
constexpr int kPointsOffset = 68;
constexpr int kCapacity = Top20Record::kTextCapacity;

// Only the header's two length bytes are checked here. An entry record is instead refused when
// readShortText gives no value for one of its texts.
bool textLengthsFit(QByteArrayView record) {
  return quint8(record.at(kNameOffset)) <= kCapacity &&
         quint8(record.at(kClassOffset)) <= kCapacity;
}

void writeRecord(QByteArray& out, qsizetype offset, const Top20Record& r) {
  // Starting from zeros means the bytes after each text's length are written as zero, whatever was
  // read.
  QByteArray rec(Top20Record::kSize, '\0');
  writeInt32(rec, 0, r.number);
  writeShortText(rec, kNameOffset, kCapacity, r.name);
  writeShortText(rec, kClassOffset, kCapacity, r.className);
  rec[kFillerOffset] = r.filler[0];
  rec[kFillerOffset + 1] = r.filler[1];
  writeInt32(rec, kPointsOffset, r.points);
  out.replace(offset, Top20Record::kSize, rec);
}

}  // namespace

QByteArray emptyTop20Header() {
  QByteArray header(Top20Record::kSize, '\0');
  writeShortText(header, kNameOffset, kCapacity, QStringLiteral("Tom plads til"));
  writeShortText(header, kClassOffset, kCapacity, QStringLiteral("antal medlemmer"));
  return header;
}

std::optional<Top20List> decodeTop20List(QByteArrayView bytes) {
  if (bytes.size() < Top20Record::kSize) {
    return std::nullopt;
  }
  const QByteArrayView header = bytes.first(Top20Record::kSize);
  const qint64 count = readInt32(header, kPointsOffset);
  // count is 64-bit, so kSize * (count + 1) cannot overflow for any int32 count. For example, a
  // count of 3 needs at least 288 bytes, and any records after those are ignored.
  if (count < 0 || bytes.size() < Top20Record::kSize * (count + 1) || !textLengthsFit(header)) {
    return std::nullopt;
  }
  Top20List list;
  // The header is kept byte for byte, so its filler and the text beyond the lengths survive a
  // later encode.
  list.header = header.toByteArray();
  list.entries.reserve(count);
  for (qint64 i = 1; i <= count; ++i) {
    const QByteArrayView rec = bytes.sliced(i * Top20Record::kSize, Top20Record::kSize);
    const auto name = readShortText(rec, kNameOffset, kCapacity);
    const auto className = readShortText(rec, kClassOffset, kCapacity);
    if (!name || !className) {
      return std::nullopt;
    }
    list.entries.append({readInt32(rec, 0),
                         *name,
                         *className,
                         {rec.at(kFillerOffset), rec.at(kFillerOffset + 1)},
                         readInt32(rec, kPointsOffset)});
  }
  return list;
}

QByteArray encodeTop20List(const Top20List& list) {
  // Two entries give 216 bytes: the header at 0, then records at 72 and 144.
  QByteArray out((list.entries.size() + 1) * Top20Record::kSize, '\0');
  // A header of the wrong size can only come from a coding slip; the list stays readable.
  const bool headerFits = list.header.size() == Top20Record::kSize;
  out.replace(0, Top20Record::kSize, headerFits ? list.header : emptyTop20Header());
  // Overwrites the header's points field with the real entry count, whatever count the header was
  // read with.
  writeInt32(out, kPointsOffset, qint32(list.entries.size()));
  for (qsizetype i = 0; i < list.entries.size(); ++i) {
    writeRecord(out, (i + 1) * Top20Record::kSize, list.entries[i]);
  }
  return out;
}

}  // namespace fd
