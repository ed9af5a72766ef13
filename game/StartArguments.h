// What the game checks when it starts: its installation, the five arguments the tutor gives it
// (caption, sound, pupil, class, configuration file) and the top-20 root of the configuration.
#pragma once

#include <QString>
#include <QStringList>

#include "game/GameRules.h"

namespace fd {
class Prompter;
}

namespace fd::game {

inline constexpr char kDefaultConfigName[] = "Tasto.ini";

struct StartData {
  QString captionText;
  bool soundOn = false;
  SoundKind soundKind = SoundKind::Beep;
  QString pupilName;
  QString className;
  QString configFileName;  // as given, or the default
};

// The file of the program `name` in `folder`, with this platform's suffix.
QString programFileName(const QString& name);

// A class name that can safely become part of a folder path: one to five characters, not only
// spaces, and none of the characters the sign-in refuses in a class (among them the separators
// and "."), no control characters and nothing Windows-1252 cannot hold.
bool isValidClassName(const QString& className);

// The start checks in their order. `arguments` are the command-line arguments without the
// program's own name; `programFolder` (ending with a separator) is the folder the game runs in.
// Every failure shows its message and ends the program (endProgram()).
StartData checkStart(const QStringList& arguments, const QString& programFolder,
                     Prompter& prompter);

// The configuration file named at start, read for its top-20 root: returns the class's top-20
// folder (ending with a separator). A file that cannot be read, or a HIGHSCORE= line that is
// no usable root, ends the program with a message naming the file; a root without
// "Tumle20.dat" gets three messages and ends it. The class list is read too: one that cannot
// be opened ends the program with the message the end of a game would give, a damaged one is
// reported and the game goes on.
QString classTop20Folder(const StartData& start, const QString& programFolder, Prompter& prompter);

}  // namespace fd::game
