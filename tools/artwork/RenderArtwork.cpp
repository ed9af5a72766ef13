// fingerdans-artwork FOLDER: draws the fixed pictures (the emblem, the tool bar icons, the whole
// splash window) into files of raw pixels at build time, so the tutor loads finished pictures at
// start instead of drawing them.
#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include "common/widgets/Artwork.h"
#include "tutor/mainwindow/SplashWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: fingerdans-artwork FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "fingerdans-artwork: cannot make %s\n", argv[1]);
    return 1;
  }
  const auto write = [&folder](const QString& name, const QByteArray& raw) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(raw) >= 0 && file.flush();
  };
  const QImage emblem = fd::emblem(fd::kEmblemSize).toImage();
  bool ok = write(QStringLiteral("emblem.argb"), fd::rawArtwork(emblem));
  // The splash window as the tutor draws it, for the splash it shows before its windows.
  fd::SplashWindow splash(emblem);
  ok = write(QStringLiteral("splash.argb"), fd::rawPicture(splash.grab().toImage().convertToFormat(
                                                QImage::Format_ARGB32_Premultiplied))) &&
       ok;
  for (const fd::ToolIcon kind : fd::kToolIcons) {
    const QImage icon = fd::toolIcon(kind).pixmap(fd::kToolIconSize, fd::kToolIconSize).toImage();
    ok = write(QStringLiteral("tool-") + fd::toolIconName(kind) + QStringLiteral(".argb"),
               fd::rawArtwork(icon)) &&
         ok;
  }
  if (!ok) {
    std::fprintf(stderr, "fingerdans-artwork: cannot write the pictures into %s\n", argv[1]);
  }
  return ok ? 0 : 1;
}
