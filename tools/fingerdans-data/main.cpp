// fingerdans-data show FILE: prints a Fingerdans data file as JSON on standard output.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>

#include "tools/fingerdans-data/DataDump.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  QTextStream err(stderr);
  if (args.size() != 3 || args[1] != u"show") {
    err << "Brug: fingerdans-data show FIL\n";
    return 2;
  }
  const fd::DataDump dump = fd::dumpDataFile(args[2]);
  if (!dump.error.isEmpty()) {
    err << dump.error << '\n';
    return 1;
  }
  const QByteArray json = QJsonDocument(dump.json).toJson(QJsonDocument::Indented);
  return std::fwrite(json.constData(), 1, json.size(), stdout) == size_t(json.size()) ? 0 : 1;
}
