// fingerdans-data: the school IT person's tool.
//   show FILE                   prints a Fingerdans data file as JSON on standard output.
//   admin-code PROGRAM-FOLDER   sets the administrator code, read as one line from standard
//                               input, in the program folder's TastoTools.ini.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>

#include "common/config/AdminCode.h"
#include "tools/fingerdans-data/DataDump.h"

namespace {

int show(const QString& path, QTextStream& err) {
  const fd::DataDump dump = fd::dumpDataFile(path);
  if (!dump.error.isEmpty()) {
    err << dump.error << '\n';
    return 1;
  }
  const QByteArray json = QJsonDocument(dump.json).toJson(QJsonDocument::Indented);
  return std::fwrite(json.constData(), 1, json.size(), stdout) == size_t(json.size()) ? 0 : 1;
}

int setAdminCode(const QString& programFolder, QTextStream& err) {
  if (!QFileInfo(programFolder).isDir()) {
    err << "Mappen " << programFolder << " findes ikke\n";
    return 1;
  }
  // A salted hash cannot be written by hand, so the code comes in as text: typed, or piped in
  // without landing in the command line and the shell's history.
  QFile input;
  if (!input.open(stdin, QIODevice::ReadOnly)) {
    err << "Koden kan ikke læses fra standard input\n";
    return 1;
  }
  QByteArray line = input.readLine();
  while (line.endsWith('\n') || line.endsWith('\r')) {
    line.chop(1);
  }
  QString error;
  if (!fd::setAdminCode(programFolder, QString::fromLocal8Bit(line), &error)) {
    err << error << '\n';
    return 1;
  }
  QTextStream(stdout) << "Administratorkoden er gemt i "
                      << QDir::toNativeSeparators(
                             QFileInfo(fd::adminSettingsPath(programFolder)).absoluteFilePath())
                      << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  QTextStream err(stderr);
  if (args.size() == 3 && args[1] == u"show") {
    return show(args[2], err);
  }
  if (args.size() == 3 && args[1] == u"admin-code") {
    return setAdminCode(args[2], err);
  }
  err << "Brug: fingerdans-data show FIL\n"
         "      fingerdans-data admin-code PROGRAMMAPPE  (den nye kode på én linje på "
         "standard input)\n";
  return 2;
}
