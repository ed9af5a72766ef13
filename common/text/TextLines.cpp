/*
 * Converts between a whole file's bytes and its lines. splitLines accepts CR LF, lone LF and lone
 * CR as line ends, while joinLines always writes CR LF. decodeLines and encodeLines apply
 * Windows-1252 to each line.
 */
#include "common/text/TextLines.h"

#include "common/text/Cp1252.h"

namespace fd {

QList<QByteArray> splitLines(const QByteArray& bytes) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes.at(i);
    if (c != '\r' && c != '\n') {
      continue;
    }
    // Each line end closes a line, so two ends in a row give an empty line: "a\r\n\nb" splits into
    // "a", "" and "b".
    lines.append(bytes.mid(start, i - start));
    // Only CR followed by LF counts as one line end; LF followed by CR counts as two.
    if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n') {
      ++i;
    }
    start = i + 1;
  }
  // Text after the last line end forms one more line; a file that ends with a line end adds no
  // empty line at the end.
  if (start < n) {
    lines.append(bytes.mid(start));
  }
  return lines;
}

QByteArray joinLines(const QList<QByteArray>& lines) {
  QByteArray out;
  for (const QByteArray& line : lines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

QStringList decodeLines(const QList<QByteArray>& lines) {
  QStringList out;
  out.reserve(lines.size());
  for (const QByteArray& line : lines) {
    out.append(decodeCp1252(line));
  }
  return out;
}

QList<QByteArray> encodeLines(const QStringList& lines) {
  QList<QByteArray> out;
  out.reserve(lines.size());
  for (const QString& line : lines) {
    out.append(encodeCp1252(line));
  }
  return out;
}

}  // namespace fd
