// Where the storage tests put their files: a folder on the local disk, or a folder on the test
// share (scripts/test-share) seen by two PCs through two separate client mounts. A test of
// storage, locks or saves runs on both, as a parameter:
//
//   class MyTest : public test::StorageTest {};
//   TEST_P(MyTest, ...) { ... folder(Pc::One) ... folder(Pc::Two) ... }
//   INSTANTIATE_STORAGE_TEST_SUITE(MyTest);
//
// Where the share could not be started, the share's cases skip with the reason.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

namespace fd::test {

enum class StorageKind { LocalDisk, Share };
enum class Pc { One, Two };

inline std::string storageName(StorageKind kind) {
  return kind == StorageKind::LocalDisk ? "LocalDisk" : "Share";
}

// The running test share's mounts, read from the file scripts/test-share leaves.
struct ShareMounts {
  QString pc1;
  QString pc2;
  QString server;  // the share's folder on the server's own disk
};

// The share, or std::nullopt with `why` set.
inline std::optional<ShareMounts> testShare(QString* why) {
  const QString folder = QStringLiteral(FINGERDANS_TEST_SHARE_DIR);
  QFile env(folder + QStringLiteral("/env"));
  if (!env.open(QIODevice::ReadOnly)) {
    QFile reason(folder + QStringLiteral("/unavailable"));
    *why = reason.open(QIODevice::ReadOnly)
               ? QStringLiteral("test share unavailable: ") + QString::fromUtf8(reason.readAll())
               : QStringLiteral(
                     "test share not started (ctest starts it; by hand: "
                     "scripts/test-share up %1)")
                     .arg(folder);
    return std::nullopt;
  }
  ShareMounts mounts;
  for (const QByteArray& line : env.readAll().split('\n')) {
    const QString text = QString::fromUtf8(line);
    const auto value = [&](const char* key) {
      const QString prefix = QString::fromLatin1(key) + u'=';
      return text.startsWith(prefix) ? text.mid(prefix.size()) : QString();
    };
    if (const QString v = value("FINGERDANS_SHARE_PC1"); !v.isEmpty()) {
      mounts.pc1 = v;
    } else if (const QString w = value("FINGERDANS_SHARE_PC2"); !w.isEmpty()) {
      mounts.pc2 = w;
    } else if (const QString s = value("FINGERDANS_SHARE_SERVER"); !s.isEmpty()) {
      mounts.server = s;
    }
  }
  if (mounts.pc1.isEmpty() || mounts.pc2.isEmpty() || !QDir(mounts.pc1).exists()) {
    *why = QStringLiteral("test share not mounted (%1/env)").arg(folder);
    return std::nullopt;
  }
  return mounts;
}

// Whether `path` answers within a few seconds. The test share's client (smbnetfs) can deadlock a
// whole mount after it loses its server connection in the middle of a folder listing; every
// process that touches the mount then hangs for good. The look is made by a child process, which
// is left behind if it hangs.
inline bool answers(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const pid_t child = ::fork();
  if (child < 0) {
    return false;
  }
  if (child == 0) {
    struct stat info {};
    ::_exit(::stat(native.constData(), &info) == 0 ? 0 : 1);
  }
  for (int waited = 0; waited < 100; ++waited) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) {
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ::usleep(50000);
  }
  return false;
}

// One test's own folder, made empty, and removed at the end; on the share the same folder seen
// through each PC's mount. Paths have no trailing separator.
class StorageFolder {
 public:
  explicit StorageFolder(StorageKind kind) : kind_(kind) {
    if (kind == StorageKind::LocalDisk) {
      local_ = std::make_unique<QTemporaryDir>();
      if (local_->isValid()) {
        pc1_ = pc2_ = server_ = local_->path();
      } else {
        why_ = QStringLiteral("no temporary folder");
      }
      return;
    }
    const std::optional<ShareMounts> share = testShare(&why_);
    if (!share) {
      return;
    }
    if (!answers(share->pc1) || !answers(share->pc2)) {
      why_ = QStringLiteral("a mount of the test share hangs (its client deadlocked)");
      return;
    }
    const QString name = QStringLiteral("t%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                                   QLatin1Char('0'));
    if (!QDir(share->pc1).mkdir(name)) {
      why_ = QStringLiteral("cannot make a folder on the test share");
      return;
    }
    pc1_ = share->pc1 + u'/' + name;
    pc2_ = share->pc2 + u'/' + name;
    server_ = share->server + u'/' + name;
  }
  ~StorageFolder() {
    if (kind_ == StorageKind::Share && !server_.isEmpty()) {
      // Removed on the server's side: quicker than through a mount, and it needs no mount.
      QDir(server_).removeRecursively();
    }
  }
  StorageFolder(const StorageFolder&) = delete;
  StorageFolder& operator=(const StorageFolder&) = delete;

  bool ok() const { return !pc1_.isEmpty(); }
  const QString& why() const { return why_; }
  StorageKind kind() const { return kind_; }
  const QString& path(Pc pc = Pc::One) const { return pc == Pc::One ? pc1_ : pc2_; }
  // The folder on the server's disk (on the local disk, the folder itself): for looking at what
  // was left without going through a client.
  const QString& serverPath() const { return server_; }

 private:
  StorageKind kind_;
  std::unique_ptr<QTemporaryDir> local_;
  QString pc1_;
  QString pc2_;
  QString server_;
  QString why_;
};

// A test fixture parameterised by where its files are.
class StorageTest : public ::testing::TestWithParam<StorageKind> {
 protected:
  void SetUp() override {
    storage_ = std::make_unique<StorageFolder>(GetParam());
    if (!storage_->ok()) {
      GTEST_SKIP() << storage_->why().toStdString();
    }
  }
  const QString& folder(Pc pc = Pc::One) const { return storage_->path(pc); }
  const QString& serverFolder() const { return storage_->serverPath(); }
  bool onShare() const { return GetParam() == StorageKind::Share; }

 private:
  std::unique_ptr<StorageFolder> storage_;
};

}  // namespace fd::test

#define INSTANTIATE_STORAGE_TEST_SUITE(suite)                                                \
  INSTANTIATE_TEST_SUITE_P(                                                                  \
      Storage, suite,                                                                        \
      ::testing::Values(::fd::test::StorageKind::LocalDisk, ::fd::test::StorageKind::Share), \
      [](const ::testing::TestParamInfo<::fd::test::StorageKind>& storage) {                 \
        return ::fd::test::storageName(storage.param);                                       \
      })
