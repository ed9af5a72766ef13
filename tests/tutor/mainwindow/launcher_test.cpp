/*
 * Checks the launcher's command-line builders down to each character and makes one real start of a
 * shell script to see the working folder and arguments it receives. The builders quote the name,
 * pupil and class, turn the sound choice into a digit and leave the configuration file unquoted.
 * The start test polls for the script's output file for up to five seconds before reading it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "common/fs/FileIo.h"
#include "tutor/mainwindow/Launcher.h"

namespace fd {
namespace {

using namespace launcher;

TEST(Launcher, AmpersandStrip) {
  struct Case {
    QString in, out;
  };
  // The cases pin how doubled and single ampersands are handled together, including a lone "&&"
  // and one at the end.
  for (const Case& c : {Case{"A&&B", "A&B"}, Case{"A&B", "A&B"}, Case{"A&&B&C", "A&BC"},
                        Case{"&&", "&"}, Case{"A&&", "A&"}, Case{"Fingerdans", "Fingerdans"}}) {
    EXPECT_EQ(ampersandStrip(c.in), c.out) << c.in.toStdString();
  }
}

TEST(Launcher, CommandLinesAreBuiltExactly) {
  // Sound choices become digits: None 0, Windows 1, Normal 2. The game name loses its leading
  // spaces but keeps the trailing one, and "&&" becomes "&".
  EXPECT_EQ(gameLine("  Finger&&dans ", SoundChoice::None, "Anna Bo", "7A", "TASTO.INI"),
            "\"Finger&dans \" 0 \"Anna Bo\" \"7A\" TASTO.INI");
  EXPECT_EQ(gameLine("X", SoundChoice::Normal, "A", "B", "skole.ini"),
            "\"X\" 2 \"A\" \"B\" skole.ini");
  EXPECT_EQ(gameLine("X", SoundChoice::Windows, "A", "B", "c"), "\"X\" 1 \"A\" \"B\" c");
  EXPECT_EQ(examLine("Anna", "7A", "Fingerdans", "/srv/Stat/7A/"),
            "\"Anna\" \"7A\" \"Fingerdans\" \"/srv/Stat/7A/\"");
  // Unlike gameLine, viewerLine trims both ends of the name, keeps "&&" as it is and quotes the
  // number too.
  EXPECT_EQ(viewerLine("Anna", 1234, " Finger&&dans "),
            "\"Anna\" \"1234\" \"MainProgram\" \"Finger&&dans\"");
}

TEST(Launcher, StartsTheProgramInTheProgramFolderWithItsArguments) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  // A stand-in program that writes its working folder and arguments, one per line.
  ASSERT_TRUE(writeFileAtomically(folder + "Bane",
                                  "#!/bin/sh\npwd > args.tmp\nprintf '%s\\n' \"$@\" >> args.tmp\n"
                                  "mv args.tmp args.txt\n"));
  // The script needs the owner's execute bit. It is saved as "Bane" while start is given
  // "Bane.exe", so the test passes only if start finds it under that name.
  QFile::setPermissions(folder + "Bane", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(start(folder, "Bane.exe",
                    gameLine("Fingerdans", SoundChoice::Normal, "Anna Bo", "7A", "my file.ini")));
  // The script renames its temporary file as its last step, so "args.txt" appears only once it is
  // complete.
  for (int i = 0; i < 500 && !QFile::exists(folder + "args.txt"); ++i) {
    QThread::msleep(10);
  }
  const QList<QByteArray> lines = readWholeFile(folder + "args.txt").value_or("").split('\n');
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0], dir.path().toUtf8());
  // The name keeps its space; an unquoted file name with a space splits, as it always did.
  EXPECT_EQ(lines.mid(1, 6),
            (QList<QByteArray>{"Fingerdans", "2", "Anna Bo", "7A", "my", "file.ini"}));
  // Only "Bane" exists in the folder, so starting "Proeve.exe" must report false.
  EXPECT_FALSE(start(folder, "Proeve.exe", "\"x\""));
}

}  // namespace
}  // namespace fd
