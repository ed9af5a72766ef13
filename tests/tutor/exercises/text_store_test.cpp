// Exercise text files: slots, the 80-character cut and loading from the program folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <utility>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "tutor/exercises/ExerciseTexts.h"
#include "tutor/exercises/TextStore.h"

namespace fd {
namespace {

// ASSERT_TRUE in a void helper returns only from the helper, so after a failed open the calling
// test carries on.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(TextStore, LinesGoToTheirSlotsCutTo80Characters) {
  TextStore store;
  store.setLine(5, QStringLiteral("held before"));
  // The line is 80 x's followed by 20 y's, so the cut must keep exactly the x's.
  const QByteArray longLine = QByteArray(80, 'x') + QByteArray(20, 'y');
  // Each byte becomes one character (0xE6 gives æ), and an empty line stays empty. Slot 5 keeps
  // its earlier text because the file fills only four slots.
  store.load("Overskrift\r\n" + longLine + "\r\n\r\nS\xE6t \xF8l p\xE5 bordet\r\n");

  EXPECT_EQ(store.line(1), QStringLiteral("Overskrift"));
  EXPECT_EQ(store.line(2), QString(80, u'x'));
  EXPECT_EQ(store.line(3), QString());
  EXPECT_EQ(store.line(4), QStringLiteral(u"Sæt øl på bordet"));
  EXPECT_EQ(store.line(5), QStringLiteral("held before"));
  // Slots 0 and 501 lie outside 1..500 and read as empty.
  EXPECT_EQ(store.line(0), QString());
  EXPECT_EQ(store.line(501), QString());
}

TEST(TextStore, StopsAtSlot500) {
  QByteArray bytes;
  // 503 lines are written, but only slots up to 500 are filled.
  for (int i = 1; i <= 503; ++i) {
    bytes += "L" + QByteArray::number(i) + "\r\n";
  }
  TextStore store;
  store.load(bytes);
  EXPECT_EQ(store.line(500), QStringLiteral("L500"));
  EXPECT_EQ(store.line(501), QString());
}

TEST(ExerciseTexts, LoadsTheThreeFilesAndReportsAMissingOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + QDir::separator();
  writeFile(folder + "OevelseA.Txt", "A heading\r\nfdjk \xE6\xF8\xE5\r\n");
  // The lower-case name shows that files are found in any letter case. OevelseB.Txt is left out,
  // so exactly one prompt should follow.
  writeFile(folder + "korrekt.txt", "K heading\r\naaa\r\n");  // any letter case

  ExerciseTexts texts;
  // The missing B file leaves this earlier line in the b store.
  texts.b.setLine(2, QStringLiteral("kept"));
  ScriptedPrompter prompter;
  texts.load(folder, prompter);

  EXPECT_EQ(texts.a.line(2), QStringLiteral(u"fdjk æøå"));
  EXPECT_EQ(texts.b.line(2), QStringLiteral("kept"));
  EXPECT_EQ(texts.correction.line(2), QStringLiteral("aaa"));
  EXPECT_EQ(texts.store(Family::Correction).line(1), QStringLiteral("K heading"));
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].text, QStringLiteral("Filen findes ikke"));
  EXPECT_EQ(prompter.prompts[0].caption, QStringLiteral("Fejl"));
}

// A folder or a huge file where a text belongs is there, so "missing" would mislead: the message
// names it and says what is wrong.
TEST(ExerciseTexts, SomethingElseInATextsPlaceIsNamed) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QDir::separator();
  writeFile(folder + "OevelseA.Txt", "A\r\n");
  writeFile(folder + "Korrekt.Txt", "K\r\n");
  const QString b = folder + "OevelseB.Txt";
  // A directory and then a 2^30 = 1073741824-byte file are each put in the B file's place. Both
  // must give one error that names the path, never the missing-file message.
  for (const auto& [make, text] :
       {std::pair{std::function<bool()>([&] { return QDir().mkdir(b); }),
                  b + " er ikke en almindelig fil og kan ikke læses."},
        std::pair{std::function<bool()>([&] {
                    QFile file(b);
                    return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
                  }),
                  "Filen " + b + " er for stor til at blive læst (1073741824 byte, højst " +
                      QString::number(kMaxTextFileBytes) + ")."}}) {
    // This clears whatever the previous pair made, so make() finds nothing at that path.
    QFile::remove(b);
    QDir().rmdir(b);
    ASSERT_TRUE(make());
    ExerciseTexts texts;
    ScriptedPrompter prompter;
    texts.load(folder, prompter);
    EXPECT_EQ(prompter.texts(), QStringList{text});
    EXPECT_EQ(prompter.captions(), QStringList{"Fejl"});
  }
}

}  // namespace
}  // namespace fd
