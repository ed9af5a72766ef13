#include "common/fs/FileIo.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include "common/fs/FileLookup.h"

namespace fd {

std::optional<QByteArray> readWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  return data;
}

bool writeFileAtomically(const QString& path, QByteArrayView data, QString* error) {
  QSaveFile file(path);
  // On a share without rights to create files beside the target, fall back to writing in place
  // would risk a torn file; we rather report the failure.
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) {
      *error = file.errorString();
    }
    return false;
  }
  if (file.write(data.data(), data.size()) != data.size() || !file.commit()) {
    if (error) {
      *error = file.errorString();
    }
    return false;
  }
  return true;
}

bool createFileExclusively(const QString& folder, const QString& name, QByteArrayView data) {
  if (fileExistsAnyCase(folder, name)) {
    return true;
  }
  const QString tempPath =
      folder + QStringLiteral(".%1.%2").arg(
                   name, QString::number(QRandomGenerator::global()->generate64(), 36));
  QFile temp(tempPath);
  if (!temp.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    return false;
  }
  const bool written = temp.write(data.data(), data.size()) == data.size() && temp.flush();
  temp.close();
  if (written && QFile::rename(tempPath, folder + name)) {
    return true;
  }
  QFile::remove(tempPath);
  return fileExistsAnyCase(folder, name);
}

}  // namespace fd
