// Saving the storage dialog's choice: the two roots are checked and made, TASTO.INI is written
// into the program folder and the top-20 root gets its six lists.
#pragma once

#include <QString>

namespace fd {

class Prompter;

struct StorageChoice {
  QString statisticsPath;  // as chosen or typed into the edits
  QString top20Path;
  bool classCreation = true;  // "Ja" in the radio groups
  bool pupilCreation = true;
};

// The edits' first values: the program folder's subfolders "Stat" and "High".
QString defaultStatisticsPath(const QString& programFolder);
QString defaultTop20Path(const QString& programFolder);

// Checks, makes and stores the two roots. Every refusal shows its message and ends the program
// (ProgramEnd); nothing is written before the checks have passed. Returns the path of the
// configuration file written.
QString saveStorageChoice(const StorageChoice& choice, const QString& programFolder,
                          Prompter& prompter);

}  // namespace fd
