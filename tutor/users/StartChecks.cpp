/*
 * Runs the tutor's start-up checks against the session's configuration and folders, reporting
 * through the Prompter. With a configuration file it reads it and checks both root lines, then
 * fills the class list. It makes the emergency class when there are no classes and pupils may not
 * create them. It then checks the statistics folder, the tutor's top-20 list and the other game
 * lists; each check offers to create what is missing or ends the program. The order matters,
 * because each later check reads folders that the session holds only after the earlier steps. The
 * search for files of an older version always runs, configuration or not.
 */
#include "tutor/users/StartChecks.h"

#include <QDir>
#include <QFileInfo>

#include "common/config/StorageTree.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"
#include "tutor/users/TutorSession.h"

namespace fd {
namespace {

const QString kTitle = QString::fromLatin1(kProgramTitle);
const QString kSuggestion = QStringLiteral(" Forslag ");
const QString kNoNetwork = QStringLiteral("           ...er der måske ingen netværksforbindelse.");

QString checkSettingsText(const TutorSession& session) {
  return QStringLiteral("Check indstillingerne i filen %1").arg(session.configFileName());
}

// A configuration that cannot be read, or whose roots cannot be storage roots, ends the program
// before anything is made or written: an empty root would be the root of the file system.
void readUsableConfig(TutorSession& session, Prompter& prompter) {
  QString problem;
  if (session.readConfig(&problem)) {
    // The statistics line is tested first, and the loop stops at the first problem. When both
    // roots are bad, only the statistics problem is shown.
    for (const RootLine line : {RootLine::Statistics, RootLine::Top20}) {
      problem = rootProblem(session.config(), line, session.configPath());
      if (!problem.isEmpty()) {
        break;
      }
    }
  }
  // An empty problem means the file was read and both roots are usable.
  if (problem.isEmpty()) {
    return;
  }
  prompter.message(problem + u'\n' + QString::fromUtf16(kConfigAdvice),
                   QStringLiteral(" Fejl i indstillingerne "), PromptIcon::Critical);
  endProgram(1);
}

// Yes is the default button. Any other answer counts as a refusal.
bool askYes(Prompter& prompter, const QString& text, const QString& caption) {
  return prompter.question(text, caption, {PromptButton::Yes, PromptButton::No},
                           PromptButton::Yes) == PromptButton::Yes;
}

// No class folders, and pupils may not make one: the emergency class "XXX" is made instead.
void makeEmergencyClass(TutorSession& session, Prompter& prompter) {
  prompter.message(
      QStringLiteral("Der findes ingen mapper til statistikkerne eller til highscorelisterne.\n"
                     "Administratoren har bestemt, at du ikke selv må oprette mapper.\n"
                     "                       Dette kan ændres via TastoTools.\n"
                     "                       Som nødløsning laves nu mapperne XXX"),
      kTitle, PromptIcon::Information);
  const QString xxx = QString::fromLatin1(kEmergencyClass);
  session.setClassFolders(xxx);
  // A failure here is met by the reachability checks that follow.
  createClassFolders(session.statisticsRoot(), session.top20Root(), xxx, session.programFolder());
  session.setClassFolders(xxx);
  // Filled again after the folders are made, so that the class list can hold "XXX".
  session.fillClasses();
}

void checkStatisticsFolder(TutorSession& session, Prompter& prompter) {
  const QString folder = session.statisticsFolder();
  // Only a folder counts; a file with that path does not.
  if (QFileInfo(folder).isDir()) {
    return;
  }
  prompter.message(QStringLiteral("Der er ingen adgang til mappen %1").arg(folder),
                   QStringLiteral(" Fejl: Ingen adgang til statistikkerne "), PromptIcon::Warning);
  prompter.message(checkSettingsText(session), kSuggestion, PromptIcon::Information);
  prompter.message(kNoNetwork, QStringLiteral(" Hvis statistikkerne gemmes på serveren ... "),
                   PromptIcon::Information);
  if (!askYes(prompter, QStringLiteral(" Skal mappen forsøges oprettet? "),
              QStringLiteral(" Mappen ikke fundet "))) {
    endProgram();
  }
  createFolderPath(folder, prompter);
  // The emergency class may only now have come into being.
  session.fillClasses();
}

void checkTop20Tree(TutorSession& session, Prompter& prompter) {
  const QString folder = session.top20Folder();
  const QString listName = kTutorListName.toString();
  // The tutor's list, found in any letter case, is taken as proof that the whole tree can be
  // reached. When it is missing, the folder is made and the list templates are copied from the
  // program folder.
  if (fileExistsAnyCase(folder, listName)) {
    return;
  }
  // The message names the list as the school's documentation does.
  const QString shownName = QStringLiteral("Top20.Dat");
  prompter.message(QStringLiteral("Der er ingen adgang til filen %1").arg(folder + shownName),
                   QStringLiteral(" Fejl: Ingen adgang til Highscorelisterne "),
                   PromptIcon::Warning);
  prompter.message(checkSettingsText(session), kSuggestion, PromptIcon::Information);
  prompter.message(kNoNetwork, QStringLiteral(" Hvis %1 findes på serveren ... ").arg(shownName),
                   PromptIcon::Information);
  if (!askYes(prompter, QStringLiteral(" Skal Highscorelisterne forsøges oprettet? "),
              QStringLiteral(" Highscorefilerne blev ikke fundet "))) {
    endProgram();
  }
  createFolderPath(folder, prompter);
  copyListTemplates(session.programFolder(), folder);
}

void checkOtherLists(TutorSession& session, Prompter& prompter) {
  const QString folder = session.top20Folder();
  for (const QStringView listName : kTop20ListNames) {
    // The tutor's list was handled by checkTop20Tree. Every other list that exists in any case is
    // skipped.
    if (listName == kTutorListName || fileExistsAnyCase(folder, listName.toString())) {
      continue;
    }
    const QString path = folder + listName.toString();
    // The list of the newest game may be missing after an update; it starts empty.
    if (listName == u"Bane20-3.dat") {
      createEmptyListFile(path);
      continue;
    }
    // Any other missing list shows four messages and ends the program, so only the first missing
    // list is reported.
    prompter.message(QStringLiteral("Der er ingen adgang til filen %1").arg(path),
                     QStringLiteral(" Fejl: Ingen adgang til Highscore "), PromptIcon::Warning);
    prompter.message(checkSettingsText(session), kSuggestion, PromptIcon::Information);
    prompter.message(kNoNetwork, QStringLiteral(" Hvis %1 findes på serveren ... ").arg(path),
                     PromptIcon::Information);
    prompter.message(
        QStringLiteral(
            "      ...så skal du afvikle SETUP.EXE, som findes i installationskataloget\n"
            "                                - typisk C:\\Programmer\\Tasto"),
        QStringLiteral(" Har du netop opdateret programmet til en nyere version? "),
        PromptIcon::Warning);
    endProgram(1);
  }
}

void reportOldVersionFiles(const TutorSession& session, Prompter& prompter) {
  // Before the first configuration there is no root; the program folder is searched instead
  // of a whole drive.
  const QString root = session.statisticsRoot();
  const QString folder = root.isEmpty() ? session.programFolder() : root;
  // Only names holding "£" trigger the message, and it is shown at most once however many match.
  const QStringList found = oldVersionEntries(folder);
  for (const QString& name : found) {
    if (name.contains(u'£')) {
      prompter.message(QStringLiteral("Administratoren bør afvikle programmet TastoTools.exe\n"
                                      "Der er FJL-filer placeret i ") +
                           root,
                       QStringLiteral(" Opdateret fra tidligere version? "),
                       PromptIcon::Information);
      return;
    }
  }
}

}  // namespace

QStringList oldVersionEntries(const QString& folder) {
  QStringList out;
  // Hidden entries and folders are included, but only directly in the folder; subfolders are not
  // searched.
  const QStringList entries =
      QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    // The suffix is matched in any case, so "a.FJL" counts.
    if (entry.endsWith(QStringLiteral(".fjl"), Qt::CaseInsensitive)) {
      out.append(entry);
    }
  }
  return out;
}

void runStartChecks(TutorSession& session, Prompter& prompter) {
  // Without a configuration file, as on the first run, only the search for old files runs.
  if (session.configFileExists()) {
    readUsableConfig(session, prompter);
    session.fillClasses();
    // When pupils may create classes, an empty class list is left as it is.
    if (session.classes().isEmpty() && !session.classCreationAllowed()) {
      makeEmergencyClass(session, prompter);
    }
    checkStatisticsFolder(session, prompter);
    checkTop20Tree(session, prompter);
    checkOtherLists(session, prompter);
  }
  reportOldVersionFiles(session, prompter);
}

}  // namespace fd
