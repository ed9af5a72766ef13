// fingerdans-artwork FOLDER: draws the fixed pictures (the emblem, the tool bar icons) into PNG
// files at build time, so the tutor loads finished pictures at start instead of drawing them.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "common/widgets/Artwork.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: fingerdans-artwork FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "fingerdans-artwork: cannot make %s\n", argv[1]);
    return 1;
  }
  bool ok = fd::emblem(QSize(400, 250)).save(folder.filePath(QStringLiteral("emblem-400x250.png")));
  for (const fd::ToolIcon kind : fd::kToolIcons) {
    ok = fd::toolIcon(kind).pixmap(64, 64).save(
             folder.filePath(QStringLiteral("tool-") + fd::toolIconName(kind) + ".png")) &&
         ok;
  }
  if (!ok) {
    std::fprintf(stderr, "fingerdans-artwork: cannot write the pictures into %s\n", argv[1]);
  }
  return ok ? 0 : 1;
}
