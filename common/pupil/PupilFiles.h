// The six files of one pupil in the class statistics folder: their names, creation, the
// opening at sign-in with its retries and old-format reset, and the save at the end.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

#include "common/pupil/PupilTables.h"

namespace fd {

class Prompter;

enum class PupilFile { ResultsA, ResultsB, Exam, KeyTally, Confusion, Settings };

// "£", "#", "§", "&", "@", "$".
QChar pupilFileMarker(PupilFile file);

class PupilFiles {
 public:
  // `classFolder` ends with a separator.
  PupilFiles(QString classFolder, QString name, QString className);

  const QString& classFolder() const { return folder_; }
  const QString& name() const { return name_; }
  const QString& className() const { return class_; }

  // name + marker + class + ".Fjl"
  QString fileName(PupilFile file) const;
  // The existing file in any letter case of name and extension, else the name above.
  QString path(PupilFile file) const;
  bool exists(PupilFile file) const;
  // The existing file as path() finds it; empty when there is none.
  QString existingPath(PupilFile file) const;
  // A pupil exists when both the "£" and the "#" file exist.
  bool pupilExists() const;

 private:
  QString folder_;
  QString name_;
  QString class_;
};

// The tables the tutor keeps in memory while a pupil is signed in.
struct PupilTables {
  ResultTable resultsA = ResultTable::empty();
  ResultTable resultsB = ResultTable::empty();
  KeyTally keyTally;
  ConfusionCounts confusion;
};

// The five record files of a new pupil and the settings file with the given bytes.
// Stops at the first file that cannot be written and returns false with its name.
bool createPupilFiles(const PupilFiles& files, const QByteArray& settings,
                      QString* failedPath = nullptr);
// The same with the settings made only once the five record files exist: making them may ask the
// pupil a question, and a program ended at that question leaves a pupil who exists, with results
// files to sign in to (the missing settings file is written at the next sign-in).
bool createPupilFiles(const PupilFiles& files, const std::function<QByteArray()>& settings,
                      QString* failedPath = nullptr);

// Opening at sign-in. A pupil who existed before gets missing "&" and "@" files recreated
// silently. A file that cannot be read gets a message and one more try; a second failure, or a
// file of the wrong size or layout, ends the program after a message naming it.
// `wasReset` tells whether the tallies of an older version were set to zero.
PupilTables openPupilTables(const PupilFiles& files, bool existedBefore, Prompter& prompter,
                            bool* wasReset = nullptr);

// The "£", "#", "&" and "@" files' bytes for `tables`, in the order a save writes them.
struct PupilFileContents {
  PupilFile file;
  QByteArray bytes;
};
std::array<PupilFileContents, 4> statisticsFileContents(const PupilTables& tables);

// Rewrites the "£", "#", "&" and "@" files, each in one atomic write. Returns false with the
// path of the first file that could not be written; the files before it are written.
bool savePupilTables(const PupilFiles& files, const PupilTables& tables,
                     QString* failedPath = nullptr);

}  // namespace fd
