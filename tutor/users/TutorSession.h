// TutorSession: the tutor's storage state from start-up to sign-in: the configuration, the
// folders in use, and the flags the main window and the other rooms read.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "common/config/TastoConfig.h"

namespace fd {

class PupilFiles;
class PupilLock;

class TutorSession {
 public:
  // `programFolder` is the folder the tutor runs in (its data and TASTO.INI lie there);
  // `configFileName` is "TASTO.INI" or the tutor's single command-line argument. A relative
  // name is taken relative to the program folder.
  explicit TutorSession(const QString& programFolder,
                        const QString& configFileName = QString::fromLatin1(kConfigFileName));
  ~TutorSession();

  // With a trailing separator.
  const QString& programFolder() const { return programFolder_; }
  // The name as given (shown in messages) and the file it names.
  const QString& configFileName() const { return configFileName_; }
  QString configPath() const;
  // Something of the configuration file's name is there. Only when nothing is, the run is the
  // first one, with the welcome and storage dialogs; a folder or a file that cannot be read is
  // a fault the start checks report.
  bool configFileExists() const;

  // Reads the configuration file; false (and nothing changed) when it cannot be read, and then
  // `problem` (when given) says why, naming the file.
  bool readConfig(QString* problem = nullptr);
  // After the storage dialog wrote a new file: it becomes the configuration (read now, and
  // again by the next OK of the sign-in).
  void useSavedConfig(const QString& path);
  bool configReadPending() const { return configReadPending_; }
  // Reads the saved file when one is pending (the sign-in OK calls this first).
  void readPendingConfig();

  const TastoConfig& config() const { return config_; }
  // The two roots with a trailing separator; empty before a configuration was read.
  QString statisticsRoot() const { return config_.statisticsFolder(); }
  QString top20Root() const { return config_.top20Folder(); }
  // Both switches count as YES before the file has been read.
  bool classCreationAllowed() const { return config_.classCreationAllowed(); }
  bool pupilCreationAllowed() const { return config_.pupilCreationAllowed(); }

  // The folders in use: the roots, or the emergency class "XXX" after the start checks; after
  // an OK in the sign-in dialog the class statistics folder and the class top-20 folder.
  const QString& statisticsFolder() const { return statisticsFolder_; }
  const QString& top20Folder() const { return top20Folder_; }
  void setFolders(const QString& statisticsFolder, const QString& top20Folder);
  void setClassFolders(const QString& className);

  // The class folders under the statistics root, sorted without regard to case.
  const QStringList& classes() const { return classes_; }
  void fillClasses();

  // Set at the end of every OK press in the sign-in dialog, whatever came of it.
  bool okPressed() const { return okPressed_; }
  void setOkPressed(bool on) { okPressed_ = on; }
  // The pupil's files have been read: the run ends with the save of the tables. Switched off,
  // the pupil's lock goes too: nothing of the pupil is written any more.
  bool signedIn() const { return signedIn_; }
  void setSignedIn(bool on);
  // A sign-in completed; printing needs it.
  bool entered() const { return entered_; }
  void setEntered(bool on) { entered_ = on; }

  // The signed-in pupil's password in plain text; the settings save scrambles it into line 11.
  const QString& currentPassword() const { return password_; }
  void setCurrentPassword(const QString& password) { password_ = password; }

  // The signed-in pupil's lock beside the pupil's files, taken when a sign-in completes, so the
  // teacher's tool leaves the files alone until the save at the end. When another machine holds
  // it (the same pupil signed in twice) the run goes on without it.
  void lockPupil(const PupilFiles& files);
  bool pupilLockHeld() const;
  // Renews the lock's time stamp, so other machines see that it is alive.
  void touchPupilLock();

  // The name and class last taken from a line of the pupil list (filling or choosing).
  const QString& lastListName() const { return lastListName_; }
  const QString& lastListClass() const { return lastListClass_; }
  void setLastListEntry(const QString& name, const QString& className);

 private:
  QString programFolder_;
  QString configFileName_;
  QString configPath_;
  TastoConfig config_;
  bool configReadPending_ = false;
  QString statisticsFolder_;
  QString top20Folder_;
  QStringList classes_;
  bool okPressed_ = false;
  bool signedIn_ = false;
  std::unique_ptr<PupilLock> pupilLock_;
  bool entered_ = false;
  QString password_;
  QString lastListName_;
  QString lastListClass_;
};

}  // namespace fd
