// StorageSetup: the rules of the Setup program without its window: the start check, the save
// that writes TASTO.INI and the empty top-20 lists, the help texts, and the drive choice.
#pragma once

#include <QString>

namespace fd {
class Prompter;
}

namespace fd::setup {

inline constexpr char16_t kVersionText[] = u"Version 7.0.0.4";

// The window's two paths and two switches.
struct SetupChoice {
  QString statisticsPath;
  QString top20Path;
  bool classCreation = true;  // RadioGroupOpretteKlasser item 0 "Ja"
  bool pupilCreation = true;  // RadioGroupOpretteNavne item 0 "Ja"
};

// The tutor's program file ("Tasto.Exe" on Windows, "Tasto" here).
QString tutorProgramName();

// The first text of a path edit: the folder list's folder, then `subfolder` and a separator.
QString defaultPath(const QString& folder, const QString& subfolder);

class StorageSetup {
 public:
  // `workingFolder` is the folder Setup was started in; it is the tutor's program folder.
  StorageSetup(const QString& workingFolder, Prompter& prompter);

  // With a trailing separator (a root keeps its single one).
  const QString& programFolder() const { return programFolder_; }

  // Ends the program after its message when the tutor is not in the program folder.
  void checkTutorPresent() const;

  // The save of `BtGem`. Ends the program (fd::ProgramEnd) after a message on a rejected pair
  // of paths, the installation folder or a folder that cannot be made, and silently when the
  // user did not want a missing folder made. Returns after the saved message.
  void save(const SetupChoice& choice);

  // "Hjælp": two messages.
  void showHelp() const;

 private:
  // Asks before making a missing folder; false when the user said no.
  bool ensureFolder(const QString& path);

  QString programFolder_;
  Prompter& prompter_;
};

// The two drive boxes share the index of the drive shown last. Choosing the first drive while
// it has no readable medium puts the box back to that drive.
class DriveChoice {
 public:
  explicit DriveChoice(int startIndex = 0) : last_(startIndex) {}

  // The index the box shows after the choice.
  int choose(int index, bool firstDriveReadable);
  int lastIndex() const { return last_; }

 private:
  int last_;
};

}  // namespace fd::setup
