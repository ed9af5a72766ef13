/*
 * Runs the fingerdans-data program's admin-code command as a child process against a temporary
 * program folder and checks what it reports and stores. adminCode sends the code on standard
 * input, closes the channel so the tool sees the end of input, waits for it to exit, and collects
 * the exit code and both output streams into a CommandRun. The fixture is built anew for each
 * test, so each test starts with an empty QTemporaryDir. Its folder path ends in a slash, and
 * settings names TastoTools.ini inside that folder.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "common/config/AdminCode.h"
#include "common/fs/FileIo.h"

namespace fd {
namespace {

struct CommandRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// Closing the write channel is what lets the tool stop reading. If waitForFinished times out, that
// is reported as a test failure, but the result is still returned.
CommandRun adminCode(const QString& folder, const QByteArray& input) {
  QProcess tool;
  tool.start(QStringLiteral(FINGERDANS_PROGRAM_DIR "/fingerdans-data"),
             {QStringLiteral("admin-code"), folder});
  tool.write(input);
  tool.closeWriteChannel();
  EXPECT_TRUE(tool.waitForFinished());
  return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
          QString::fromUtf8(tool.readAllStandardError())};
}

class AdminCodeCommand : public ::testing::Test {
 protected:
  QTemporaryDir program;
  QString folder = program.path() + u'/';
  QString settings = folder + QStringLiteral("TastoTools.ini");
};

TEST_F(AdminCodeCommand, SetsTheCodeFromOneLineOfStandardInput) {
  ASSERT_TRUE(writeFileAtomically(settings, "[7A]\r\nHastRod=50\r\n"));
  // Only the first input line is taken, so the second line must be refused as a code.
  const CommandRun run = adminCode(folder, "Ny Kode æ\r\nnot read\n");
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(settings)) << run.out.toStdString();
  // The code was typed in mixed case, yet the upper-case spelling, Æ included, is accepted.
  EXPECT_EQ(checkAdminCode(QStringLiteral("NY KODE Æ"), folder), AdminCodeCheck::Accepted);
  EXPECT_EQ(checkAdminCode(QStringLiteral("not read"), folder), AdminCodeCheck::Refused);
  // The section that was already in the file must still open it, so storing the code does not drop
  // the existing content.
  EXPECT_TRUE(readWholeFile(settings).value().startsWith("[7A]\r\nHastRod=50\r\n"));
}

TEST_F(AdminCodeCommand, RefusesCodesItCannotStoreAndWritesNothing) {
  const struct {
    QByteArray input;
    const char* message;
  } rows[] = {
      {"", "må ikke være blank"},
      {"  \n", "må ikke være blank"},
      {"kode\xc5\x81\n", "tegnet \"\xc5\x81\" (U+0141)"},  // Ł in UTF-8
      {"kode\xff\n", "(U+FFFD)"},                          // not UTF-8 at all
      {QByteArray(21, 'x') + "\n", "højst være på 20 tegn"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input.toStdString());
    const CommandRun run = adminCode(folder, row.input);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.message))) << run.err.toStdString();
    // The folder starts empty, so for every refused input the tool must fail before it writes
    // anything.
    EXPECT_FALSE(QFileInfo::exists(settings));
  }

  // A folder that does not exist is refused with its own message, before any code is stored.
  const CommandRun missing = adminCode(folder + QStringLiteral("nowhere"), "kode\n");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.contains(QStringLiteral("findes ikke"))) << missing.err.toStdString();
}

}  // namespace
}  // namespace fd
