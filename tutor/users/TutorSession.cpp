/*
 * Holds the tutor's configuration path and parsed configuration, the statistics and top-20 folders
 * in use, the class list, the sign-in flags and the pupil lock. readConfig replaces the
 * configuration and resets both folders to its roots. useSavedConfig switches the path and marks a
 * second read, which readPendingConfig performs once. setClassFolders then narrows both folders to
 * one class under the roots.
 */
#include "tutor/users/TutorSession.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "common/config/StorageTree.h"
#include "common/fs/PathRules.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilLock.h"

namespace fd {

// programFolder_ gets a trailing separator, while configPath_ is built from the folder as given;
// QDir::filePath returns an absolute configFileName unchanged.
TutorSession::TutorSession(const QString& programFolder, const QString& configFileName)
    : programFolder_(withTrailingSeparator(programFolder)),
      configFileName_(configFileName),
      configPath_(QDir(programFolder).filePath(configFileName)) {}

TutorSession::~TutorSession() = default;

QString TutorSession::configPath() const {
  return configPath_;
}

bool TutorSession::configFileExists() const {
  // A link that leads nowhere counts too: it is no first run.
  const QFileInfo info(configPath_);
  return info.exists() || info.isSymLink();
}

bool TutorSession::readConfig(QString* problem) {
  std::optional<TastoConfig> read = fd::readConfig(configPath_, problem);
  if (!read) {
    return false;
  }
  config_ = *read;
  statisticsFolder_ = config_.statisticsFolder();
  top20Folder_ = config_.top20Folder();
  return true;
}

void TutorSession::useSavedConfig(const QString& path) {
  configPath_ = path;
  // Read at once, so the class box follows the new switches; the next OK reads it again.
  readConfig();
  configReadPending_ = true;
}

void TutorSession::readPendingConfig() {
  if (configReadPending_) {
    // Cleared before reading, so a failed read is not retried by later calls.
    configReadPending_ = false;
    readConfig();
  }
}

void TutorSession::setFolders(const QString& statisticsFolder, const QString& top20Folder) {
  statisticsFolder_ = statisticsFolder;
  top20Folder_ = top20Folder;
}

void TutorSession::setSignedIn(bool on) {
  signedIn_ = on;
  if (!on) {
    pupilLock_.reset();
  }
}

void TutorSession::lockPupil(const PupilFiles& files) {
  // An earlier lock goes first: it may be this pupil's own.
  pupilLock_.reset();
  pupilLock_ = std::make_unique<PupilLock>(files.classFolder(), files.name(), files.className());
}

bool TutorSession::pupilLockHeld() const {
  return pupilLock_ && pupilLock_->held();
}

void TutorSession::touchPupilLock() {
  if (pupilLock_) {
    pupilLock_->touch();
  }
}

void TutorSession::setClassFolders(const QString& className) {
  statisticsFolder_ = classFolder(statisticsRoot(), className);
  top20Folder_ = classFolder(top20Root(), className);
}

void TutorSession::fillClasses() {
  classes_.clear();
  const QString root = statisticsRoot();
  // An empty root means no configuration has been read yet, so the list stays empty.
  if (root.isEmpty()) {
    return;
  }
  classes_ = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  std::sort(classes_.begin(), classes_.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
}

void TutorSession::setLastListEntry(const QString& name, const QString& className) {
  lastListName_ = name;
  lastListClass_ = className;
}

}  // namespace fd
