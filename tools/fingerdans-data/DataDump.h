// Recognises a Fingerdans data file by its name and renders its content as JSON.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace fd {

enum class DataKind {
  Unknown,
  ResultsA,
  ResultsB,
  Exam,
  KeyTally,
  Confusion,
  Settings,
  Top20List,
  Config,
};

// From the file name alone: the pupil file marker, a list name ("Top20.dat", "Tumle20.dat",
// "Bane20-N.dat" or a ".tom" template) or "TASTO.INI", all without regard to letter case.
// `size` settles a name whose name and class both hold marker characters.
DataKind recogniseDataFile(const QString& fileName, qint64 size = -1);

struct DataDump {
  QJsonObject json;  // empty when `error` is set
  QString error;     // a sentence naming the file
};

DataDump dumpDataFile(const QString& path);

}  // namespace fd
