/*
 * Scrambling encodes the password as CP1252 and adds i + 1 to byte i, wrapping at 256;
 * descrambling subtracts the same amounts and decodes, e.g. "ab" (97, 98) becomes 98, 100.
 */
#include "common/pupil/Password.h"

#include "common/text/Cp1252.h"

namespace fd {

QByteArray scramblePassword(const QString& password) {
  QByteArray bytes = encodeCp1252(password);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    bytes[i] = char((static_cast<unsigned char>(bytes[i]) + i + 1) & 0xFF);
  }
  return bytes;
}

QString descramblePassword(const QByteArray& scrambled) {
  QByteArray bytes = scrambled;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    bytes[i] = char((static_cast<unsigned char>(bytes[i]) - i - 1) & 0xFF);
  }
  return decodeCp1252(bytes);
}

}  // namespace fd
