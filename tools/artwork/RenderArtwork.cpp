// fingerdans-artwork FOLDER: draws the fixed pictures (the emblem, the tool bar icons) into PNG
// files of raw pixels at build time, so the tutor loads finished pictures at start instead of
// drawing them.
#include <QDir>
#include <QFile>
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
  const auto write = [&folder](const QString& name, const QImage& image) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(fd::rawArtwork(image)) >= 0 &&
           file.flush();
  };
  bool ok = write(QStringLiteral("emblem.argb"), fd::emblem(fd::kEmblemSize).toImage());
  for (const fd::ToolIcon kind : fd::kToolIcons) {
    const QImage icon = fd::toolIcon(kind).pixmap(fd::kToolIconSize, fd::kToolIconSize).toImage();
    ok = write(QStringLiteral("tool-") + fd::toolIconName(kind) + QStringLiteral(".argb"), icon) &&
         ok;
  }
  if (!ok) {
    std::fprintf(stderr, "fingerdans-artwork: cannot write the pictures into %s\n", argv[1]);
  }
  return ok ? 0 : 1;
}
