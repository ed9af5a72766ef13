// The class threshold values in TastoTools.ini, the colour of a result, the stepping fields of
// the threshold dialog and the printed list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "admin/thresholds/ClassThresholds.h"
#include "admin/thresholds/ThresholdFields.h"
#include "admin/thresholds/ThresholdListPrint.h"
#include "common/config/AdminCode.h"
#include "common/fs/FileIo.h"

namespace fd::admin {
namespace {

// The administrator code section as a teacher's file holds it, followed by a class written by
// hand (lower-case section, spaces, a comment) and a section of another tool.
const QByteArray kAdgang =
    "[Adgang]\r\nKode=pbkdf2-sha256$1000$00112233445566778899aabbccddeeff$"
    "0000000000000000000000000000000000000000000000000000000000000000\r\n";
// This file adds a class section written in lower case with a comment line before it, and a
// section of another tool after it. Writes must keep both of these.
const QByteArray kTeacherFile = kAdgang +
                                "\r\n; 7a fra sidste år\r\n[7a]\r\nHastRod=55\r\nHastGul=95\r\n"
                                "FejlRod=25\r\nFejlGul=12\r\n\r\n[Andet]\r\nNoget=1\r\n";

struct Folder {
  QTemporaryDir dir;
  // The path ends in a slash because ThresholdsFile is given a folder and file names are added
  // directly to it.
  QString path() const { return dir.path() + u'/'; }
  QString iniPath() const { return path() + QStringLiteral("TastoTools.ini"); }
  ThresholdsFile file() const { return ThresholdsFile(path()); }
  // The bytes are written under the given name, which is TastoTools.ini unless a test asks for
  // another letter case.
  void put(const QByteArray& bytes, const QString& name = QStringLiteral("TastoTools.ini")) {
    ASSERT_TRUE(writeFileAtomically(path() + name, bytes));
  }
  // Gives empty bytes when there is no file.
  QByteArray bytes() const { return readWholeFile(iniPath()).value_or(QByteArray()); }
};

// The defaults are {40, 60, 30, 20}, in the order red speed, yellow speed, red error, yellow
// error. The error limits are in tenths of a percent.
TEST(ThresholdsFile, ReadGivesTheDefaultsForWhateverIsMissing) {
  struct Case {
    const char* what;
    // An empty file here means no file is written at all; see 652.
    QByteArray file;  // empty: no file at all
    ClassThresholds expected;
    bool hasSection;
  };
  // Three keys here keep their defaults: "fem" is not a number, an empty value gives nothing, and
  // "2,5" with a comma is not read as a number. " 15 " is read as 15 once its spaces go.
  const Case cases[] = {
      {"no file", {}, {40, 60, 30, 20}, false},
      {"no section", kAdgang, {40, 60, 30, 20}, false},
      {"all keys",
       "[7A]\r\nHastRod=55\r\nHastGul=95\r\nFejlRod=25\r\nFejlGul=12\r\n",
       {55, 95, 25, 12},
       true},
      {"section in another case, keys too",
       "[7a]\r\nhastrod=50\r\nHASTGUL=80\r\n",
       {50, 80, 30, 20},
       true},
      {"not numbers",
       "[7A]\r\nHastRod=fem\r\nHastGul=\r\nFejlRod=2,5\r\nFejlGul= 15 \r\n",
       {40, 60, 30, 15},
       true},
      {"empty section", "[7A]\r\n", {40, 60, 30, 20}, true},
  };
  // A fresh folder is used for each case so no file carries over.
  for (const Case& c : cases) {
    Folder folder;
    if (!c.file.isEmpty()) {
      folder.put(c.file);
    }
    // Sections and keys are matched in any letter case. hasSection is true even for a section with
    // no keys.
    const ClassThresholdsRead read = folder.file().read(QStringLiteral("7A"));
    EXPECT_EQ(read.values, c.expected) << c.what;
    EXPECT_EQ(read.hasSection, c.hasSection) << c.what;
  }
}

// The file is found under any spelling of its name, and a write goes to that same file.
TEST(ThresholdsFile, FoundInAnyLetterCase) {
  Folder folder;
  folder.put("[7A]\r\nHastRod=77\r\n", QStringLiteral("TASTOTOOLS.INI"));
  const ThresholdsFile file = folder.file();
  EXPECT_TRUE(file.exists());
  EXPECT_EQ(file.read(QStringLiteral("7A")).values.hastRod, 77);
  // The values go in as red speed, yellow speed, red error, yellow error.
  ASSERT_TRUE(file.write(QStringLiteral("7A"), {41, 61, 31, 21}));
  // The file is written where it is, not beside it in another spelling.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"TASTOTOOLS.INI"});
}

// The new class 8B is added as a full section. The existing [7a] is changed in place.
TEST(ThresholdsFile, WriteKeepsEveryOtherSectionAndTheAdministratorCode) {
  Folder folder;
  folder.put(kTeacherFile);
  const ThresholdsFile file = folder.file();

  ASSERT_TRUE(file.write(QStringLiteral("8B"), {70, 90, 25, 15}));
  ASSERT_TRUE(file.write(QStringLiteral("7A"), {60, 100, 20, 10}));

  const QByteArray after = folder.bytes();
  // The code section at the top must stay byte for byte.
  EXPECT_TRUE(after.startsWith(kAdgang)) << after.constData();
  EXPECT_TRUE(after.contains("[Andet]\r\nNoget=1\r\n")) << after.constData();
  // The existing section keeps its spelling and its comment, and gets the new values.
  EXPECT_TRUE(
      after.contains("; 7a fra sidste år\r\n[7a]\r\nHastRod=60\r\nHastGul=100\r\n"
                     "FejlRod=20\r\nFejlGul=10\r\n"))
      << after.constData();
  EXPECT_TRUE(after.contains("[8B]\r\nHastRod=70\r\nHastGul=90\r\nFejlRod=25\r\nFejlGul=15\r\n"))
      << after.constData();
  // Reading with "8b" finds the section written as [8B].
  EXPECT_EQ(file.read(QStringLiteral("8b")).values, (ClassThresholds{70, 90, 25, 15}));
}

// With no file, the default code is accepted. Creating the file to hold thresholds must keep that
// code accepted and another code refused.
TEST(ThresholdsFile, CreatingTheFileKeepsTheDefaultCodeWorking) {
  Folder folder;
  ASSERT_EQ(checkAdminCode(QStringLiteral("tastebordskunst"), folder.path()),
            AdminCodeCheck::Accepted);
  ASSERT_TRUE(folder.file().write(QStringLiteral("5C"), {45, 65, 35, 25}));

  EXPECT_EQ(checkAdminCode(QStringLiteral("tastebordskunst"), folder.path()),
            AdminCodeCheck::Accepted);
  EXPECT_EQ(checkAdminCode(QStringLiteral("forkert"), folder.path()), AdminCodeCheck::Refused);
  EXPECT_EQ(folder.file().read(QStringLiteral("5C")).values, (ClassThresholds{45, 65, 35, 25}));
  // The file ends with a full CRLF line end, and has no two LF-only line ends in a row.
  EXPECT_TRUE(folder.bytes().endsWith("\r\n"));
  EXPECT_FALSE(folder.bytes().contains("\n\n"));
}

// Erasing "7A" also removes the section spelled [7a], but not the comment or the other sections.
TEST(ThresholdsFile, EraseRemovesOnlyThatSection) {
  Folder folder;
  folder.put(kTeacherFile);
  ASSERT_TRUE(folder.file().erase(QStringLiteral("7A")));
  const QByteArray after = folder.bytes();
  EXPECT_TRUE(after.startsWith(kAdgang)) << after.constData();
  // None of that class's keys may be left behind.
  EXPECT_FALSE(after.contains("HastRod")) << after.constData();
  EXPECT_TRUE(after.contains("[Andet]\r\nNoget=1\r\n")) << after.constData();
  EXPECT_FALSE(folder.file().read(QStringLiteral("7A")).hasSection);
}

// If there is nothing to erase, erase still succeeds. It neither creates a missing file nor
// changes an existing one by a byte.
TEST(ThresholdsFile, EraseWithoutFileOrSectionWritesNothing) {
  Folder missing;
  EXPECT_TRUE(missing.file().erase(QStringLiteral("7A")));
  EXPECT_FALSE(missing.file().exists());

  Folder other;
  other.put(kTeacherFile);
  EXPECT_TRUE(other.file().erase(QStringLiteral("9Z")));
  EXPECT_EQ(other.bytes(), kTeacherFile);
}

// The new name "8a" is written as [8A] with the old values, and the old section is gone.
TEST(ThresholdsFile, RenameMovesTheValuesToTheNewNameInUpperCase) {
  Folder folder;
  folder.put(kTeacherFile);
  ASSERT_TRUE(folder.file().rename(QStringLiteral("7A"), QStringLiteral("8a")));
  const QByteArray after = folder.bytes();
  EXPECT_TRUE(after.startsWith(kAdgang)) << after.constData();
  EXPECT_TRUE(after.contains("[8A]\r\nHastRod=55\r\nHastGul=95\r\nFejlRod=25\r\nFejlGul=12\r\n"))
      << after.constData();
  EXPECT_FALSE(after.contains("[7a]")) << after.constData();
  EXPECT_TRUE(after.contains("[Andet]")) << after.constData();
}

TEST(ThresholdsFile, RenameEdgeCases) {
  {
    // A class that has no section still gets one under its new name, holding the defaults. Other
    // classes keep their values.
    SCOPED_TRACE("a class without a section gets the defaults under the new name");
    Folder folder;
    folder.put(kTeacherFile);
    ASSERT_TRUE(folder.file().rename(QStringLiteral("6X"), QStringLiteral("6y")));
    const ClassThresholdsRead read = folder.file().read(QStringLiteral("6Y"));
    EXPECT_TRUE(read.hasSection);
    EXPECT_EQ(read.values, ClassThresholds{});
    EXPECT_TRUE(folder.bytes().contains("[6Y]")) << folder.bytes().constData();
    EXPECT_EQ(folder.file().read(QStringLiteral("7a")).values.hastRod, 55);
  }
  {
    SCOPED_TRACE("only the letter case changes: the values stay, the name becomes upper case");
    Folder folder;
    folder.put(kTeacherFile);
    // Renaming a class to itself only rewrites its section name in capitals.
    ASSERT_TRUE(folder.file().rename(QStringLiteral("7a"), QStringLiteral("7a")));
    const QByteArray after = folder.bytes();
    EXPECT_TRUE(after.contains("[7A]\r\nHastRod=55\r\nHastGul=95\r\nFejlRod=25\r\nFejlGul=12"))
        << after.constData();
    EXPECT_FALSE(after.contains("[7a]")) << after.constData();
  }
  {
    // An existing [8a] section is dropped as a whole, including keys unknown to the thresholds,
    // and the renamed values take its place.
    SCOPED_TRACE("a stale section of the new name is replaced, not merged");
    Folder folder;
    folder.put(kTeacherFile + "[8a]\r\nHastRod=11\r\nGammel=1\r\n");
    ASSERT_TRUE(folder.file().rename(QStringLiteral("7A"), QStringLiteral("8A")));
    const QByteArray after = folder.bytes();
    EXPECT_FALSE(after.contains("Gammel")) << after.constData();
    EXPECT_EQ(folder.file().read(QStringLiteral("8A")).values, (ClassThresholds{55, 95, 25, 12}));
  }
  {
    // Renaming with no file creates one that keeps the default code working, and that code is
    // accepted in capitals.
    SCOPED_TRACE("no file: it is made, with the default code");
    Folder folder;
    ASSERT_TRUE(folder.file().rename(QStringLiteral("1A"), QStringLiteral("2a")));
    EXPECT_TRUE(folder.file().read(QStringLiteral("2A")).hasSection);
    EXPECT_EQ(checkAdminCode(QStringLiteral("TASTEBORDSKUNST"), folder.path()),
              AdminCodeCheck::Accepted);
  }
}

// A folder named like the file cannot be read as one. Writing and renaming then refuse and give a
// reason, so the unread content is not replaced.
TEST(ThresholdsFile, AFileThatCannotBeReadIsNotWrittenOver) {
  Folder folder;
  // A folder in the file's place cannot be read as a file.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("TastoTools.ini")));
  QString reason;
  EXPECT_FALSE(folder.file().write(QStringLiteral("7A"), {}, &reason));
  // The reason names the file with native separators.
  EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(folder.iniPath()))) << reason.toStdString();
  EXPECT_TRUE(reason.contains(QStringLiteral("kan ikke læses"))) << reason.toStdString();
  reason.clear();
  EXPECT_FALSE(folder.file().rename(QStringLiteral("7A"), QStringLiteral("8A"), &reason));
  EXPECT_FALSE(reason.isEmpty());
  // With no readable file, lines() gives nothing.
  EXPECT_FALSE(folder.file().lines());
  // Reading still gives the defaults.
  EXPECT_EQ(folder.file().read(QStringLiteral("7A")).values, ClassThresholds{});
}

// The target folder does not exist, so the write fails. The reason starts with the file's full
// native path.
TEST(ThresholdsFile, AWriteThatFailsSaysWhichFile) {
  Folder folder;
  // A program folder that is gone (a share that dropped, say): nothing can be written there.
  const QString gone = folder.path() + QStringLiteral("borte/");
  QString reason;
  EXPECT_FALSE(ThresholdsFile(gone).write(QStringLiteral("7A"), {}, &reason));
  EXPECT_TRUE(reason.startsWith(QStringLiteral("Filen ") +
                                QDir::toNativeSeparators(gone + QStringLiteral("TastoTools.ini")) +
                                QStringLiteral(" kunne ikke skrives.")))
      << reason.toStdString();
}

// lines() decodes the file as Windows-1252 and splits it at CRLF, with no empty entry after the
// last line end.
TEST(ThresholdsFile, LinesAreTheFileAsItStands) {
  Folder folder;
  EXPECT_FALSE(folder.file().lines());
  folder.put("[7A]\r\nHastRod=40\r\n; Gr\xf8n er godt\r\n");  // Windows-1252, as the file is kept
  EXPECT_EQ(folder.file().lines(),
            (QStringList{"[7A]", "HastRod=40", QStringLiteral("; Grøn er godt")}));
}

// With the defaults, speed is red below 40 (39.9 is still red), yellow from 40, and green from 60.
TEST(ResultColour, EdgesWithTheDefaults) {
  const ClassThresholds defaults;
  struct SpeedCase {
    double speed;
    ResultColour colour;
  };
  for (const SpeedCase& c :
       {SpeedCase{0, ResultColour::Red}, SpeedCase{39, ResultColour::Red},
        SpeedCase{39.9, ResultColour::Red}, SpeedCase{40, ResultColour::Yellow},
        SpeedCase{59, ResultColour::Yellow}, SpeedCase{60, ResultColour::Green}}) {
    EXPECT_EQ(speedColour(c.speed, defaults), c.colour) << c.speed;
  }
  struct ErrorCase {
    double percent;
    ResultColour colour;
  };
  // The error percentage is red above 3.0, yellow above 2.0 up to 3.0, and green at 2.0 or less.
  for (const ErrorCase& c :
       {ErrorCase{3.01, ResultColour::Red}, ErrorCase{3.00, ResultColour::Yellow},
        ErrorCase{2.01, ResultColour::Yellow}, ErrorCase{2.00, ResultColour::Green},
        ErrorCase{0, ResultColour::Green}}) {
    EXPECT_EQ(errorColour(c.percent, defaults), c.colour) << c.percent;
  }
  // The error limits are tenths of a percent.
  EXPECT_EQ(errorColour(1.6, {40, 60, 25, 15}), ResultColour::Yellow);
  EXPECT_EQ(errorColour(2.6, {40, 60, 25, 15}), ResultColour::Red);
}

using F = ThresholdField;

// The fields are taken in the dialog's order: green speed, yellow speed, green error, yellow
// error. Their start values {60, 40, 20, 30} store as ClassThresholds {40, 60, 30, 20}.
std::array<int, 4> valuesOf(const ThresholdFields& fields) {
  return {fields.value(F::HastGroen), fields.value(F::HastGul), fields.value(F::FejlGroen),
          fields.value(F::FejlGul)};
}

// The ranges are: green speed 10–400, yellow speed 5–399, green error 0–200, yellow error 1–300.
TEST(ThresholdFields, StartValuesAndRanges) {
  const ThresholdFields fields;
  EXPECT_EQ(valuesOf(fields), (std::array<int, 4>{60, 40, 20, 30}));
  EXPECT_EQ(fields.thresholds(), (ClassThresholds{40, 60, 30, 20}));
  struct Case {
    F field;
    int below, minimum, maximum, above;
  };
  for (const Case& c : {Case{F::HastGroen, 9, 10, 400, 401}, Case{F::HastGul, 4, 5, 399, 400},
                        Case{F::FejlGroen, -1, 0, 200, 201}, Case{F::FejlGul, 0, 1, 300, 301}}) {
    const FieldRange range = fieldRange(c.field);
    EXPECT_EQ(range.minimum, c.minimum);
    EXPECT_EQ(range.maximum, c.maximum);
    // Out-of-range values are held at the ends (checks off, so only the range acts).
    ThresholdFields f;
    // Applying a suggestion switches the partner checks off, so the clamping to the range is all
    // that acts here.
    f.applySuggestion(0);
    f.change(c.field, c.below);
    EXPECT_EQ(f.value(c.field), c.minimum);
    f.change(c.field, c.above);
    EXPECT_EQ(f.value(c.field), c.maximum);
  }
}

// Green speed must stay above yellow speed, and green error below yellow error. A field that
// crosses its partner is set one step short of it. For example, yellow speed 60 against green 60
// becomes 59.
TEST(ThresholdFields, EachFieldGivesWayToItsPartner) {
  struct Case {
    const char* what;
    F field;
    int value;
    std::array<int, 4> expected;  // green speed, yellow speed, green error, yellow error
  };
  const Case cases[] = {
      {"yellow speed stepped up to green", F::HastGul, 60, {60, 59, 20, 30}},
      {"yellow speed just below green", F::HastGul, 59, {60, 59, 20, 30}},
      {"green speed stepped down to yellow", F::HastGroen, 40, {41, 40, 20, 30}},
      {"green speed above yellow", F::HastGroen, 41, {41, 40, 20, 30}},
      {"green error stepped up to yellow", F::FejlGroen, 30, {60, 40, 29, 30}},
      {"green error below yellow", F::FejlGroen, 29, {60, 40, 29, 30}},
      {"yellow error stepped down to green", F::FejlGul, 20, {60, 40, 20, 21}},
      {"yellow error above green", F::FejlGul, 21, {60, 40, 20, 21}},
  };
  for (const Case& c : cases) {
    ThresholdFields fields;
    fields.change(c.field, c.value);
    EXPECT_EQ(valuesOf(fields), c.expected) << c.what;
  }
}

// Green speed 10 is below yellow 399, so green goes to 399 + 1 = 400, the top of its range. Green
// error 200 is at or above yellow 1, so it goes to 1 − 1 = 0, the bottom of its range.
TEST(ThresholdFields, CorrectionsReachTheEndsOfTheRanges) {
  ThresholdFields fields;
  fields.change(F::HastGroen, 400);
  fields.change(F::HastGul, 399);
  fields.change(F::HastGroen, 10);  // the yellow speed stays, so green goes back above it
  EXPECT_EQ(fields.value(F::HastGroen), 400);
  fields.change(F::FejlGroen, 0);
  fields.change(F::FejlGul, 1);
  fields.change(F::FejlGroen, 200);
  EXPECT_EQ(fields.value(F::FejlGroen), 0);
}

// Suggestions 0, 1 and 2 fill all four fields at once. No field is corrected against its partner
// while the others are still being set.
TEST(ThresholdFields, SuggestionsFillTheFieldsWithoutCorrections) {
  struct Case {
    int item;
    std::array<int, 4> shown;
    ClassThresholds stored;
  };
  const Case cases[] = {
      {0, {60, 40, 20, 30}, {40, 60, 30, 20}},
      {1, {90, 70, 15, 25}, {70, 90, 25, 15}},
      {2, {150, 120, 10, 15}, {120, 150, 15, 10}},
  };
  for (const Case& c : cases) {
    // From the far end of the other sets, so a field put in before its partner would be
    // corrected if the checks were on.
    for (int from : {0, 2}) {
      // leaveSuggestionChoice switches the checks back on. The next applySuggestion switches them
      // off again.
      ThresholdFields fields;
      fields.applySuggestion(from);
      fields.leaveSuggestionChoice();
      fields.applySuggestion(c.item);
      EXPECT_EQ(valuesOf(fields), c.shown) << c.item << " from " << from;
      EXPECT_EQ(fields.thresholds(), c.stored) << c.item;
    }
  }
}

// While a suggestion is being applied, yellow speed 200 may exceed green 150. After the choice is
// left, 201 is corrected to 150 − 1 = 149.
TEST(ThresholdFields, ChecksResumeOnlyWhenTheSuggestionChoiceIsLeft) {
  ThresholdFields fields;
  fields.applySuggestion(2);  // 150, 120, 10, 15
  EXPECT_TRUE(fields.applyingSuggestion());
  fields.change(F::HastGul, 200);
  EXPECT_EQ(fields.value(F::HastGul), 200);
  fields.leaveSuggestionChoice();
  fields.change(F::HastGul, 201);
  EXPECT_EQ(fields.value(F::HastGul), 149);
  // An item outside the list changes nothing and does not switch the checks off.
  fields.applySuggestion(3);
  EXPECT_FALSE(fields.applyingSuggestion());
  EXPECT_EQ(valuesOf(fields), (std::array<int, 4>{150, 149, 10, 15}));
}

// The title is indented with 35 spaces and the date line with 48. After two empty lines, each
// given line is printed after eight tabs, the empty one included.
TEST(ThresholdListPrint, HeadingThenTheLinesAfterEightTabs) {
  const PrintStream print =
      thresholdListPrint({"[7A]", "HastRod=40", ""}, QStringLiteral("03-02-2025 "));
  EXPECT_EQ(
      plainLines(print),
      (QStringList{
          QString(35, u' ') + "Fingerdans", "",
          QString(48, u' ') + QStringLiteral("Grænseværdier udskrevet den ") + "03-02-2025 ", "",
          "", QString(8, u'\t') + "[7A]", QString(8, u'\t') + "HastRod=40", QString(8, u'\t')}));
  // Times New Roman 20 bold for the title, 14 bold for the date line, 10 regular for the rest.
  const QList<PrintOp> ops = print.ops();
  // The first three operations set the font, size 20 and bold before any text.
  const QList<PrintOp> styles = {ops.at(0), ops.at(1), ops.at(2)};
  EXPECT_EQ(styles, (QList<PrintOp>{{PrintOp::Font, "Times New Roman"},
                                    {PrintOp::Size, {}, 20},
                                    {PrintOp::Bold, {}, 0, true}}));
  // The current size and weight are followed through the operations so that each text can be
  // checked against the style in force when it is printed.
  int size = 0;
  bool bold = false;
  for (const PrintOp& op : ops) {
    if (op.kind == PrintOp::Size) {
      size = op.size;
    } else if (op.kind == PrintOp::Bold) {
      bold = op.bold;
    } else if (op.kind == PrintOp::Text && op.text.startsWith(u'\t')) {
      EXPECT_EQ(size, 10);
      EXPECT_FALSE(bold);
    } else if (op.kind == PrintOp::Text && op.text.contains(QStringLiteral("udskrevet"))) {
      EXPECT_EQ(size, 14);
      EXPECT_TRUE(bold);
    }
  }
}

}  // namespace
}  // namespace fd::admin
