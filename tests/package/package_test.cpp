// The Debian package as a school's IT person gets it: built with CPack from this build, its file
// list and dependencies, the menu entries and the AppStream description through their validators,
// and the tutor started from the unpacked program folder as far as its welcome dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/e2e/XSession.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

struct ToolRun {
  int exitCode = -1;
  QString output;
};

ToolRun run(const QString& program, const QStringList& arguments, const QString& folder = {}) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  if (!folder.isEmpty()) {
    process.setWorkingDirectory(folder);
  }
  process.start(program, arguments);
  if (!process.waitForFinished(600000)) {
    process.kill();
    process.waitForFinished();
    return {-1, u"%1 did not finish"_s.arg(program)};
  }
  const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return {code, QString::fromUtf8(process.readAll())};
}

const QStringList kEntries = {u"dk.fingerdans.Tasto"_s, u"dk.fingerdans.TastoTools"_s,
                              u"dk.fingerdans.Bogstavregn"_s};

TEST(DebianPackage, BuildsInstallsAndStartsTheTutor) {
  if (const QString tool =
          missingTool({u"cpack"_s, u"dpkg-deb"_s, u"dpkg-shlibdeps"_s, u"Xvfb"_s, u"xdotool"_s});
      !tool.isEmpty()) {
    GTEST_SKIP() << tool.toStdString() << " is not installed; the package test needs it";
  }
  const QString build = QFileInfo(QStringLiteral(FINGERDANS_TEST_BIN_DIR)).path();
  QTemporaryDir out;
  const ToolRun cpack = run(u"cpack"_s, {u"-G"_s, u"DEB"_s, u"-B"_s, out.path()}, build);
  ASSERT_EQ(cpack.exitCode, 0) << cpack.output.toStdString();
  const QStringList debs = QDir(out.path()).entryList({u"fingerdans_*_amd64.deb"_s}, QDir::Files);
  ASSERT_EQ(debs.size(), 1) << cpack.output.toStdString();
  const QString deb = out.filePath(debs.first());
  EXPECT_TRUE(QRegularExpression(u"^fingerdans_\\d+\\.\\d+\\.\\d+_amd64\\.deb$"_s)
                  .match(debs.first())
                  .hasMatch())
      << debs.first().toStdString();

  const ToolRun contents = run(u"dpkg-deb"_s, {u"-c"_s, deb});
  ASSERT_EQ(contents.exitCode, 0) << contents.output.toStdString();
  QStringList expected = {u"./opt/fingerdans/Tasto"_s,
                          u"./opt/fingerdans/TastoTools"_s,
                          u"./opt/fingerdans/Bogstavregn"_s,
                          u"./opt/fingerdans/Setup"_s,
                          u"./opt/fingerdans/libfingerdans_sound.so"_s,
                          u"./opt/fingerdans/OevelseA.Txt"_s,
                          u"./opt/fingerdans/Proeve.ini"_s,
                          u"./usr/share/metainfo/dk.fingerdans.Tasto.metainfo.xml"_s};
  for (const QString& entry : kEntries) {
    expected << u"./usr/share/applications/%1.desktop"_s.arg(entry)
             << u"./usr/share/icons/hicolor/scalable/apps/%1.svg"_s.arg(entry);
  }
  for (const QString& path : expected) {
    EXPECT_TRUE(contents.output.contains(u' ' + path + u'\n')) << path.toStdString();
  }
  // Only the program folder and the system's desktop folders: nothing in /usr/bin or /etc.
  for (const QString& line : contents.output.split(u'\n', Qt::SkipEmptyParts)) {
    const QString path = line.section(u' ', -1);
    EXPECT_TRUE(path.startsWith(u"./opt/fingerdans/"_s) || path.startsWith(u"./usr/share/"_s) ||
                path == u"./"_s || path == u"./opt/"_s || path == u"./usr/"_s)
        << path.toStdString();
  }

  const ToolRun depends = run(u"dpkg-deb"_s, {u"-f"_s, deb, u"Depends"_s});
  ASSERT_EQ(depends.exitCode, 0) << depends.output.toStdString();
  // The audio library comes with the sound module, which the programs load at the first sound.
  for (const char* library :
       {"libqt6core6", "libqt6widgets6", "libqt6printsupport6", "libqt6multimedia6", "libc6"}) {
    EXPECT_TRUE(depends.output.contains(QLatin1String(library)))
        << library << " missing in " << depends.output.toStdString();
  }

  QTemporaryDir root;
  const ToolRun unpack = run(u"dpkg-deb"_s, {u"-x"_s, deb, root.path()});
  ASSERT_EQ(unpack.exitCode, 0) << unpack.output.toStdString();

  if (missingTool({u"desktop-file-validate"_s}).isEmpty()) {
    for (const QString& entry : kEntries) {
      const ToolRun valid = run(u"desktop-file-validate"_s,
                                {root.filePath(u"usr/share/applications/%1.desktop"_s.arg(entry))});
      EXPECT_EQ(valid.exitCode, 0) << valid.output.toStdString();
      EXPECT_TRUE(valid.output.trimmed().isEmpty()) << valid.output.toStdString();
    }
  }
  if (missingTool({u"appstreamcli"_s}).isEmpty()) {
    const ToolRun valid =
        run(u"appstreamcli"_s,
            {u"validate"_s, u"--no-net"_s,
             root.filePath(u"usr/share/metainfo/dk.fingerdans.Tasto.metainfo.xml"_s)});
    EXPECT_EQ(valid.exitCode, 0) << valid.output.toStdString();
  }

  // The unpacked tutor finds its libraries and its data: on the first run it asks where
  // statistics and top-20 lists are kept.
  XSession x;
  ASSERT_TRUE(x.start()) << "Xvfb did not start";
  const QString program = root.filePath(u"opt/fingerdans"_s);
  QProcess tasto;
  tasto.setProcessEnvironment(x.environment());
  tasto.setWorkingDirectory(program);
  tasto.start(program + u"/Tasto"_s, {});
  ASSERT_TRUE(tasto.waitForStarted());
  EXPECT_FALSE(x.waitForWindow(u"^Velkommen"_s).isEmpty())
      << QString::fromUtf8(tasto.readAllStandardError()).toStdString();
  tasto.kill();
  tasto.waitForFinished();
}

}  // namespace
}  // namespace fd
