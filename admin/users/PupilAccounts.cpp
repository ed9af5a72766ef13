/*
 * Makes a pupil's files and writes pupil passwords for the teacher's tabs. createPupil writes the
 * exam file first. It then writes either the two tally files of a pupil who already exists, or the
 * full set plus a settings file with the password for a new pupil. MadeFiles records each file
 * this run created, so a cancel or a failure deletes exactly those. After writing, every existing
 * file is read back, with one retry before the program ends.
 */
#include "admin/users/PupilAccounts.h"

#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

#include "admin/AdminTexts.h"
#include "common/fs/FileIo.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/Password.h"
#include "common/pupil/PupilTables.h"
#include "common/text/Cp1252.h"

namespace fd::admin {
namespace {

const QString kTitle = QString::fromUtf16(kAdminTitle);

// A tally file as a pupil who existed gets it: each record holds its own number and no errors.
// The tutor takes that for the tallies of an older version and starts them afresh.
KeyTally numberedTally() {
  KeyTally tally;
  for (int i = 0; i < KeyTally::kRecords; ++i) {
    // Record i gets i keystrokes and nothing else, unlike the all-default KeyTally{} that a new
    // pupil gets.
    tally[i].keystrokes = i;
  }
  return tally;
}

// The files made by one run, so a failure can take them back.
class MadeFiles {
 public:
  // Keeps a reference to the PupilFiles, which must outlive this object; in createPupil both live
  // for the one call.
  explicit MadeFiles(const PupilFiles& files) : files_(files) {}

  // True when the file exists afterwards; a file that existed is left as it was.
  bool make(PupilFile file, const QByteArray& bytes) {
    // An existing file counts as success but is not recorded, so removeAll never deletes a file
    // that was there before this run.
    if (files_.exists(file)) {
      return true;
    }
    const QFileInfo target(files_.path(file));
    if (!createFileExclusively(files_.classFolder(), target.fileName(), bytes)) {
      return false;
    }
    made_.push_back(target.filePath());
    return true;
  }

  void removeAll() {
    for (const QString& path : made_) {
      QFile::remove(path);
    }
    made_.clear();
  }

 private:
  const PupilFiles& files_;
  std::vector<QString> made_;
};

void readBack(const QString& path, qint64 maxBytes, Prompter& prompter) {
  // The file is read whole, up to maxBytes, only to prove that it can be read; the bytes are
  // dropped.
  if (readWholeFile(path, maxBytes)) {
    return;
  }
  prompter.message(QStringLiteral("Problemer med filen %1").arg(path),
                   QStringLiteral("Tryk <Enter> for at prøve igen  "), PromptIcon::Warning);
  if (readWholeFile(path, maxBytes)) {
    return;
  }
  prompter.message(QStringLiteral("Der er stadig problemer med filen %1").arg(path),
                   QString::fromUtf16(kEndCaption), PromptIcon::Critical);
  endProgram(1);
}

}  // namespace

PupilCreation createPupil(const PupilFiles& files, const PupilSettings& classValues,
                          const PasswordQuestion& askPassword, Prompter& prompter) {
  const QByteArray emptyResults = encodeResultTable(ResultTable::empty());
  MadeFiles made(files);

  // The exam file is tried first, and its failure is only reported: creation goes on, and a second
  // message follows only if the rest fails too.
  const bool examWritten = made.make(PupilFile::Exam, emptyResults);
  if (!examWritten) {
    prompter.message(
        QStringLiteral("Der opstod en fejl ved skrivning til filen ") + files.path(PupilFile::Exam),
        kTitle, PromptIcon::Critical);
  }

  std::vector<std::pair<PupilFile, QByteArray>> toMake;
  const bool existed = files.pupilExists();
  std::optional<QString> password;
  if (existed) {
    toMake = {{PupilFile::KeyTally, encodeKeyTally(numberedTally())},
              {PupilFile::Confusion, encodeConfusionCounts(ConfusionCounts{})}};
  } else {
    toMake = {{PupilFile::ResultsA, emptyResults},
              {PupilFile::ResultsB, emptyResults},
              {PupilFile::KeyTally, encodeKeyTally(KeyTally{})},
              {PupilFile::Confusion, encodeConfusionCounts(ConfusionCounts{})}};
    // The password is asked before any of the four files is written, so a cancel only has this
    // run's exam file to remove.
    password = askPassword();
    if (!password) {
      made.removeAll();
      return PupilCreation::Cancelled;
    }
  }
  // Stops at the first file that cannot be made. With no password (the pupil existed), the
  // settings file is left untouched.
  const auto written = [&] {
    for (const auto& [file, bytes] : toMake) {
      if (!made.make(file, bytes)) {
        return false;
      }
    }
    // The settings file is written anew in one step: a failure leaves the one there was.
    return !password || writeFileAtomically(files.path(PupilFile::Settings),
                                            formatClassDefaultSettings(*password, classValues));
  };
  if (!written()) {
    made.removeAll();
    prompter.message(QStringLiteral("Der skete en fejl under oprettelsen af brugeren"), kTitle,
                     PromptIcon::Critical);
    if (!examWritten) {
      prompter.message(QStringLiteral("Oprettelsen af brugeren mislykkedes"), kTitle,
                       PromptIcon::Critical);
    }
    return PupilCreation::Failed;
  }

  // Only files present now are read back. The settings file gets its own size limit; the record
  // files get kMaxRecordFileBytes.
  for (const PupilFile file : {PupilFile::Settings, PupilFile::ResultsB, PupilFile::KeyTally,
                               PupilFile::ResultsA, PupilFile::Confusion, PupilFile::Exam}) {
    if (files.exists(file)) {
      readBack(files.path(file),
               file == PupilFile::Settings ? kMaxSettingsFileBytes : kMaxRecordFileBytes, prompter);
    }
  }
  // No password here means the pupil existed, since a new pupil without one already returned
  // Cancelled.
  return password ? PupilCreation::Created : PupilCreation::CompletedOnly;
}

bool writeNewPassword(const PupilFiles& files, const QString& password,
                      const PupilSettings& classValues, Prompter& prompter) {
  // The whole settings file is rewritten from the class values and the new password, not just its
  // password field.
  if (!writeFileAtomically(files.path(PupilFile::Settings),
                           formatClassDefaultSettings(password, classValues))) {
    prompter.message(QStringLiteral("Der er en fejl i statistikkerne for ") + files.name() +
                         QStringLiteral("  --> ") + files.className(),
                     kTitle, PromptIcon::Critical);
    return false;
  }
  return true;
}

std::optional<PasswordProblem> passwordProblem(const QString& password) {
  // Checked in order: empty, longer than kPasswordMaxLength, then the first character Windows-1252
  // cannot hold, which the message names. Each refusal has its own caption.
  if (password.isEmpty()) {
    return PasswordProblem{QStringLiteral("   Password må ikke være blankt"),
                           QStringLiteral("Ingen password indtastet")};
  }
  if (password.size() > kPasswordMaxLength) {
    return PasswordProblem{QStringLiteral("Der må ikke være mere end 10 tegn i password"), kTitle};
  }
  if (const QChar c = firstNonCp1252(password); !c.isNull()) {
    return PasswordProblem{
        QStringLiteral("Password må ikke indeholde tegnet %1 - vælg et andet tegn").arg(c),
        QStringLiteral("Password")};
  }
  return std::nullopt;
}

std::optional<QString> askChangedPassword(const QString& listLine, Prompter& prompter) {
  const std::optional<QString> entry =
      prompter.input(QStringLiteral("Skift password"),
                     QStringLiteral("Angiv nyt password for: ") + listLine, QString());
  // A cancel returns nothing without a message, and a refused entry returns nothing after its
  // message, so the caller treats both as no change.
  if (!entry) {
    return std::nullopt;
  }
  if (const std::optional<PasswordProblem> problem = passwordProblem(*entry)) {
    prompter.message(problem->text, problem->caption, PromptIcon::Warning);
    return std::nullopt;
  }
  return entry;
}

}  // namespace fd::admin
