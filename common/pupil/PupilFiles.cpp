/*
 * Names a pupil's six files and creates, opens and saves them. createPupilFiles writes empty
 * result, tally and confusion files and only then the settings. openPupilTables reads each file
 * through readWithRetry and decodes it through decodeOrEnd, so a file that stays unreadable or
 * undecodable ends the program through endProgram after a message. savePupilTables writes the four
 * statistics files in the order statisticsFileContents gives. Every batch of writes goes through
 * writeEach, which stops at the first failure.
 */
#include "common/pupil/PupilFiles.h"

#include <QFileInfo>

#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/SettingsFile.h"

namespace fd {
namespace {

// Writes the files in turn; stops at the first that cannot be written and names it.
bool writeEach(const PupilFiles& files, std::span<const PupilFileContents> contents,
               QString* failedPath) {
  // Order matters: files before a failure stay written, and later ones are not tried.
  for (const auto& [file, bytes] : contents) {
    const QString path = files.path(file);
    if (!writeFileAtomically(path, bytes)) {
      if (failedPath) {
        *failedPath = path;
      }
      return false;
    }
  }
  return true;
}

const QString kOpenCaption = QStringLiteral("Tryk <Enter> for at prøve igen  ");
const QString kEndCaption = QStringLiteral(" Programmet afsluttes  ");

// Reads a whole file with one retry after a message; ends the program on a second failure. Bytes
// that `decode` cannot take are read again for a moment first (readWholeFileSettled).
template <typename T>
QByteArray readWithRetry(const QString& path, std::optional<T> (*decode)(const QByteArray&),
                         Prompter& prompter) {
  const auto whole = [decode](const QByteArray& bytes) { return decode(bytes).has_value(); };
  if (std::optional<QByteArray> bytes = readWholeFileSettled(path, kMaxRecordFileBytes, whole)) {
    return *bytes;
  }
  // After the first failure the user sees the path and a caption asking to retry; exactly one more
  // read follows.
  prompter.message(QStringLiteral("Problemer med filen %1").arg(path), kOpenCaption,
                   PromptIcon::Warning);
  if (std::optional<QByteArray> bytes = readWholeFileSettled(path, kMaxRecordFileBytes, whole)) {
    return *bytes;
  }
  prompter.message(QStringLiteral("Der er stadig problemer med filen %1").arg(path), kEndCaption,
                   PromptIcon::Critical);
  // endProgram throws, so control never reaches the end of the function without a value.
  endProgram(1);
}

template <typename T>
T decodeOrEnd(const QString& path, const QByteArray& bytes,
              std::optional<T> (*decode)(const QByteArray&), Prompter& prompter) {
  std::optional<T> value = decode(bytes);
  // Bytes that were read but still do not decode end the program at once, with no retry.
  if (!value) {
    prompter.message(formatErrorMessage(path), kEndCaption, PromptIcon::Critical);
    endProgram(1);
  }
  return *value;
}

}  // namespace

// Settings falls through to '$', which is also what a value outside the enum yields.
QChar pupilFileMarker(PupilFile file) {
  switch (file) {
    case PupilFile::ResultsA:
      return u'£';
    case PupilFile::ResultsB:
      return u'#';
    case PupilFile::Exam:
      return u'§';
    case PupilFile::KeyTally:
      return u'&';
    case PupilFile::Confusion:
      return u'@';
    case PupilFile::Settings:
      break;
  }
  return u'$';
}

PupilFiles::PupilFiles(QString classFolder, QString name, QString className)
    : folder_(std::move(classFolder)), name_(std::move(name)), class_(std::move(className)) {}

QString PupilFiles::fileName(PupilFile file) const {
  // e.g. pupil "Ida" in class "3a" has "Ida£3a.Fjl" as the A results file.
  return name_ + pupilFileMarker(file) + class_ + QStringLiteral(".Fjl");
}

QString PupilFiles::path(PupilFile file) const {
  return resolveEntry(folder_, fileName(file));
}

bool PupilFiles::exists(PupilFile file) const {
  return fileExistsAnyCase(folder_, fileName(file));
}

QString PupilFiles::existingPath(PupilFile file) const {
  return existingFile(folder_, fileName(file));
}

bool PupilFiles::pupilExists() const {
  return exists(PupilFile::ResultsA) && exists(PupilFile::ResultsB);
}

bool createPupilFiles(const PupilFiles& files, const QByteArray& settings, QString* failedPath) {
  // The fixed bytes are wrapped in a function so both overloads share one path.
  return createPupilFiles(
      files, [&settings] { return settings; }, failedPath);
}

bool createPupilFiles(const PupilFiles& files, const std::function<QByteArray()>& settings,
                      QString* failedPath) {
  // The bytes of one empty table serve all three result files.
  const QByteArray results = encodeResultTable(ResultTable::empty());
  const PupilFileContents records[] = {
      {PupilFile::ResultsA, results},
      {PupilFile::ResultsB, results},
      {PupilFile::Exam, results},
      {PupilFile::KeyTally, encodeKeyTally(KeyTally{})},
      {PupilFile::Confusion, encodeConfusionCounts(ConfusionCounts{})},
  };
  // The settings callable runs only if all five record writes succeeded; after a failure it is
  // never called.
  if (!writeEach(files, records, failedPath)) {
    return false;
  }
  const PupilFileContents settingsFile[] = {{PupilFile::Settings, settings()}};
  return writeEach(files, settingsFile, failedPath);
}

PupilTables openPupilTables(const PupilFiles& files, bool existedBefore, Prompter& prompter,
                            bool* wasReset) {
  if (existedBefore) {
    // Written only when missing; a failure shows up as an unreadable file below.
    if (!files.exists(PupilFile::KeyTally)) {
      writeFileAtomically(files.path(PupilFile::KeyTally), encodeKeyTally(KeyTally{}));
    }
    if (!files.exists(PupilFile::Confusion)) {
      writeFileAtomically(files.path(PupilFile::Confusion),
                          encodeConfusionCounts(ConfusionCounts{}));
    }
  }

  PupilTables tables;
  const QString pathA = files.path(PupilFile::ResultsA);
  // Each file is decoded twice with the same decoder: inside readWithRetry only to judge whether
  // the bytes are whole, here to get the table.
  tables.resultsA = decodeOrEnd(pathA, readWithRetry(pathA, &decodeResultTable, prompter),
                                &decodeResultTable, prompter);
  const QString pathB = files.path(PupilFile::ResultsB);
  tables.resultsB = decodeOrEnd(pathB, readWithRetry(pathB, &decodeResultTable, prompter),
                                &decodeResultTable, prompter);
  const QString pathTally = files.path(PupilFile::KeyTally);
  tables.keyTally = decodeOrEnd(pathTally, readWithRetry(pathTally, &decodeKeyTally, prompter),
                                &decodeKeyTally, prompter);

  // An old-format tally is detected after decoding and replaced by an empty one; the confusion
  // counts are then left at their zero default too.
  const bool reset = tables.keyTally.isOldFormat();
  if (reset) {
    prompter.message(
        QStringLiteral("Der benyttes fejlstatistikker fra en tidligere version af Fingerdans\n"
                       "Alle fejlstatistikker nulstilles for at kunne beregne de relative "
                       "fejlprocenter....."),
        QString::fromLatin1(kProgramTitle), PromptIcon::Information);
    tables.keyTally = KeyTally{};
  }
  if (wasReset) {
    *wasReset = reset;
  }

  const QString pathConfusion = files.path(PupilFile::Confusion);
  // The confusion file is read, with its retry, even after a reset, but its bytes are decoded only
  // without a reset, so a wrong layout ends the program only then.
  const QByteArray confusion = readWithRetry(pathConfusion, &decodeConfusionCounts, prompter);
  if (!reset) {
    tables.confusion = decodeOrEnd(pathConfusion, confusion, &decodeConfusionCounts, prompter);
  }
  return tables;
}

std::array<PupilFileContents, 4> statisticsFileContents(const PupilTables& tables) {
  // The exam file is not among these, so a save never rewrites it.
  return {{
      {PupilFile::ResultsA, encodeResultTable(tables.resultsA)},
      {PupilFile::ResultsB, encodeResultTable(tables.resultsB)},
      {PupilFile::KeyTally, encodeKeyTally(tables.keyTally)},
      {PupilFile::Confusion, encodeConfusionCounts(tables.confusion)},
  }};
}

bool savePupilTables(const PupilFiles& files, const PupilTables& tables, QString* failedPath) {
  return writeEach(files, statisticsFileContents(tables), failedPath);
}

}  // namespace fd
