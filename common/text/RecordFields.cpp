/*
 * Reads and writes little-endian integers and doubles at byte offsets inside a record, and short
 * text fields made of a length byte followed by Windows-1252 bytes. No offset is checked, so the
 * caller must pass a record long enough for the whole field.
 */
#include "common/text/RecordFields.h"

#include <QtEndian>

#include <cstring>

#include "common/text/Cp1252.h"

namespace fd {

qint32 readInt32(QByteArrayView record, qsizetype offset) {
  return qFromLittleEndian<qint32>(record.data() + offset);
}

qint16 readInt16(QByteArrayView record, qsizetype offset) {
  return qFromLittleEndian<qint16>(record.data() + offset);
}

double readDouble(QByteArrayView record, qsizetype offset) {
  const quint64 bits = qFromLittleEndian<quint64>(record.data() + offset);
  double value;
  // Copies the 8 bytes into the double unchanged, so the stored IEEE bit pattern is kept exactly.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void writeInt32(QByteArray& record, qsizetype offset, qint32 value) {
  qToLittleEndian<qint32>(value, record.data() + offset);
}

void writeDouble(QByteArray& record, qsizetype offset, double value) {
  quint64 bits;
  std::memcpy(&bits, &value, sizeof bits);
  qToLittleEndian<quint64>(bits, record.data() + offset);
}

std::optional<QString> readShortText(QByteArrayView record, qsizetype offset, int capacity) {
  // The length byte ranges from 0 to 255; a field of capacity 30 with length 31 reads as
  // std::nullopt.
  const int length = static_cast<unsigned char>(record.at(offset));
  if (length > capacity) {
    return std::nullopt;
  }
  return decodeCp1252(record.sliced(offset + 1, length));
}

void writeShortText(QByteArray& record, qsizetype offset, int capacity, const QString& text) {
  // The text is cut after encoding, one byte per unit, so a 35-character name in a 30-byte field
  // keeps its first 30 characters.
  const QByteArray bytes = encodeCp1252(text).left(capacity);
  // Zeroes the whole field first, so a shorter text leaves no bytes of the previous one behind.
  std::memset(record.data() + offset, 0, capacity + 1);
  record[offset] = char(bytes.size());
  std::memcpy(record.data() + offset + 1, bytes.constData(), bytes.size());
}

}  // namespace fd
