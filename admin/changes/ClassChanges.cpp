/*
 * Carries out the administrator's changes to pupils and classes: deleting a pupil or a whole
 * class, moving a pupil or a whole class, renaming either, and moving pupil files that lie loose
 * in the statistics root into their class folders. Each public function first checks its input and
 * asks the user through the prompter. It stops when a pupil concerned is locked. All file work
 * then goes through one ChangeJournal: copies are made and verified before any source is moved to
 * the trash. Any failure rolls the journal back and reports through the prompter. A pupil's files
 * are named name + marker + class + ".fjl", and the "£" file tells that a pupil is there.
 */
#include "admin/changes/ClassChanges.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

#include "admin/AdminTexts.h"
#include "admin/changes/ChangeJournal.h"
#include "admin/users/NameChecks.h"
#include "common/config/StorageTree.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/PupilLock.h"
#include "common/top20/Top20Templates.h"

namespace fd::admin {
namespace {

const QString kTitle = QString::fromUtf16(kAdminTitle);
const QString kErrorTitle = QString::fromUtf16(kErrorCaption);
// filesWithSuffix takes the suffix without a dot. File names this code builds from a marker and a
// class end in kNewExtension, whatever the case of the source's extension.
const QString kSuffix = QStringLiteral("fjl");
const QString kNewExtension = QStringLiteral(".Fjl");

// The order in which every change handles a pupil's files.
constexpr std::array<char16_t, 6> kAllMarkers = {u'$', u'#', u'&', u'£', u'@', u'§'};
// The repair leaves the exam results ("§") where they are.
constexpr std::array<char16_t, 5> kRepairMarkers = {u'$', u'#', u'&', u'£', u'@'};
constexpr char16_t kListedMarker = u'£';

const QString kClassNotCreated =
    QStringLiteral("Klassen kunne ikke oprettes - check om du har tilstrækkelige rettigheder");
const QString kNameTaken = QStringLiteral("Dette navn findes også i forvejen...");
const QString kRenameFailed =
    QStringLiteral("Der er sket en fejl under omdøbning af brugernavnet...");
const QString kStatisticsFault = QStringLiteral("Der er en fejl i statistikkerne...");

// Defaults to the application title and an information icon; it only shows the text and returns
// nothing.
void tell(const ChangeContext& context, const QString& text, const QString& caption = kTitle,
          PromptIcon icon = PromptIcon::Information) {
  context.prompter.message(text, caption, icon);
}

// Only the Yes button counts; any other answer, including closing the dialog, reads as no.
bool askYes(const ChangeContext& context, const QString& text, const QString& caption,
            PromptButton defaultButton = PromptButton::Yes,
            PromptIcon icon = PromptIcon::Question) {
  return context.prompter.question(text, caption, {PromptButton::Yes, PromptButton::No},
                                   defaultButton, icon) == PromptButton::Yes;
}

QString tooLongNameText() {
  return QStringLiteral("Brugernavnet må højst være på ") + QString::number(kPupilNameMaxLength) +
         QStringLiteral(" karakterer...");
}

QString notFoundText(const QString& name, const QString& className) {
  return QStringLiteral("Brugeren blev ikke fundet...           \r\nNavn: ") + name +
         QStringLiteral("\r\n") + QStringLiteral("Klasse: ") + className;
}

// One of a pupil's files as it lies in a folder: `rest` is the file name after the pupil name
// (marker, class part, extension).
struct PupilSource {
  QString name;
  QChar marker;
  QString classPart;
  QString path;
  QString rest;
};

// The loop stops four characters before the end, so the ".fjl" part never yields a marker.
// Example: "Ann$7a.fjl" (10 characters) finds '$' at 3, giving name "Ann", class part mid(4,
// 10-3-5 = 2) = "7a" and rest "$7a.fjl". path is folder + fileName, so folder must end with a
// separator. A name without any marker gives nullopt.
std::optional<PupilSource> parsePupilFile(const QString& folder, const QString& fileName) {
  if (!fileName.endsWith(u".fjl", Qt::CaseInsensitive)) {
    return std::nullopt;
  }
  // Names and classes cannot hold a marker, so the first one splits the name.
  for (qsizetype i = 0; i < fileName.size() - 4; ++i) {
    if (std::find(kAllMarkers.begin(), kAllMarkers.end(), fileName[i].unicode()) !=
        kAllMarkers.end()) {
      return PupilSource{fileName.left(i), fileName[i],
                         fileName.mid(i + 1, fileName.size() - i - 5), folder + fileName,
                         fileName.mid(i)};
    }
  }
  return std::nullopt;
}

// The pupil files of a folder that belong to `className`, in name order.
QList<PupilSource> pupilFilesOfClass(const QString& folder, const QString& className) {
  QList<PupilSource> out;
  // A file whose class part differs, ignoring case, is left out, and so is a file without a
  // marker.
  for (const QString& fileName : filesWithSuffix(folder, kSuffix)) {
    const std::optional<PupilSource> source = parsePupilFile(folder, fileName);
    if (source && source->classPart.compare(className, Qt::CaseInsensitive) == 0) {
      out.append(*source);
    }
  }
  return out;
}

// One pupil's existing files in the order of `markers`.
template <std::size_t N>
QList<PupilSource> pupilFiles(const QString& folder, const QString& name, const QString& className,
                              const std::array<char16_t, N>& markers) {
  // Markers whose file is missing are skipped, so a pupil can have fewer than N entries. rest is
  // cut from the name of the resolved path after name.size() characters, so the marker, class part
  // and extension keep the case they have on disk.
  QList<PupilSource> out;
  for (const char16_t marker : markers) {
    const QString fileName = name + QChar(marker) + className + kNewExtension;
    if (fileExistsAnyCase(folder, fileName)) {
      const QString path = resolveEntry(folder, fileName);
      out.append(
          {name, QChar(marker), className, path, QFileInfo(path).fileName().mid(name.size())});
    }
  }
  return out;
}

// A pupil is there when its "£" file is.
bool holdsPupil(const QString& folder, const QString& name, const QString& className) {
  return fileExistsAnyCase(folder, name + QChar(kListedMarker) + className + kNewExtension);
}

// Returns true, after a warning, when the pupil is locked; each caller then stops with no file
// touched.
bool refuseLockedPupil(const ChangeContext& context, const QString& folder, const QString& name,
                       const QString& className) {
  if (!isPupilLocked(folder, name, className)) {
    return false;
  }
  tell(context,
       name + QStringLiteral(" i klasse ") + className +
           QStringLiteral(" er logget på Fingerdans lige nu og bliver ikke ændret. Prøv igen, "
                          "når eleven er logget af."),
       kTitle, PromptIcon::Warning);
  return true;
}

// A whole class is changed only while none of its pupils is signed in.
bool refuseLockedClass(const ChangeContext& context, const QString& folder,
                       const QString& className) {
  // Each name is collected once, ignoring case: a pupil has several files, and without the check
  // each file would repeat the lock test and the name in the message.
  QStringList locked;
  for (const PupilSource& source : pupilFilesOfClass(folder, className)) {
    if (!locked.contains(source.name, Qt::CaseInsensitive) &&
        isPupilLocked(folder, source.name, source.classPart)) {
      locked.append(source.name);
    }
  }
  if (locked.isEmpty()) {
    return false;
  }
  tell(context,
       QStringLiteral("Disse elever i klasse ") + className +
           QStringLiteral(" er logget på Fingerdans lige nu: ") +
           locked.join(QStringLiteral(", ")) +
           QStringLiteral(".\r\nKlassen bliver ikke ændret. Prøv igen, når de er logget af."),
       kTitle, PromptIcon::Warning);
  return true;
}

// Copies the files under their new names, checks the copies and moves the sources into the
// trash: afterwards the pupil is whole in the target, or (false) whole where it was.
bool copyThenRemove(ChangeJournal& journal, const QList<PupilSource>& sources,
                    const QList<QString>& targets) {
  // targets must match sources in length and order. Copies never overwrite, so an existing target
  // makes the step fail instead of replacing another pupil's file. Every copy is verified before
  // the first source moves, so a short copy leaves all sources in place. Empty sources give true
  // with nothing done.
  for (qsizetype i = 0; i < sources.size(); ++i) {
    if (!journal.copy(sources[i].path, targets[i], false)) {
      return false;
    }
  }
  if (!journal.verifyCopies()) {
    return false;
  }
  for (const PupilSource& source : sources) {
    if (!journal.moveToTrash(source.path)) {
      return false;
    }
  }
  return true;
}

// The same files under another name and, when given, another class part.
QList<QString> targetPaths(const QList<PupilSource>& sources, const QString& folder,
                           const QString& newName, const std::optional<QString>& newClass) {
  // Without newClass the tail of the source name is kept as it lies. Example: "Ann$7a.fjl" renamed
  // to "Bo" in folder "X/" gives "X/Bo$7a.fjl"; with newClass "8b" it gives "X/Bo$8b.Fjl".
  QList<QString> out;
  for (const PupilSource& source : sources) {
    out.append(folder + newName +
               (newClass ? source.marker + *newClass + kNewExtension : source.rest));
  }
  return out;
}

// The repair takes names as an older version stored them: spaces at their ends are allowed there,
// every other rule applies.
QString endsFilled(QString text) {
  // Only the first and the last character are replaced. So " Ann " is checked as "xAnnx", while
  // spaces inside the name stay for the checks.
  if (text.startsWith(u' ')) {
    text[0] = u'x';
  }
  if (text.endsWith(u' ')) {
    text[text.size() - 1] = u'x';
  }
  return text;
}

bool checkNamesAllowingEndSpaces(const ChangeContext& context, const QString& name,
                                 const QString& className) {
  // A name that holds two spaces in a row is checked as typed, so filling its ends cannot mask
  // that pair. For example "Ann  " is judged as it is, not as "Ann x". The class name is checked
  // only when the pupil name passed, so at most one message shows.
  std::optional<QString> problem = name.contains(QStringLiteral("  "))
                                       ? pupilNameProblem(name)
                                       : pupilNameProblem(endsFilled(name));
  if (!problem) {
    problem = classNameProblem(endsFilled(className));
  }
  if (problem) {
    tell(context, *problem, kErrorTitle, PromptIcon::Critical);
    return false;
  }
  return true;
}

enum class NameRules { All, AllowEndSpaces };

// The name clash when a pupil moves into a class that holds its name: a new name, or
// std::nullopt when the pupil stays.
std::optional<QString> newNameForClash(const ChangeContext& context, const QString& name,
                                       const QString& currentClass, const QString& targetClass,
                                       const QString& targetFolder, const QString& inputCaption,
                                       NameRules rules) {
  // Each stop returns nullopt. A refused question or a cancelled input stops without a further
  // message, while a name that is too long or already taken is reported first.
  if (!askYes(context,
              name + QStringLiteral(" findes allerede i klasse: ") + targetClass +
                  QStringLiteral(". Giv et nyt navn?"),
              QStringLiteral(" Skal statistikkerne omdøbes - og flyttes? "))) {
    return std::nullopt;
  }
  const std::optional<QString> newName = context.prompter.input(
      inputCaption,
      QStringLiteral("Nuværende navn: ") + name + QStringLiteral("  og  Klasse: ") + currentClass,
      QString());
  if (!newName) {
    return std::nullopt;
  }
  if (newName->size() > kPupilNameMaxLength) {
    tell(context, tooLongNameText());
    return std::nullopt;
  }
  // checkNames gets the prompter and reports problems itself; the local check reports through
  // tell.
  const bool namesPass = rules == NameRules::All
                             ? checkNames(*newName, targetClass, context.prompter)
                             : checkNamesAllowingEndSpaces(context, *newName, targetClass);
  if (!namesPass) {
    return std::nullopt;
  }
  // The new name must be free in the target too, judged by its "£" file.
  if (holdsPupil(targetFolder, *newName, targetClass)) {
    tell(context, kNameTaken);
    return std::nullopt;
  }
  return newName;
}

// programFolder is joined with no separator, so it must end with one: "P/" gives "P/Backup".
QString backupRoot(const ChangeContext& context) {
  return context.programFolder + QStringLiteral("Backup");
}

QString backupLabel(const ChangeContext& context, const QString& className) {
  return QStringLiteral("Backup-katalog = ") + backupRoot(context) + PathStyle::native().separator +
         className;
}

const QString kBackupFolderError = QStringLiteral(
    "Backup-katalog kunne ikke oprettes - check om du har tilstrækkelige rettigheder");

// The backup folder of a class, made when missing.
std::optional<QString> makeBackupFolder(const ChangeContext& context, ChangeJournal& journal,
                                        const QString& className) {
  // The root is made first because makeFolder handles one level only. Both steps are journaled, so
  // a rollback removes only the folders this change made.
  const QString root = withTrailingSeparator(backupRoot(context));
  const QString folder = withTrailingSeparator(resolveEntry(root, className));
  if (!journal.makeFolder(root) || !journal.makeFolder(folder)) {
    return std::nullopt;
  }
  return folder;
}

// Everything of a class folder but locks and trash, subfolders included; links are not followed.
bool copyTree(ChangeJournal& journal, const QString& from, const QString& to) {
  // from and to must end with a separator, since file sources are built as from + name. Files are
  // copied with overwrite, so an older backup is replaced. Any failure stops the whole copy, and
  // the caller rolls the journal back.
  const QFileInfoList entries = QDir(from).entryInfoList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& entry : entries) {
    const QString name = listedName(entry.fileName());
    if (entry.isSymLink() || isBookkeepingEntry(name)) {
      continue;
    }
    const QString target = resolveEntry(to, name);
    if (entry.isDir()) {
      if (!journal.makeFolder(target) || !copyTree(journal, withTrailingSeparator(entry.filePath()),
                                                   withTrailingSeparator(target))) {
        return false;
      }
    } else if (!journal.copy(from + name, target, true)) {
      return false;
    }
  }
  return true;
}

// True when a folder holds nothing but `leaving` and bookkeeping, so the folder itself can go.
bool holdsOnly(const QString& folder, const QStringList& leaving) {
  // Hidden and system entries count too, so a hidden file keeps the folder. An empty folder gives
  // true.
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (!isBookkeepingEntry(listedName(entry)) && !leaving.contains(listedName(entry))) {
      return false;
    }
  }
  return true;
}

}  // namespace

QString MisplacedPupil::line() const {
  return name + QStringLiteral(" ---> ") + className;
}

// backupFolder is cleared first, so it holds a label only on Done with a backup. A pupil without
// files still ends Done, with nothing moved.
ChangeResult deletePupil(const ChangeContext& context, const QString& className,
                         const QString& name, bool backup, bool warn, QString* backupFolder) {
  if (backupFolder) {
    backupFolder->clear();
  }
  if (name.isEmpty()) {
    tell(context, QStringLiteral("Du skal først markere den bruger, som skal slettes"));
    return ChangeResult::Stopped;
  }
  const QString folder = classFolder(context.roots.statisticsFolder, className);
  if (refuseLockedPupil(context, folder, name, className)) {
    return ChangeResult::Stopped;
  }
  if (warn && !askYes(context,
                      QStringLiteral("Er du sikker på, at du vil slette? \n\rNavn: ") + name +
                          QStringLiteral("\n\r") + QStringLiteral("Klasse: ") + className,
                      QStringLiteral("Slet alle data?"), PromptButton::No, PromptIcon::Critical)) {
    return ChangeResult::Stopped;
  }

  ChangeJournal journal(context.files);
  // With warn the user sees a general message; without it, the journal's own sentence naming the
  // file.
  const auto fail = [&](const QString& error) {
    journal.rollBack();
    if (warn) {
      tell(context,
           QStringLiteral(
               "Der skete en fejl under sletningen af statistikken - brug Windows Stifinder"),
           kTitle, PromptIcon::Critical);
    } else {
      tell(context, error, kErrorTitle, PromptIcon::Critical);
    }
    return ChangeResult::Failed;
  };
  const QList<PupilSource> sources = pupilFiles(folder, name, className, kAllMarkers);
  if (backup) {
    const std::optional<QString> target = makeBackupFolder(context, journal, className);
    if (!target) {
      return fail(kBackupFolderError);
    }
    // An older backup of the same files, in any letter case, is replaced.
    for (const PupilSource& source : sources) {
      if (!journal.copy(source.path, resolveEntry(*target, QFileInfo(source.path).fileName()),
                        true)) {
        return fail(journal.error());
      }
    }
    if (!journal.verifyCopies()) {
      return fail(journal.error());
    }
  }
  // Sources are trashed only after the backup is verified. They are gone for good only when finish
  // empties the trash.
  for (const PupilSource& source : sources) {
    if (!journal.moveToTrash(source.path)) {
      return fail(journal.error());
    }
  }
  journal.finish();
  if (backup && backupFolder) {
    *backupFolder = backupLabel(context, className);
  }
  return ChangeResult::Done;
}

// Unlike deletePupil, this always asks for confirmation.
ChangeResult deleteClass(const ChangeContext& context, const QString& className, bool backup,
                         QString* backupFolder) {
  if (backupFolder) {
    backupFolder->clear();
  }
  const QString statistics = classFolder(context.roots.statisticsFolder, className);
  const QString top20 = classFolder(context.roots.top20Folder, className);
  if (refuseLockedClass(context, statistics, className)) {
    return ChangeResult::Stopped;
  }
  if (!askYes(context,
              QStringLiteral("Er du sikker på, at du vil slette HELE KLASSEN? \n\rKlasse: ") +
                  className,
              QStringLiteral("Slet ALLE data for ALLE elever i denne klasse?"), PromptButton::No,
              PromptIcon::Critical)) {
    return ChangeResult::Stopped;
  }

  ChangeJournal journal(context.files);
  const auto fail = [&](const QString& text) {
    journal.rollBack();
    tell(context, text, kErrorTitle, PromptIcon::Critical);
    return ChangeResult::Failed;
  };
  if (backup) {
    const std::optional<QString> target = makeBackupFolder(context, journal, className);
    if (!target) {
      return fail(kBackupFolderError);
    }
    // Nothing is deleted unless every file is in the backup, whole.
    if (!copyTree(journal, statistics, *target) || !journal.verifyCopies()) {
      return fail(QStringLiteral("Sikkerhedskopien af klassen ") + className +
                  QStringLiteral(" kunne ikke laves færdig, så intet er slettet.\r\n") +
                  journal.error());
    }
  }
  // Each tree goes in one rename, so a class is never left half deleted.
  for (const QString& folder : {statistics, top20}) {
    if (QFileInfo(folder).isDir() && !journal.moveToTrash(folder)) {
      return fail(QStringLiteral("Klassen ") + className +
                  QStringLiteral(" kunne ikke slettes, så intet er slettet.\r\n") +
                  journal.error());
    }
  }
  QString error;
  // Erasing the class's thresholds comes after every file step; when it fails, the rollback
  // renames both folders back out of the trash.
  if (!context.thresholds.erase(className, &error)) {
    return fail(error);
  }
  journal.finish();
  if (backup && backupFolder) {
    *backupFolder = backupLabel(context, className);
  }
  return ChangeResult::Done;
}

// The checks run in order: target chosen, pupil chosen, a different class (ignoring case), the
// name rules for the target class, the lock, the confirmation, and that the pupil's "£" file
// exists. Only then can the name clash be asked about.
ChangeResult movePupil(const ChangeContext& context, const QString& fromClass, const QString& name,
                       const QString& toClass, bool warn) {
  if (toClass.isEmpty()) {
    tell(context, QStringLiteral("Marker først den klasse, som brugeren skal flyttes til"));
    return ChangeResult::Stopped;
  }
  if (name.isEmpty()) {
    tell(context, QStringLiteral("Marker først den bruger, som skal flyttes"));
    return ChangeResult::Stopped;
  }
  if (fromClass.compare(toClass, Qt::CaseInsensitive) == 0) {
    tell(context, QStringLiteral("Ingen grund til at flytte over i den samme klasse..."));
    return ChangeResult::Stopped;
  }
  if (!checkNames(name, toClass, context.prompter)) {
    return ChangeResult::Stopped;
  }
  const QString from = classFolder(context.roots.statisticsFolder, fromClass);
  const QString to = classFolder(context.roots.statisticsFolder, toClass);
  if (refuseLockedPupil(context, from, name, fromClass)) {
    return ChangeResult::Stopped;
  }
  if (warn &&
      !askYes(context,
              QStringLiteral("Flytning af ") + name + QStringLiteral(" fra klasse: ") + fromClass +
                  QStringLiteral(" til klasse: ") + toClass + QStringLiteral("?"),
              QStringLiteral("OK at flytte?"))) {
    return ChangeResult::Stopped;
  }
  if (!holdsPupil(from, name, fromClass)) {
    tell(context, notFoundText(name, fromClass));
    return ChangeResult::Stopped;
  }
  QString newName = name;
  // A clash is judged by the "£" file alone. Any other file already in the target makes a
  // non-overwriting copy fail, and the whole move is rolled back.
  const bool clash = holdsPupil(to, name, toClass);
  if (clash) {
    const std::optional<QString> chosen = newNameForClash(
        context, name, fromClass, toClass, to,
        QStringLiteral("Skriv det nye brugernavn - og flyt til ") + toClass, NameRules::All);
    if (!chosen) {
      return ChangeResult::Stopped;
    }
    newName = *chosen;
  }

  ChangeJournal journal(context.files);
  // The files are read under the old name, while targetPaths writes them under newName with the
  // target class part.
  const QList<PupilSource> sources = pupilFiles(from, name, fromClass, kAllMarkers);
  if (!copyThenRemove(journal, sources, targetPaths(sources, to, newName, toClass))) {
    journal.rollBack();
    tell(context,
         clash ? kRenameFailed : QStringLiteral("Der er sket en fejl under flytningen af brugeren"),
         kTitle, PromptIcon::Critical);
    return ChangeResult::Failed;
  }
  journal.finish();
  return ChangeResult::Done;
}

ClassMove moveClass(const ChangeContext& context, const QString& fromClass,
                    const QString& toClass) {
  ClassMove out;
  if (toClass.isEmpty()) {
    tell(context, QStringLiteral("Marker først den klasse, som brugerne skal flyttes til"));
    return out;
  }
  if (fromClass == toClass) {
    tell(context, QStringLiteral("Der er ingen grund til at flytte brugerne til samme klasse..."));
    return out;
  }
  const QString from = classFolder(context.roots.statisticsFolder, fromClass);
  const QString to = classFolder(context.roots.statisticsFolder, toClass);
  if (refuseLockedClass(context, from, fromClass)) {
    return out;
  }
  if (!askYes(context,
              QStringLiteral("Flytning af HELE klasse: ") + fromClass +
                  QStringLiteral(" til klasse: ") + toClass + QStringLiteral("?"),
              QStringLiteral("OK at flytte HELE klassen?"))) {
    return out;
  }

  // A pupil moves with all its files or stays with all of them: one file of its name in the
  // target class keeps the whole pupil where it is.
  QList<PupilSource> moving;
  QList<QString> targets;
  const QList<PupilSource> files = pupilFilesOfClass(from, fromClass);
  QStringList staying;
  // A pupil stays when its "£" file, or the file for the same marker, already lies in the target.
  // Example: Ann has "$" and "£" files and the target holds only "Ann$8b.fjl". The "$" file marks
  // Ann as staying, so neither file moves. The second loop then takes every file of the other
  // pupils.
  for (const PupilSource& file : files) {
    const QString target = file.name + file.marker + toClass + kNewExtension;
    if ((holdsPupil(to, file.name, toClass) || fileExistsAnyCase(to, target)) &&
        !staying.contains(file.name, Qt::CaseInsensitive)) {
      staying.append(file.name);
    }
  }
  for (const PupilSource& file : files) {
    if (!staying.contains(file.name, Qt::CaseInsensitive)) {
      moving.append(file);
      targets.append(to + file.name + file.marker + toClass + kNewExtension);
    }
  }

  ChangeJournal journal(context.files);
  // When no pupil moves, nothing is copied and the result is still Done. sameNames lists the
  // pupils left behind for the caller.
  if (!copyThenRemove(journal, moving, targets)) {
    journal.rollBack();
    tell(context, QStringLiteral("Fejl i FlytHeleKlassen "), kTitle, PromptIcon::Critical);
    out.result = ChangeResult::Failed;
    return out;
  }
  journal.finish();
  out.result = ChangeResult::Done;
  out.sameNames = staying;
  if (!staying.isEmpty()) {
    tell(context, QStringLiteral("Der var enslydende navne i klasserne ") + fromClass +
                      QStringLiteral(" og ") + toClass + QStringLiteral("\r\n") +
                      QStringLiteral("Flyt navnene enkeltvis og giv dem et andet navn"));
  }
  return out;
}

// The new name is checked for length, emptiness, the name rules and whether it is free. When it is
// taken, one more attempt is offered with the typed name filled in; a second clash stops the
// rename.
ChangeResult renamePupil(const ChangeContext& context, const QString& className,
                         const QString& name) {
  if (name.isEmpty() || className.isEmpty()) {
    tell(context, QStringLiteral("Marker navn og klasse på de statistikker som skal omdøbes..."));
    return ChangeResult::Stopped;
  }
  const QString folder = classFolder(context.roots.statisticsFolder, className);
  if (refuseLockedPupil(context, folder, name, className)) {
    return ChangeResult::Stopped;
  }
  const QString inputCaption = QStringLiteral("Giv nyt brugernavn");
  std::optional<QString> newName =
      context.prompter.input(inputCaption,
                             QStringLiteral("Angiv nyt navn for: ") + name +
                                 QStringLiteral("\r\n") + QStringLiteral("Klasse: ") + className,
                             QString());
  if (!newName) {
    return ChangeResult::Stopped;
  }
  if (newName->size() > kPupilNameMaxLength) {
    tell(context, tooLongNameText());
    return ChangeResult::Stopped;
  }
  if (newName->isEmpty()) {
    tell(context, QStringLiteral("Brugernavnet må ikke være blankt....."));
    return ChangeResult::Stopped;
  }
  if (!checkNames(*newName, className, context.prompter)) {
    return ChangeResult::Stopped;
  }
  if (holdsPupil(folder, *newName, className)) {
    if (!askYes(context,
                *newName + QStringLiteral(" findes allerede i klasse: ") + className +
                    QStringLiteral(". Giv et nyt navn?"),
                QStringLiteral(" Skal statistikkerne omdøbes? "))) {
      tell(context, QStringLiteral("Der ønskes ikke omdøbning af navn..."));
      return ChangeResult::Stopped;
    }
    newName = context.prompter.input(inputCaption, QStringLiteral("Angiv nyt Navn for: ") + name,
                                     *newName);
    if (!newName) {
      return ChangeResult::Stopped;
    }
    if (newName->size() > kPupilNameMaxLength) {
      tell(context, tooLongNameText());
      return ChangeResult::Stopped;
    }
    if (!checkNames(*newName, className, context.prompter)) {
      return ChangeResult::Stopped;
    }
    if (holdsPupil(folder, *newName, className)) {
      tell(context, kNameTaken);
      return ChangeResult::Stopped;
    }
  }

  // Renames within one folder: each is whole, and a failure renames the others back.
  ChangeJournal journal(context.files);
  // Only the pupil part changes: targetPaths keeps each file's marker, class part and extension as
  // they lie.
  const QList<PupilSource> sources = pupilFiles(folder, name, className, kAllMarkers);
  const QList<QString> targets = targetPaths(sources, folder, *newName, std::nullopt);
  for (qsizetype i = 0; i < sources.size(); ++i) {
    if (!journal.rename(sources[i].path, targets[i])) {
      journal.rollBack();
      tell(context, kRenameFailed, kTitle, PromptIcon::Critical);
      return ChangeResult::Failed;
    }
  }
  journal.finish();
  return ChangeResult::Done;
}

// Every stopping check comes before the journal opens: a class chosen, no pupil locked, the new
// name's rules, no statistics folder of that name in any case, all old lists present, and none of
// them already in the new top-20 folder. Then pupil files are copied, then the lists, then the old
// files are trashed. The thresholds are renamed last.
ChangeResult renameClass(const ChangeContext& context, const QString& className,
                         QString* newClass) {
  if (className.isEmpty()) {
    tell(context, QStringLiteral("Du skal først markere en klasse......"));
    return ChangeResult::Stopped;
  }
  const QString& statisticsRoot = context.roots.statisticsFolder;
  const QString& top20Root = context.roots.top20Folder;
  const QString oldStatistics = classFolder(statisticsRoot, className);
  const QString oldTop20 = classFolder(top20Root, className);
  if (refuseLockedClass(context, oldStatistics, className)) {
    return ChangeResult::Stopped;
  }
  const std::optional<QString> typed = context.prompter.input(
      QStringLiteral("Omdøb klassen ") + className,
      QStringLiteral("Angiv et nyt navn til klassen (max. 5 tegn)"), QString());
  if (!typed) {
    return ChangeResult::Stopped;
  }
  const QString& name = *typed;
  if (!checkNames(QString::fromUtf16(kClassOnlyPupilName), name, context.prompter)) {
    return ChangeResult::Stopped;
  }
  if (folderExistsAnyCase(statisticsRoot, name)) {
    tell(context, QStringLiteral("Klassen findes i forvejen"));
    return ChangeResult::Stopped;
  }
  // Everything that can stop the rename is checked before the first file is touched.
  for (const QStringView list : kTop20ListNames) {
    if (!fileExistsAnyCase(oldTop20, list.toString())) {
      tell(context,
           QStringLiteral("De gamle Highscorefiler findes ikke på ") + top20Root + className +
               QStringLiteral("\n\r") + QStringLiteral("     Kopier nye filer fra ") + top20Root,
           kTitle, PromptIcon::Critical);
      return ChangeResult::Stopped;
    }
  }
  const QString newStatistics = withTrailingSeparator(statisticsRoot + name);
  const QString newTop20 = classFolder(top20Root, name);
  const auto tellListsFailed = [&] {
    tell(context,
         QStringLiteral("Kopieringen af de gamle Dat-filer til ") + newTop20 +
             QStringLiteral("   slog fejl.") + QStringLiteral("\n\r") +
             QStringLiteral("Check at du har de fornødne rettigheder og at DAT-filerne findes i "
                            "den gamle highscoremappe.") +
             QStringLiteral("\n\r") +
             QStringLiteral("Kopier med Stifinder de tomme dat-filer fra ") + top20Root +
             className + QStringLiteral("  til ") + newTop20,
         kTitle, PromptIcon::Critical);
  };
  // Copies do not overwrite, so a list already in the new top-20 folder would fail midway; it is
  // refused here before any file step.
  for (const QStringView list : kTop20ListNames) {
    if (fileExistsAnyCase(newTop20, list.toString())) {
      tellListsFailed();
      return ChangeResult::Stopped;
    }
  }

  ChangeJournal journal(context.files);
  const auto fail = [&](const QString& text, const QString& caption) {
    journal.rollBack();
    tell(context, text, caption, PromptIcon::Critical);
    return ChangeResult::Failed;
  };
  const QString pupilsFailed = QStringLiteral("Fejl i OmdoebHeleKlassen");
  // makeFolder does nothing for a folder that exists, so an existing new folder is used and is
  // never removed on rollback.
  if (!journal.makeFolder(newStatistics) || !journal.makeFolder(newTop20)) {
    return fail(kClassNotCreated, kErrorTitle);
  }
  const QList<PupilSource> files = pupilFilesOfClass(oldStatistics, className);
  for (const PupilSource& file : files) {
    // Example: "Ann$7a.fjl" moving to class "8b" becomes "Ann$8b.Fjl" in the new folder.
    if (!journal.copy(file.path, newStatistics + file.name + file.marker + name + kNewExtension,
                      false)) {
      return fail(pupilsFailed, kTitle);
    }
  }
  if (!journal.verifyCopies()) {
    return fail(pupilsFailed, kTitle);
  }
  QStringList listFiles;
  // listFiles keeps each old list's name as found, for holdsOnly and for trashing, while each copy
  // takes its name from kTop20ListNames.
  for (const QStringView list : kTop20ListNames) {
    const QString from = resolveEntry(oldTop20, list.toString());
    listFiles.append(QFileInfo(from).fileName());
    if (!journal.copy(from, newTop20 + list.toString(), false)) {
      journal.rollBack();
      tellListsFailed();
      return ChangeResult::Failed;
    }
  }
  // verifyCopies checks every copy so far, so the pupil files are checked again together with the
  // lists.
  if (!journal.verifyCopies()) {
    journal.rollBack();
    tellListsFailed();
    return ChangeResult::Failed;
  }

  // The old folders go whole when nothing else is in them (a pupil's stale lock goes with its
  // class); otherwise only the moved files go and the folder stays with the rest.
  QStringList movedFiles;
  for (const PupilSource& file : files) {
    movedFiles.append(QFileInfo(file.path).fileName());
  }
  // When the old folder holds anything besides the moved files and bookkeeping, only the moved
  // files are trashed and the folder stays. Otherwise the whole folder goes in one rename.
  // Example: extra "notes.txt" keeps the folder, while a leftover ".lock" file does not.
  const bool keepStatistics = !holdsOnly(oldStatistics, movedFiles);
  if (keepStatistics) {
    for (const PupilSource& file : files) {
      if (!journal.moveToTrash(file.path)) {
        return fail(pupilsFailed, kTitle);
      }
    }
  } else if (!journal.moveToTrash(oldStatistics)) {
    return fail(pupilsFailed, kTitle);
  }
  const QString listsInUse = QStringLiteral(
                                 "Ikke alle Highscorefiler blev flyttet. Nogle af "
                                 "filerne i ") +
                             top20Root + className + QStringLiteral(" er måske i brug ");
  const bool keepTop20 = !holdsOnly(oldTop20, listFiles);
  if (keepTop20) {
    for (const QString& list : listFiles) {
      if (!journal.moveToTrash(oldTop20 + list)) {
        return fail(listsInUse, kTitle);
      }
    }
  } else if (!journal.moveToTrash(oldTop20)) {
    return fail(listsInUse, kTitle);
  }
  QString error;
  // If the thresholds cannot be renamed, every file step is taken back and the old class stays
  // whole.
  if (!context.thresholds.rename(className, name, &error)) {
    return fail(error, kErrorTitle);
  }
  journal.finish();

  // The messages come after finish, so they only report on a change already kept. The completion
  // message shows only when the top-20 folder went whole, even if the statistics folder stayed.
  const QString notEmpty = QStringLiteral(" muligvis ikke tomt ");
  if (keepStatistics) {
    tell(context,
         QStringLiteral("Ikke alle filer blev flyttet. ") + statisticsRoot + className + notEmpty);
  }
  if (keepTop20) {
    tell(context,
         QStringLiteral("Ikke alle filer blev flyttet. ") + top20Root + className + notEmpty);
  } else {
    tell(context, QStringLiteral("Omdøbning af HELE klassen fuldført "));
  }
  // The new name is handed back only on Done.
  if (newClass) {
    *newClass = name;
  }
  return ChangeResult::Done;
}

// Only "£" files count, so each pupil gives one entry. The class is what lies between the "£" and
// the last four characters. Example: "Ann£7a.fjl" gives name "Ann" and class "7a".
QList<MisplacedPupil> misplacedPupils(const QString& statisticsFolder) {
  QList<MisplacedPupil> out;
  for (const QString& fileName : filesWithSuffix(statisticsFolder, kSuffix)) {
    const qsizetype marker = fileName.indexOf(kListedMarker);
    if (marker >= 0) {
      out.append({fileName.left(marker), fileName.mid(marker + 1, fileName.size() - marker - 5)});
    }
  }
  return out;
}

namespace {

// One misplaced pupil into its class folder, making the class when needed. False when the pupil
// stays where it was.
bool repairOne(const ChangeContext& context, const MisplacedPupil& pupil) {
  const QString& statisticsRoot = context.roots.statisticsFolder;
  const QString& name = pupil.name;
  const QString& className = pupil.className;
  if (!holdsPupil(statisticsRoot, name, className)) {
    tell(context, notFoundText(name, className));
    return false;
  }
  if (refuseLockedPupil(context, statisticsRoot, name, className)) {
    return false;
  }
  // A class without a top-20 folder needs its lists made from the template files in programFolder.
  // That check runs before any question or file step.
  const bool makeLists = !folderExistsAnyCase(context.roots.top20Folder, className);
  if (makeLists) {
    for (const QStringView list : kTop20ListNames) {
      if (!fileExistsAnyCase(context.programFolder, top20TemplateName(list))) {
        tell(context,
             QStringLiteral("Filerne med extension TOM findes ikke på ") + context.programFolder +
                 QStringLiteral("\n\r") +
                 QStringLiteral("     Find dem på installations-CD-en og kopier dem dertil"),
             kTitle, PromptIcon::Critical);
        endProgram(1);
      }
    }
  }
  const QString target = withTrailingSeparator(resolveEntry(statisticsRoot, className));
  QString newName = name;
  // The questions come before any folder is made, so a pupil that stays leaves nothing behind.
  const bool clash = holdsPupil(target, name, className);
  if (clash) {
    const std::optional<QString> chosen =
        newNameForClash(context, name, className, className, target,
                        QStringLiteral("Skriv det nye brugernavn - og flyt til mappen") + className,
                        NameRules::AllowEndSpaces);
    if (!chosen) {
      return false;
    }
    newName = *chosen;
  }

  ChangeJournal journal(context.files);
  if (makeLists) {
    const QString top20 = withTrailingSeparator(context.roots.top20Folder + className);
    bool made = journal.makeFolder(top20);
    if (!made) {
      journal.rollBack();
      tell(context, kStatisticsFault, kTitle, PromptIcon::Critical);
      return false;
    }
    for (const QStringView list : kTop20ListNames) {
      // made && stops copying after the first failure; the check below then handles it together
      // with a failed verify.
      made = made && journal.copy(resolveEntry(context.programFolder, top20TemplateName(list)),
                                  top20 + list.toString(), false);
    }
    if (!made || !journal.verifyCopies()) {
      // A class without its lists would break the tutor's high scores: nothing of it stays.
      journal.rollBack();
      tell(context, QStringLiteral(" Administratoren skal kopiere tomme Highscorefiler"),
           QStringLiteral(" Tilkald administrator  "), PromptIcon::Critical);
      tell(context,
           QStringLiteral(" Filerne med ekstension TOM kopieres fra installationskataloget "
                          "til\n\r") +
               context.roots.top20Folder + className +
               QStringLiteral(" og omdøbes til ekstension DAT"),
           QStringLiteral("Sådan kopieres filerne...."), PromptIcon::Information);
      endProgram(1);
    }
  }
  // Only the markers in kRepairMarkers are gathered, so files with any other marker stay in the
  // statistics root. The class folder is made inside the same journal, so a failed move removes it
  // again when it was new.
  const QList<PupilSource> sources = pupilFiles(statisticsRoot, name, className, kRepairMarkers);
  if (!journal.makeFolder(target) ||
      !copyThenRemove(journal, sources, targetPaths(sources, target, newName, std::nullopt))) {
    journal.rollBack();
    tell(context, clash ? kRenameFailed : kStatisticsFault, kTitle, PromptIcon::Critical);
    return false;
  }
  journal.finish();
  return true;
}

}  // namespace

bool repairMisplaced(const ChangeContext& context) {
  bool allMoved = true;
  for (const MisplacedPupil& pupil : misplacedPupils(context.roots.statisticsFolder)) {
    // repairOne stands left of &&, so every pupil is tried even after one has failed. Each pupil
    // has its own journal, so one failure never undoes an earlier pupil's move.
    allMoved = repairOne(context, pupil) && allMoved;
  }
  if (allMoved) {
    tell(context, QStringLiteral("Elevstatistikkerne er nu placeret i de korrekte mapper..."));
  } else {
    // The text starts with 39 spaces and names the statistics folder where files remain.
    tell(context, QString(39, u' ') +
                      QStringLiteral("Ikke alle data er flyttede\r\nBrug Windows Stifinder til at "
                                     "flytte de sidste FJL-filer fra ") +
                      context.roots.statisticsFolder);
  }
  return allMoved;
}

}  // namespace fd::admin
