/*
 * Builds the quoted parameter lines handed to other programs, and starts a program from the
 * program folder as a detached process. Each field is quoted so that QProcess::splitCommand in
 * start splits the line back into the same arguments.
 */
#include "tutor/mainwindow/Launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace fd::launcher {

// Text without a doubled ampersand comes back unchanged, single ampersands included. Otherwise
// each & is dropped and the character after it kept, so "&Ny && gl" gives "Ny & gl", and a
// trailing lone & is lost.
QString ampersandStrip(const QString& text) {
  if (!text.contains(QStringLiteral("&&"))) {
    return text;
  }
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == u'&') {
      if (i + 1 < text.size()) {
        out.append(text.at(++i));
      }
    } else {
      out.append(text.at(i));
    }
  }
  return out;
}

QString soundDigit(SoundChoice sound) {
  switch (sound) {
    case SoundChoice::Normal:
      return QStringLiteral("2");
    case SoundChoice::Windows:
      return QStringLiteral("1");
    case SoundChoice::None:
      break;
  }
  return QStringLiteral("0");
}

// Leading spaces of the caption are dropped before it is quoted, and the config file name goes
// last, unquoted. Example: "  Spil", Normal, "N", "K" and "c.ini" give "Spil" 2 "N" "K" c.ini.
QString gameLine(const QString& caption, SoundChoice sound, const QString& name,
                 const QString& className, const QString& configFileName) {
  qsizetype lead = 0;
  while (lead < caption.size() && caption.at(lead) == u' ') {
    ++lead;
  }
  return u'"' + ampersandStrip(caption.mid(lead)) + QStringLiteral("\" ") + soundDigit(sound) +
         QStringLiteral(" \"") + name + QStringLiteral("\" \"") + className +
         QStringLiteral("\" ") + configFileName;
}

QString examLine(const QString& name, const QString& className, const QString& third,
                 const QString& statisticsFolder) {
  return u'"' + name + QStringLiteral("\" \"") + className + QStringLiteral("\" \"") + third +
         QStringLiteral("\" \"") + statisticsFolder + u'"';
}

QString viewerLine(const QString& name, qint32 score, const QString& caption) {
  return u'"' + name + QStringLiteral("\" \"") + QString::number(score) +
         QStringLiteral("\" \"MainProgram\" \"") + caption.trimmed() + u'"';
}

// A trailing .exe in any case is cut off and added back only on Windows, so "Spil.EXE" becomes
// "Spil" elsewhere and "Spil.exe" on Windows.
QString programFile(const QString& programFolder, const QString& exeName) {
  QString base = exeName;
  if (base.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
    base.chop(4);
  }
#ifdef Q_OS_WIN
  base += QLatin1String(".exe");
#endif
  return programFolder + base;
}

// Returns false without starting anything when the file is missing or not executable. Otherwise it
// returns startDetached's result, with the program folder as the working directory.
bool start(const QString& programFolder, const QString& exeName, const QString& parameters) {
  const QString program = programFile(programFolder, exeName);
  if (!QFileInfo(program).isExecutable()) {
    return false;
  }
  return QProcess::startDetached(program, QProcess::splitCommand(parameters), programFolder);
}

}  // namespace fd::launcher
