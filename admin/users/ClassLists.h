// What the lists of every tab show: the classes (the folders of the statistics folder), the
// pupils of the class in hand with their passwords, and the counts of pupils and classes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace fd {
class Prompter;
}

namespace fd::admin {

struct PupilEntry {
  QString name;                     // the file name before "£"
  QString classPart;                // the file name after "£", without ".fjl"
  std::optional<QString> password;  // std::nullopt: the settings file is missing

  // "name:  --> password", or "FEJL i PASSWORD" in place of a password that cannot be read.
  QString passwordLine() const;
};

// The pupil name of a line of the password list: the text before its first ":".
QString pupilNameOfLine(const QString& line);

// The class folders' names, upper case, sorted.
QStringList classNames(const QString& statisticsFolder);

// The pupils of a class folder in the order of their "£" files' names. std::nullopt when a
// pupil's settings file exists but cannot be read (not a plain file, too large, no access).
std::optional<QList<PupilEntry>> readPupils(const QString& classFolder);

// The number of pupils in all class folders from the number of their files, six per pupil: 0
// without files, 1 for one to five files.
int pupilCountFromFiles(int files);
int countAllPupils(const QString& statisticsFolder);

// The texts of the count labels.
QString pupilsInClassText(int count, const QString& classPart);
QString allPupilsText(int count);
QString classCountText(int count);

// The answer to a pupil entry that cannot be read: the message and the question. Yes runs the
// auto repair, which gives the owner read and write access to every "*.fjl" file of the class
// folder again, with its three messages; No ends the program.
void offerAutoRepair(const QString& classFolder, Prompter& prompter);

}  // namespace fd::admin
