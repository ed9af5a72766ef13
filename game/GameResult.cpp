/*
 * Turns a game's score into a top-20 entry with a message for the pupil, and hands a score to the
 * separate viewer program. enterGameResult writes the score into the game's list in the class
 * folder through enterScore. It reports each failing status through the Prompter. For an Ok status
 * it builds the text with resultMessage, whose offerInternet flag tells the caller whether to
 * offer the Internet button. ViewerHandover holds the program folder, the pupil's name, the
 * caption, the prompter and a launcher. Both of its entry points end in start(), which checks that
 * "Rangliste" exists and then calls the launcher with viewerArguments.
 */
#include "game/GameResult.h"

#include <QProcess>

#include <utility>

#include "common/fs/FileLookup.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"
#include "game/GameTexts.h"
#include "game/StartArguments.h"

namespace fd::game {

// The cases are tried in order: an entry that was found and improved, an entry that was found but
// did not improve, then a new score against the threshold. Example: a pupil not yet on the list,
// with threshold 120, gets the DESVÆRRE text for 120 points, because 120 > 120 fails, and gets
// TILLYKKE for 121.
ResultMessage resultMessage(const Top20EntryResult& entry, GameScore score) {
  const QString points = QString::number(score);
  if (entry.found && entry.improved) {
    return {QStringLiteral("                      TILLYKKE\n\r Du har opnået flere points end "
                           "tidligere"),
            true};
  }
  if (entry.found) {
    return {QStringLiteral("                       DESVÆRRE\n\r Du har ikke opnået flere points "
                           "end tidligere\n\r             Du har kun fået ") +
                points + QStringLiteral(" points"),
            false};
  }
  if (score > entry.threshold) {
    return {QStringLiteral("                      TILLYKKE\n\r Du har points nok til at komme på "
                           "listen"),
            true};
  }
  return {QStringLiteral("                                       DESVÆRRE\n\r                Du "
                         "har ikke fået points nok til at komme på listen\n\r Du har kun fået ") +
              points + QStringLiteral(" points - men der kræves minimum ") +
              QString::number(entry.threshold) + QStringLiteral(" points"),
          false};
}

ResultMessage enterGameResult(const QString& top20Folder, const QString& pupilName, GameScore score,
                              Prompter& prompter, const Top20FileOptions& options) {
  const QString listName = kGameListName.toString();
  const Top20FileOutcome outcome =
      enterScore(top20Folder, listName, Top20Variant::Game, pupilName, QString(), score, options);
  // Every status other than Ok leaves through a message before resultMessage is reached, so a list
  // that failed never produces a message that offers the Internet button.
  switch (outcome.status) {
    case Top20FileStatus::Ok:
      break;
    case Top20FileStatus::Missing:
      prompter.message(missingListMessage(top20Folder, listName),
                       QString::fromLatin1(kMissingListTitle));
      endProgram(1);
    case Top20FileStatus::Malformed:
      prompter.message(malformedListMessage(outcome.path), QStringLiteral(" Fejl "),
                       PromptIcon::Warning);
      // A default ResultMessage has empty text and offerInternet false, so the caller offers
      // nothing.
      return {};
    case Top20FileStatus::WriteFailed:
      prompter.message(listWriteFailedMessage(outcome.path), QStringLiteral(" Fejl "),
                       PromptIcon::Warning);
      return {};
    case Top20FileStatus::LockTimedOut:
      prompter.message(listBusyMessage(outcome.path) +
                           QStringLiteral("\nDine points kom ikke på listen denne gang."),
                       QStringLiteral(" Fejl "), PromptIcon::Warning);
      return {};
  }
  // Only an Ok outcome gets here. The message is shown under the game's title and also returned,
  // so the caller can read offerInternet.
  ResultMessage message = resultMessage(outcome.entry, score);
  prompter.message(message.text, gameTitle());
  return message;
}

QStringList viewerArguments(const QString& pupilName, qint32 points, const QString& captionText) {
  // Passed as a list, not through a command text: an empty caption must stay an argument.
  return {pupilName, QString::number(points), gameTitle(), captionText.trimmed()};
}

// The loop does not stop at the first match. For example, entries "ole" with 50 points and "OLE"
// with 80 points give 80 for the pupil "Ole".
std::optional<qint32> pupilPoints(const Top20List& list, const QString& pupilName) {
  const QString wanted = top20UpperCase(pupilName);
  std::optional<qint32> points;
  for (const Top20Record& entry : list.entries) {
    if (top20UpperCase(entry.name) == wanted) {
      points = entry.points;
    }
  }
  return points;
}

// startDetached starts the program without waiting for it, and its bool result becomes the
// launcher's answer.
ProgramLauncher detachedLauncher() {
  return [](const QString& program, const QStringList& arguments, const QString& folder) {
    return QProcess::startDetached(program, arguments, folder);
  };
}

// The prompter is held by reference, so it must outlive the handover; the other values are moved
// in.
ViewerHandover::ViewerHandover(QString programFolder, QString pupilName, QString captionText,
                               Prompter& prompter, ProgramLauncher launcher)
    : programFolder_(std::move(programFolder)),
      pupilName_(std::move(pupilName)),
      captionText_(std::move(captionText)),
      prompter_(prompter),
      launcher_(std::move(launcher)) {}

// No list is read here: the score from the game that just ended goes straight to start().
bool ViewerHandover::startWithScore(GameScore score) {
  return start(score);
}

bool ViewerHandover::startFromList(const QString& listPath) {
  const Top20ReadOutcome read = readList(listPath);
  // A list that could not be read is treated like a list without the pupil: the same message is
  // shown and nothing is launched.
  const std::optional<qint32> points =
      read.status == Top20FileStatus::Ok ? pupilPoints(read.list, pupilName_) : std::nullopt;
  if (!points) {
    prompter_.message(QStringLiteral("Du er ikke på den lokale Top 20 - og kan derfor ikke blive "
                                     "registreret på Internettet."),
                      QStringLiteral(" Du skal først på din klasses Top20-liste "));
    return false;
  }
  return start(*points);
}

bool ViewerHandover::start(qint32 points) {
  // The existence check and the launch use the same folder and name. resolveEntry's result is the
  // path that is started, and it is also the path named if the start fails.
  const QString name = programFileName(QStringLiteral("Rangliste"));
  if (!fileExistsAnyCase(programFolder_, name)) {
    prompter_.message(QStringLiteral("Programmet %1 findes ikke i mappen %2\n"
                                     "Top20-listen på Internettet kan ikke vises.")
                          .arg(name, programFolder_),
                      QStringLiteral(" Rangliste mangler "), PromptIcon::Information);
    return false;
  }
  const QString program = resolveEntry(programFolder_, name);
  // The program folder is also given as the working folder of the started program.
  if (!launcher_(program, viewerArguments(pupilName_, points, captionText_), programFolder_)) {
    prompter_.message(QStringLiteral("Programmet %1 kunne ikke startes.").arg(program),
                      QStringLiteral(" Rangliste kunne ikke startes "), PromptIcon::Information);
    return false;
  }
  return true;
}

}  // namespace fd::game
