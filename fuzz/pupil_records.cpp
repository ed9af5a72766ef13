// The pupil's record files: the two result tables and the exam file ("£", "#", "§"), the key
// tally ("&") and the confusion counts ("@"). Each decoder must refuse what it cannot read, and
// what it reads must survive being written back and graded.
#include "admin/results/ExamGrading.h"
#include "common/pupil/PupilTables.h"
#include "fuzz/FuzzSupport.h"

namespace {

using fd::fuzz::require;

bool sameRecord(const fd::ResultRecord& a, const fd::ResultRecord& b) {
  return a.number == b.number && a.speedText == b.speedText && a.errorText == b.errorText &&
         a.errorPercent == b.errorPercent;
}

void checkResultTable(const QByteArray& bytes) {
  const std::optional<fd::ResultTable> table = fd::decodeResultTable(bytes);
  if (!table) {
    return;
  }
  const std::optional<fd::ResultTable> again = fd::decodeResultTable(fd::encodeResultTable(*table));
  require(again.has_value(), "a result table read is written so that it reads again");
  for (int i = 0; i < fd::ResultTable::kRecords; ++i) {
    require(sameRecord((*table)[i], (*again)[i]), "a result table keeps its records when written");
    (void)(*table)[i].hasResult();
    (void)(*table)[i].speed();
  }
  // Read as an exam file: graded at every level on both scales.
  const fd::admin::ExamSettings settings;
  for (const auto level : {fd::admin::ExamLevel::Beginner, fd::admin::ExamLevel::Practised,
                           fd::admin::ExamLevel::Expert}) {
    for (const auto scale : {fd::admin::GradingScale::Ka13, fd::admin::GradingScale::Ka7}) {
      (void)fd::admin::gradeExam(*table, settings, level, scale);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fd::fuzz::inputBytes(data, size);
  checkResultTable(bytes);
  if (const std::optional<fd::KeyTally> tally = fd::decodeKeyTally(bytes)) {
    (void)tally->isOldFormat();
    require(fd::encodeKeyTally(*tally) == bytes, "a key tally is written back byte for byte");
  }
  if (const std::optional<fd::ConfusionCounts> counts = fd::decodeConfusionCounts(bytes)) {
    require(fd::encodeConfusionCounts(*counts) == bytes,
            "confusion counts are written back byte for byte");
  }
  return 0;
}
