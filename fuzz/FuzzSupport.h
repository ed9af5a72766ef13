// What the fuzz targets share: the input as a QByteArray, a scratch folder for readers that only
// take a path, and a check that stops the run when a round trip or invariant breaks.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fd::fuzz {

inline QByteArray inputBytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// One folder for the whole run, ending with a separator; removed when the run ends.
inline const QString& scratchFolder() {
  static QTemporaryDir dir;
  static const QString path = dir.path() + u'/';
  return path;
}

// Replaces the file `name` in the scratch folder with `bytes`.
inline void writeScratchFile(const QString& name, const QByteArray& bytes) {
  QFile file(scratchFolder() + name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write the scratch file %s\n", qPrintable(file.fileName()));
    std::abort();
  }
}

// A broken invariant is a finding like a crash: libFuzzer saves the input that caused it.
inline void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

}  // namespace fd::fuzz
