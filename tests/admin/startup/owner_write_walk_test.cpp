// The walk that gives the owner write access to every file and folder of a storage tree: what it
// changes, what it leaves alone (links, what lies beyond them, unreadable folders), and that it
// can be stopped.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iterator>
#include <stop_token>
#include <utility>

#include "admin/startup/OwnerWriteWalk.h"

namespace fd::admin {
namespace {

constexpr uid_t kOrdinaryAccount = 65534;

// Root reads every folder: where the tests run as root, the walk runs with the file rights of
// an ordinary account (on this thread only) over a fixture that account owns, links included,
// so that a walk that followed a link could change what lies behind it.
class AsOrdinaryAccount {
 public:
  explicit AsOrdinaryAccount(const QString& fixture) : root_(::geteuid() == 0) {
    if (!root_) {
      return;
    }
    giveAway(fixture);
    QDirIterator it(fixture, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      giveAway(it.next());
    }
    ::setfsgid(kOrdinaryAccount);
    ::setfsuid(kOrdinaryAccount);
  }
  ~AsOrdinaryAccount() {
    if (root_) {
      ::setfsuid(0);
      ::setfsgid(0);
    }
  }
  AsOrdinaryAccount(const AsOrdinaryAccount&) = delete;
  AsOrdinaryAccount& operator=(const AsOrdinaryAccount&) = delete;

 private:
  static void giveAway(const QString& path) {
    EXPECT_EQ(::lchown(QFile::encodeName(path).constData(), kOrdinaryAccount, kOrdinaryAccount), 0)
        << path.toStdString();
  }
  bool root_;
};

struct EntryStatus {
  bool link = false;
  mode_t mode = 0;
};

EntryStatus lookAt(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
  return {S_ISLNK(status.st_mode), mode_t(status.st_mode & 07777)};
}

void setMode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

struct Entry {
  const char* path;  // in the fixture; a trailing "/" makes a folder
  mode_t before;
  mode_t after;
};

// The tree "Skole" and, beside it, what its links name; "Genvej" is a link to the tree, as
// TASTO.INI may name one.
const Entry kEntries[] = {
    {"Skole/", 0555, 0555},  // the root itself is not the walk's
    {"Skole/Top20.dat", 0444, 0644},
    {"Skole/.skjult", 0400, 0600},
    {"Skole/skrivbar.Fjl", 0640, 0640},
    {"Skole/7A/", 0555, 0755},
    {"Skole/7A/Ole£7A.Fjl", 0444, 0644},
    {"Skole/7A/dybere/", 0500, 0700},
    {"Skole/7A/dybere/Bo£7A.Fjl", 0440, 0640},
    // Its owner cannot read it: it gets the write bit, what lies in it is out of reach, and the
    // walk goes on with the rest.
    {"Skole/laast/", 0000, 0200},
    {"Skole/laast/inde.Fjl", 0444, 0444},
    {"Andet/", 0555, 0555},
    {"Andet/fil", 0444, 0444},
    {"Andet/mappe/", 0555, 0555},
    {"Andet/mappe/fil", 0444, 0444},
};
const std::pair<const char*, const char*> kLinks[] = {
    {"Skole/til-fil", "../Andet/fil"},
    {"Skole/7A/til-mappe", "../../Andet/mappe"},
    {"Genvej", "Skole"},
};

TEST(OwnerWriteWalk, AddsTheOwnersWriteBitAndNothingElseNeverThroughALink) {
  QTemporaryDir dir;
  const QString fixture = dir.path() + u'/';
  for (const Entry& e : kEntries) {
    const QString path = fixture + QString::fromUtf8(e.path);
    if (path.endsWith(u'/')) {
      ASSERT_TRUE(QDir().mkpath(path));
    } else {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  for (const auto& [link, target] : kLinks) {
    ASSERT_EQ(::symlink(target, QFile::encodeName(fixture + QString::fromUtf8(link)).constData()),
              0);
  }
  // Deepest first, so that every entry can still be reached while its mode is set.
  for (auto it = std::rbegin(kEntries); it != std::rend(kEntries); ++it) {
    setMode(fixture + QString::fromUtf8(it->path), it->before);
  }
  const QString workingFolder = QDir::currentPath();

  int changed = 0;
  {
    AsOrdinaryAccount account(dir.path());
    changed = makeOwnerWritable(fixture + QStringLiteral("Genvej"));
  }

  // What lies in the unreadable folder can be looked at only once it is opened up again.
  const QString unreadable = fixture + QStringLiteral("Skole/laast/");
  const mode_t unreadableMode = lookAt(unreadable).mode;
  setMode(unreadable, 0700);
  int expectedChanges = 0;
  for (const Entry& e : kEntries) {
    const QString path = fixture + QString::fromUtf8(e.path);
    EXPECT_EQ(path == unreadable ? unreadableMode : lookAt(path).mode, e.after) << e.path;
    expectedChanges += e.before != e.after ? 1 : 0;
  }
  EXPECT_EQ(changed, expectedChanges);
  for (const auto& [link, target] : kLinks) {
    EXPECT_TRUE(lookAt(fixture + QString::fromUtf8(link)).link) << link;
  }
  EXPECT_EQ(QDir::currentPath(), workingFolder);
  for (const Entry& e : kEntries) {  // so that the fixture can be removed
    if (QByteArrayView(e.path).endsWith('/')) {
      setMode(fixture + QString::fromUtf8(e.path), 0700);
    }
  }
}

TEST(OwnerWriteWalk, AStoppedWalkTouchesNothingMoreAndEndsWithItsOwner) {
  QTemporaryDir dir;
  const QString locked = dir.path() + QStringLiteral("/7A/Top20.dat");
  ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/7A")));
  {
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  setMode(locked, 0444);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(makeOwnerWritable(dir.path(), stop.get_token()), 0);
  EXPECT_EQ(lookAt(locked).mode, mode_t(0444));

  // The program may end at any moment of a walk: its owner stops it and waits for it.
  { OwnerWriteWalk(QStringList{dir.path()}).begin(); }
  OwnerWriteWalk walk(QStringList{dir.path()});
  EXPECT_FALSE(walk.begun());
  walk.finish();
  EXPECT_TRUE(walk.begun());
  EXPECT_EQ(lookAt(locked).mode, mode_t(0644));
}

}  // namespace
}  // namespace fd::admin
