/*
 * Reads the grade thresholds, error factors, writing time and comparison factors from Proeve.ini.
 * Each of the six level sections, three levels with and without correction, is described by a
 * LevelKeys entry that names its section, key prefix and factor key and holds the defaults used
 * where a key is missing. loadExamSettings finds and loads the file, ends the program with a
 * message when it is absent or unreadable, and raises a writing time below the shortest allowed.
 */
#include "admin/startup/ExamSettings.h"

#include <QDir>

#include "admin/AdminTexts.h"
#include "common/config/IniFile.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"

namespace fd::admin {
namespace {

// The grades whose thresholds the file names, in the order of GradeThresholds::thresholds.
constexpr std::array<int, 10> kGrades = {0, 3, 5, 6, 7, 8, 9, 10, 11, 13};

// One level's section, key prefix and factor key, with the defaults of its ten thresholds and of
// its factor.
struct LevelKeys {
  const char* section;
  const char* prefix;
  const char* factorKey;
  std::array<int, 10> thresholds;
  int factor;
};

// Default thresholds per level, shared by the sections with and without correction; each index
// matches kGrades, so kBeginner[4] = 23 is the default of key "B7" in section "Beg".
constexpr std::array<int, 10> kBeginner = {0, 5, 8, 14, 23, 39, 70, 98, 137, 192};
constexpr std::array<int, 10> kPractised = {0, 8, 13, 22, 37, 62, 93, 130, 181, 254};
constexpr std::array<int, 10> kExpert = {0, 15, 24, 41, 68, 113, 144, 201, 281, 394};

constexpr std::array<LevelKeys, 3> kWithout = {{
    {"Beg", "B", "FaktorBeg", kBeginner, 5},
    {"Oev", "O", "FaktorOev", kPractised, 10},
    {"Eks", "E", "FaktorEks", kExpert, 15},
}};
// With correction the section and prefix gain "R", the factor key puts "R" after "Faktor", and the
// default factor doubles: Beginner 5 becomes 10.
constexpr std::array<LevelKeys, 3> kWith = {{
    {"BegR", "BR", "FaktorRBeg", kBeginner, 10},
    {"OevR", "OR", "FaktorROev", kPractised, 20},
    {"EksR", "ER", "FaktorREks", kExpert, 30},
}};

GradeThresholds readLevel(const IniFile& ini, const LevelKeys& keys) {
  const QString section = QString::fromLatin1(keys.section);
  GradeThresholds level;
  for (std::size_t i = 0; i < kGrades.size(); ++i) {
    // The key is the prefix followed by the grade: for the Practised level without correction,
    // index 9 reads "O13" in section "Oev", default 254.
    level.thresholds[i] =
        ini.intValue(section, QString::fromLatin1(keys.prefix) + QString::number(kGrades[i]),
                     keys.thresholds[i]);
  }
  level.factor = ini.intValue(section, QString::fromLatin1(keys.factorKey), keys.factor);
  return level;
}

}  // namespace

ExamSettings parseExamSettings(const IniFile& ini) {
  ExamSettings settings;
  // Index i follows ExamLevel's order Beginner, Practised, Expert, which ExamSettings::level
  // relies on.
  for (std::size_t i = 0; i < 3; ++i) {
    settings.withoutCorrection[i] = readLevel(ini, kWithout[i]);
    settings.withCorrection[i] = readLevel(ini, kWith[i]);
  }
  settings.examSeconds =
      ini.intValue(QStringLiteral("TidSekunder"), QStringLiteral("EksamensTid"), 300);
  settings.compareFactor =
      ini.intValue(QStringLiteral("System"), QStringLiteral("FaktorSammenlign"), 10);
  settings.compareFactorCorrected =
      ini.intValue(QStringLiteral("System"), QStringLiteral("FaktorRSammenlign"), 20);
  return settings;
}

ExamSettings loadExamSettings(const QString& programFolder, Prompter& prompter) {
  const QString name = QString::fromLatin1(kExamSettingsFile);
  const QString path = existingFile(withTrailingSeparator(programFolder), name);
  if (path.isEmpty()) {
    prompter.message(
        QStringLiteral("Filen %1 blev ikke fundet - eller TastoTools.exe er omdøbt ").arg(name),
        QString::fromUtf16(kEndCaption), PromptIcon::Critical);
    endProgram(1);
  }
  const std::optional<IniFile> ini = IniFile::load(path);
  if (!ini) {
    prompter.message(QStringLiteral("Filen %1 kan ikke læses - programmet afsluttes")
                         .arg(QDir::toNativeSeparators(path)),
                     QString::fromUtf16(kEndCaption), PromptIcon::Critical);
    endProgram(1);
  }
  ExamSettings settings = parseExamSettings(*ini);
  // Only the writing time is checked: a value of 120 is reported and replaced by 180, while
  // thresholds and factors are kept as read.
  if (settings.examSeconds < kShortestExamSeconds) {
    prompter.message(
        QStringLiteral("Mindste skrivetid er 180 sekunder - Lav ændringer i Proeve.ini"),
        QString::fromUtf16(kAdminTitle), PromptIcon::Warning);
    settings.examSeconds = kShortestExamSeconds;
  }
  return settings;
}

}  // namespace fd::admin
