// The steps the tutor's storage dialog and the Setup program share when they save the two
// storage roots: the refusals that end the program, the one-level folder creation, and storing
// TASTO.INI with the top-20 root's six lists. Each refusal shows its message through the
// Prompter and ends the program (fd::ProgramEnd); nothing is written before the checks pass.
#pragma once

#include <QString>

namespace fd {

class Prompter;

// The path names the program folder (letter case and a trailing separator aside, or the same
// folder by another spelling): no data may be kept there.
bool isInstallationFolder(const QString& path, const QString& programFolder);

// Ends the program when either path names the program folder.
void refuseInstallationFolder(const QString& statisticsPath, const QString& top20Path,
                              const QString& programFolder, Prompter& prompter);

struct StorageRoots {
  QString statistics;
  QString top20;
};

// The two paths as typed, tidied. Ends the program unless both were given and they are two
// drive paths or two network paths. `messageEnd` closes the message's last line, which shows
// how a network path starts.
StorageRoots acceptedStorageRoots(const QString& statisticsPath, const QString& top20Path,
                                  Prompter& prompter, const QString& messageEnd = QString());

// Makes a missing root folder, one level only: a mistyped parent must not grow a tree somewhere
// unexpected. Ends the program when the folder cannot be made.
void createStorageRoot(const QString& folder, Prompter& prompter);

// Writes the configuration file and then an empty list for each of the six list names missing
// from the top-20 root. Ends the program when the file cannot be written, with the message
// naming it under `errorCaption`.
void storeStorageRoots(const QString& configPath, const StorageRoots& roots, bool classCreation,
                       bool pupilCreation, Prompter& prompter, const QString& errorCaption);

}  // namespace fd
