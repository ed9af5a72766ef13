// Proeve.ini in the program folder: the grade thresholds, factors and writing time of an exam,
// read at the teacher's tool's start and then used to grade exams at the edges of what an exam
// file can hold.
#include "admin/results/ExamGrading.h"
#include "admin/startup/ExamSettings.h"
#include "common/config/IniFile.h"
#include "common/prompts/Prompter.h"
#include "common/prompts/ScriptedPrompter.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The exam with the fastest, the slowest and a negative speed and the largest error percent a
// results file may hold, and one without errors.
fd::ResultTable edgeExam() {
  fd::ResultTable exam = fd::ResultTable::empty();
  const char* speeds[] = {"999", "1", "-99", "500", "0"};
  for (int n = 0; n < 10; ++n) {
    for (const int first : {1, 21}) {
      fd::ResultRecord& record = exam[first + n];
      record.speedText = QString::fromLatin1(speeds[n % 5]);
      record.errorPercent = n < 5 ? 2.1e7 : 0.0;
      fd::fuzz::require(fd::ResultRecord::errorPercentInRange(record.errorPercent) || n >= 5,
                        "the edge exam holds only what a results file may hold");
    }
  }
  return exam;
}

void grade(const fd::admin::ExamSettings& settings) {
  static const fd::ResultTable exam = edgeExam();
  for (const auto level : {fd::admin::ExamLevel::Beginner, fd::admin::ExamLevel::Practised,
                           fd::admin::ExamLevel::Expert}) {
    (void)fd::admin::gradeExam(exam, settings, level, fd::admin::GradingScale::Ka13);
    for (const bool corrected : {false, true}) {
      // Errors never add points under a factor that is not negative, and never take any away
      // under one that is not positive.
      const int factor = settings.level(level, corrected).factor;
      for (const int speed : {999, 1, 500}) {
        const int points = fd::admin::examPoints(speed, 2.1e7, factor);
        fd::fuzz::require(factor >= 0 ? points <= speed : points >= speed,
                          "errors count against the points as the factor says");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fd::fuzz::inputBytes(data, size);
  if (const std::optional<fd::IniFile> ini = fd::IniFile::parse(bytes)) {
    grade(fd::admin::parseExamSettings(*ini));
  }
  fd::fuzz::writeScratchFile(QString::fromLatin1(fd::admin::kExamSettingsFile), bytes);
  fd::ScriptedPrompter prompter;
  try {
    (void)fd::admin::loadExamSettings(fd::fuzz::scratchFolder(), prompter);
  } catch (const fd::ProgramEnd&) {
    // A file that cannot be read ends the program after its message: that is the right answer.
  }
  return 0;
}
