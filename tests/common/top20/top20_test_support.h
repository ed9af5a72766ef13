// Small builders shared by the top-20 tests: records by the layout table, lists, list files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <ostream>
#include <utility>

#include "common/top20/Top20List.h"

namespace fd {

// Readable failures of the entry tables.
inline void PrintTo(const Top20Record& r, std::ostream* os) {
  *os << "{" << r.number << " " << r.name.toStdString() << " " << r.className.toStdString() << " "
      << r.points << "}";
}

namespace test {

// One 72-byte record built straight from the layout table (offsets 0, 4, 35, 66, 68), without
// the codec under test. `name` and `className` are the raw field bytes after the length byte.
inline QByteArray recordBytes(qint32 number, const QByteArray& name, const QByteArray& className,
                              qint32 points, int nameLength = -1, int classLength = -1) {
  QByteArray r(72, '\0');
  const auto put32 = [&r](int offset, qint32 value) {
    for (int i = 0; i < 4; ++i) {
      r[offset + i] = char((quint32(value) >> (8 * i)) & 0xFF);
    }
  };
  put32(0, number);
  r[4] = char(nameLength < 0 ? name.size() : nameLength);
  r.replace(5, name.size(), name);
  r[35] = char(classLength < 0 ? className.size() : classLength);
  r.replace(36, className.size(), className);
  put32(68, points);
  return r;
}

inline QByteArray headerBytes(qint32 count) {
  return recordBytes(0, "Tom plads til", "antal medlemmer", count);
}

inline Top20Record entry(qint32 number, const QString& name, const QString& className,
                         qint32 points) {
  Top20Record r;
  r.number = number;
  r.name = name;
  r.className = className;
  r.points = points;
  return r;
}

// Entries E1..En of class 7A, numbered 1..n, with n x 10, (n - 1) x 10, ... 10 points.
inline QList<Top20Record> ladder(int n) {
  QList<Top20Record> out;
  for (int k = 1; k <= n; ++k) {
    out.append(entry(k, QStringLiteral("E%1").arg(k), QStringLiteral("7A"), (n - k + 1) * 10));
  }
  return out;
}

// The sort as it ran over the whole list, every entry compared with every later one: the
// reference for the order of equal points.
inline void wholeExchangeSort(QList<Top20Record>& entries) {
  for (qsizetype i = 0; i + 1 < entries.size(); ++i) {
    for (qsizetype k = i + 1; k < entries.size(); ++k) {
      if (entries[i].points < entries[k].points) {
        std::swap(entries[i], entries[k]);
      }
    }
  }
}

inline Top20List listOf(const QList<Top20Record>& entries) {
  Top20List list;
  list.entries = entries;
  return list;
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    f.write(bytes);
  }
}

inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace test
}  // namespace fd
