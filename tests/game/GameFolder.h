// A program folder for the game in a temporary folder: the tutor's program file, the
// configuration, the word list and a top-20 tree with the class "4A".
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/fs/FileIo.h"
#include "common/top20/Top20List.h"

namespace fd::game::fixture {

struct GameFolder {
  QTemporaryDir dir;

  GameFolder() {
    put(QStringLiteral("Tasto"), "");
    put(QStringLiteral("TASTO.INI"), "STATISTIK=" + path("Stat/").toLocal8Bit() +
                                         "\r\nHIGHSCORE=" + path("High/").toLocal8Bit() +
                                         "\r\nMAKECLASS=YES\r\nMAKENAMES=YES\r\n");
    put(QStringLiteral("Tumle.txt"), "huset\r\nbil\r\nko\r\nsol\r\nis\r\nhav\r\nvej\r\nfisk\r\n");
    QDir(dir.path()).mkpath(QStringLiteral("High/4A"));
    writeList(QStringLiteral("High/Tumle20.dat"), {});
    writeList(QStringLiteral("High/4A/Tumle20.dat"), {});
  }

  // The folder with a trailing separator, as the game is given it.
  QString folder() const { return dir.path() + u'/'; }
  QString path(const QString& relative) const { return folder() + relative; }

  void put(const QString& relative, const QByteArray& bytes) const {
    writeFileAtomically(path(relative), bytes);
  }
  void remove(const QString& relative) const { QFile::remove(path(relative)); }

  // A list of entries (name, points), highest first as the game keeps them.
  void writeList(const QString& relative, const QList<QPair<QString, qint32>>& entries) const {
    Top20List list;
    for (const auto& [name, points] : entries) {
      Top20Record r;
      r.number = qint32(list.entries.size()) + 1;
      r.name = name;
      r.points = points;
      list.entries.append(r);
    }
    put(relative, encodeTop20List(list));
  }
};

}  // namespace fd::game::fixture
