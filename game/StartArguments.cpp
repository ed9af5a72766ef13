#include "game/StartArguments.h"

#include <QDir>
#include <QFileInfo>

#include "common/config/StorageTree.h"
#include "common/config/TastoConfig.h"
#include "common/fs/FileLookup.h"
#include "common/prompts/Prompter.h"
#include "common/text/Cp1252.h"
#include "common/top20/Top20File.h"
#include "common/top20/Top20Templates.h"
#include "game/GameTexts.h"

namespace fd::game {
namespace {

constexpr int kArgumentCount = 5;
constexpr int kClassNameMaxLength = 5;

// The characters the sign-in refuses in a class name.
constexpr char16_t kClassForbidden[] = u".,:\\/£{[]}§€%\"?*<>";

QString abortTitle() {
  return QString::fromLatin1(kAbortTitle);
}

[[noreturn]] void abortStart(Prompter& prompter, const QString& text) {
  prompter.message(text, abortTitle());
  endProgram(1);
}

// The configuration file: relative names are looked up in the program folder, the file name in
// any letter case (the tutor writes "TASTO.INI", the default name is "Tasto.ini").
QString configPath(const QString& fileName, const QString& programFolder) {
  const QFileInfo given(QDir::isAbsolutePath(fileName) ? fileName : programFolder + fileName);
  return resolveEntry(QDir::toNativeSeparators(given.path()) + QDir::separator(), given.fileName());
}

// The class list is read before the game, so a pupil does not play a whole game for a list
// that cannot take the result. One that cannot be opened ends the game, as it would at the end;
// a damaged one is said, and the game may still be played.
void checkClassList(const QString& folder, Prompter& prompter) {
  const Top20ReadOutcome read = readList(folder + kGameListName.toString());
  if (read.status == Top20FileStatus::Missing) {
    prompter.message(missingListMessage(folder, kGameListName.toString()),
                     QString::fromLatin1(kMissingListTitle));
    endProgram(1);
  }
  if (read.status == Top20FileStatus::Malformed) {
    prompter.message(QStringLiteral("Klassens liste %1 er beskadiget og kan ikke læses.\n"
                                    "Du kan godt spille, men dit resultat kan ikke komme på "
                                    "listen.")
                         .arg(read.path),
                     QStringLiteral(" Fejl "), PromptIcon::Warning);
  }
}

}  // namespace

QString programFileName(const QString& name) {
#ifdef Q_OS_WIN
  return name + QStringLiteral(".exe");
#else
  return name;
#endif
}

bool isValidClassName(const QString& className) {
  if (className.isEmpty() || className.size() > kClassNameMaxLength ||
      className.count(u' ') == className.size() || !isCp1252(className)) {
    return false;
  }
  for (const QChar c : className) {
    if (c.category() == QChar::Other_Control || QStringView(kClassForbidden).contains(c)) {
      return false;
    }
  }
  return true;
}

StartData checkStart(const QStringList& arguments, const QString& programFolder,
                     Prompter& prompter) {
  if (!fileExistsAnyCase(programFolder, programFileName(QStringLiteral("Tasto")))) {
    abortStart(prompter, QStringLiteral(" Fingerdans ikke installeret  \n\r\n\r                    "
                                        "Læs %1")
                             .arg(QStringLiteral("ReadTumle.txt")));
  }
  if (arguments.size() < kArgumentCount) {
    abortStart(prompter, QStringLiteral("Programmet ikke startet korrekt...."));
  }
  const QString& sound = arguments.at(1);
  if (sound != u"0" && sound != u"1" && sound != u"2") {
    abortStart(prompter, QStringLiteral("Programmet ikke startet på korrekt vis...."));
  }
  // The class becomes part of a folder path: a name that could leave the class folder is no
  // start from the tutor.
  if (!isValidClassName(arguments.at(3))) {
    abortStart(prompter, QStringLiteral("Programmet ikke startet korrekt...."));
  }

  StartData start;
  start.captionText = arguments.at(0);
  start.soundOn = sound != u"0";
  start.soundKind = sound == u"2" ? SoundKind::Wave : SoundKind::Beep;
  start.pupilName = arguments.at(2);
  start.className = arguments.at(3);
  start.configFileName = arguments.size() == kArgumentCount
                             ? arguments.at(4)
                             : QString::fromLatin1(kDefaultConfigName);
  // Only a file that is not there is missing; what else is in its place is reported when the
  // file is read.
  const QFileInfo config(configPath(start.configFileName, programFolder));
  if (!config.exists() && !config.isSymLink()) {
    abortStart(prompter, QStringLiteral("Filen %1 mangler").arg(start.configFileName));
  }
  return start;
}

QString classTop20Folder(const StartData& start, const QString& programFolder, Prompter& prompter) {
  const QString path = configPath(start.configFileName, programFolder);
  QString problem;
  const std::optional<TastoConfig> config = readConfig(path, &problem);
  if (config) {
    problem = rootProblem(*config, RootLine::Top20, path);
  }
  if (!problem.isEmpty()) {
    abortStart(prompter, problem + u'\n' + QString::fromUtf16(kConfigAdvice));
  }
  const QString root = config->top20Folder();
  const QString list = kGameListName.toString();
  if (root.isEmpty() || !fileExistsAnyCase(root, list)) {
    prompter.message(QStringLiteral("Filen %1%2 mangler").arg(root, list),
                     QStringLiteral(" Fejl "));
    prompter.message(QStringLiteral(" Check indstillingerne i filen %1 ").arg(start.configFileName),
                     QStringLiteral(" Forslag "));
    prompter.message(QStringLiteral(" ...er der måske ingen netværksforbindelse."),
                     QStringLiteral(" Hvis filen %1%2 findes...").arg(root, list));
    endProgram(1);
  }
  const QString folder = classFolder(root, start.className);
  checkClassList(folder, prompter);
  return folder;
}

}  // namespace fd::game
