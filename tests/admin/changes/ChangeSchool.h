// A small school on disk for the change tests: a program folder with the list templates, the two
// storage roots, classes with their six lists and pupils with six files of distinct bytes.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "admin/changes/ClassChanges.h"
#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"

namespace fd::admin {

inline const QStringList kMarkers = {"$", "#", "&", "£", "@", "§"};
inline const QStringList kLists = {"Bane20-0.dat", "Bane20-1.dat", "Bane20-2.dat",
                                   "Bane20-3.dat", "Tumle20.dat",  "Top20.dat"};

// The bytes of one of a pupil's files: each file its own content and size.
inline QByteArray pupilBytes(const QString& name, int marker, const QString& className) {
  return (name + kMarkers[marker] + className + u';').toUtf8().repeated(marker + 1);
}

// Test trees need no crash safety; a plain write keeps thousands of them quick.
inline void writeTestFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(bytes);
  }
}

// Fails the n-th call (counting from 1) of any kind; 0 never fails and only counts. With short
// copies the n-th copy writes a target cut in half and reports success, as a full disk on a share
// might; the other calls then pass.
class FaultyFileOps final : public FileOps {
 public:
  enum class Fault { Refuse, ShortCopy };
  explicit FaultyFileOps(int failAt = 0, Fault fault = Fault::Refuse)
      : failAt_(failAt), fault_(fault) {}

  bool copy(const QString& from, const QString& to, bool overwrite) override {
    if (fault_ == Fault::ShortCopy) {
      const bool copied = realFileOps().copy(from, to, overwrite);
      if (copied && ++calls_ == failAt_) {
        QFile(to).resize(QFileInfo(to).size() / 2);
      }
      return copied;
    }
    return !fails() && realFileOps().copy(from, to, overwrite);
  }
  bool rename(const QString& from, const QString& to) override {
    return !fails() && realFileOps().rename(from, to);
  }
  bool remove(const QString& path) override { return !fails() && realFileOps().remove(path); }
  bool makeFolder(const QString& path) override {
    return !fails() && realFileOps().makeFolder(path);
  }
  bool removeFolder(const QString& path) override {
    return !fails() && realFileOps().removeFolder(path);
  }

  // The calls counted: all of them, or the copies with short copies.
  int calls() const { return calls_; }

 private:
  bool fails() { return fault_ == Fault::Refuse && ++calls_ == failAt_; }

  int failAt_;
  Fault fault_;
  int calls_ = 0;
};

struct ChangeSchool {
  QTemporaryDir dir;
  QString root = dir.path() + u'/';
  QString program = root + QStringLiteral("Tasto/");
  StorageRoots roots{root + QStringLiteral("Stat/"), root + QStringLiteral("High/")};
  ScriptedPrompter prompter;

  ChangeSchool() {
    QDir().mkpath(program);
    QDir().mkpath(roots.statisticsFolder);
    QDir().mkpath(roots.top20Folder);
    for (const QString& list : kLists) {
      const QString name = QString(list).replace(QStringLiteral(".dat"), QStringLiteral(".tom"));
      QFile::copy(QStringLiteral(FINGERDANS_PROGRAM_DIR "/") + name, program + name);
    }
  }

  ChangeContext context(FileOps& files) {
    return {roots, program, prompter, files, ThresholdsFile(program)};
  }

  // A settings file with the class's own section and no other: its bytes stay the same from
  // school to school.
  void addThresholds(const QString& className) {
    writeTestFile(
        program + QStringLiteral("TastoTools.ini"),
        ("[" + className + "]\r\nHastRod=50\r\nHastGul=70\r\nFejlRod=25\r\nFejlGul=15\r\n")
            .toLatin1());
  }

  void addClass(const QString& className) {
    QDir().mkpath(roots.statisticsFolder + className);
    QDir().mkpath(roots.top20Folder + className);
    for (const QString& list : kLists) {
      writeTestFile(roots.top20Folder + className + u'/' + list,
                    (className + u' ' + list).toUtf8());
    }
  }

  // Six files in `folder` (a class folder by default) with the class part `className`.
  void addPupil(const QString& className, const QString& name, QString folder = {}) {
    if (folder.isEmpty()) {
      folder = roots.statisticsFolder + className + u'/';
    }
    for (int marker = 0; marker < kMarkers.size(); ++marker) {
      writeTestFile(folder + pupilFileName(name, marker, className),
                    pupilBytes(name, marker, className));
    }
  }

  static QString pupilFileName(const QString& name, int marker, const QString& className) {
    return name + kMarkers[marker] + className + QStringLiteral(".Fjl");
  }

  // The pupil's six files in `folder` with the bytes made for `bytesName` of `bytesClass`.
  bool holdsWholePupil(const QString& folder, const QString& name, const QString& className,
                       const QString& bytesName, const QString& bytesClass) const {
    for (int marker = 0; marker < kMarkers.size(); ++marker) {
      if (readWholeFile(folder + pupilFileName(name, marker, className)) !=
          pupilBytes(bytesName, marker, bytesClass)) {
        return false;
      }
    }
    return true;
  }

  // Every file and folder of the school with its bytes, the hidden trash of a change left out:
  // it only ever holds what a change has already let go of.
  QMap<QString, QByteArray> snapshot() const {
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QString relative = path.mid(root.size());
      if (relative.contains(QStringLiteral(".slettes"))) {
        continue;
      }
      out.insert(relative, it.fileInfo().isDir() ? QByteArray("<folder>")
                                                 : readWholeFile(path).value_or("<unreadable>"));
    }
    return out;
  }

  QStringList entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
  }
};

}  // namespace fd::admin
