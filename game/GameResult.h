// The end of a game: the score goes into the class's list "Tumle20.dat" and the pupil is told
// how it went; and the hand-over of a result to the top-20 viewer program "Rangliste".
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "common/top20/Top20Entry.h"
#include "common/top20/Top20File.h"
#include "game/GameRules.h"

namespace fd {
class Prompter;
}

namespace fd::game {

struct ResultMessage {
  QString text;
  bool offerInternet = false;  // the score went into the list: the "&Internet" button appears
};

// The message for an entry's outcome, by found / improved / threshold.
ResultMessage resultMessage(const Top20EntryResult& entry, GameScore score);

// Enters `score` into the list of `top20Folder` and shows the message. A list that cannot be
// opened ends the program (endProgram()) after its message; a damaged list, a failed save or a
// list another program held for the whole lock wait is reported and the game goes on to its
// list window with nothing offered.
ResultMessage enterGameResult(const QString& top20Folder, const QString& pupilName, GameScore score,
                              Prompter& prompter, const Top20FileOptions& options = {});

// The four arguments of the viewer: the pupil's name as given, the points, the program's
// identifier and the caption without leading and trailing spaces (which may leave it empty).
QStringList viewerArguments(const QString& pupilName, qint32 points, const QString& captionText);

// The points of the pupil's entry in `list` (names compared in upper case; the last match
// wins), or std::nullopt when the pupil is not on it.
std::optional<qint32> pupilPoints(const Top20List& list, const QString& pupilName);

// Starts a program detached: program file, arguments, working folder. False when it did not
// start. Tests put a recorder in its place.
using ProgramLauncher = std::function<bool(const QString& program, const QStringList& arguments,
                                           const QString& folder)>;
ProgramLauncher detachedLauncher();

// The hand-over to "Rangliste" in the program folder, from the "&Internet" button and from the
// menu "&Internettets Top20".
class ViewerHandover {
 public:
  ViewerHandover(QString programFolder, QString pupilName, QString captionText, Prompter& prompter,
                 ProgramLauncher launcher = detachedLauncher());

  // The "&Internet" button: this game's score.
  bool startWithScore(GameScore score);
  // The menu: the pupil's stored points in the list at `listPath`, or the message that the
  // pupil must first be on the class's list.
  bool startFromList(const QString& listPath);

 private:
  bool start(qint32 points);

  QString programFolder_;
  QString pupilName_;
  QString captionText_;
  Prompter& prompter_;
  ProgramLauncher launcher_;
};

}  // namespace fd::game
