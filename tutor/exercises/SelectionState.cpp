// Choosing and starting exercises.
#include "tutor/exercises/SelectionState.h"

namespace fd {

// Only the chosen row and firstOfRow_ change here; row_ and series_ wait for start(). A and
// Correction share slot 0, and an out-of-range row gives an empty caption.
RowChoice SelectionState::chooseRow(Family family, int row) {
  family_ = family;
  chosenRow_[index(family)] = row;
  firstOfRow_ = ExerciseId::firstOfRow(row);
  RowChoice choice{catalogue::withoutAccelerators(catalogue::rowCaptions(family).value(row)),
                   catalogue::textSizeOf(family, row)};
  // The A series list starts again from series 1 whichever list was clicked, but after Esc it
  // stays where the pupil left off. The B series list keeps its place.
  if (!leftWithEsc_) {
    chosenSeries_[index(Family::A)] = 1;
    choice.resetSeriesListA = true;
  }
  return choice;
}

// Series 10 reads caption "1&0", giving "Serie 10".
QString SelectionState::chooseSeries(Family family, int series) {
  chosenSeries_[index(family)] = series;
  return QString::fromUtf16(catalogue::kSeriesPrefix) +
         catalogue::withoutAccelerators(catalogue::seriesCaptions().value(series - 1));
}

StartView SelectionState::start() {
  StartView view;
  // A drill leaves row_, series_ and exerciseId_ as they were; recordId uses the drill key
  // instead.
  if (family_ == Family::Correction) {
    german_ = false;
    view.panel0 = QString::fromUtf16(catalogue::kCorrectionPanel);
    view.panel1 = catalogue::drillShortName(drillKey_);
    lineNumber_ = catalogue::firstLineOfDrill(drillKey_);
  } else {
    row_ = chosenRow_[index(family_)];
    series_ = chosenSeries_[index(family_)];
    exerciseId_ = ExerciseId::of(row_, series_);
    firstOfRow_ = ExerciseId::firstOfRow(row_);
    lineNumber_ = catalogue::firstLineOf(row_, series_);
    german_ = family_ == Family::B && row_ == catalogue::kGermanRowB;
    view.panel0 = catalogue::withoutAccelerators(catalogue::rowCaptions(family_).value(row_));
    view.panel1 = QString::fromUtf16(catalogue::kSeriesPrefix) + QString::number(series_);
  }
  view.germanCaptions = german_;
  view.panel4 = german_ ? QString::fromUtf16(catalogue::kGermanPanel) : QString();
  view.lineNumber = lineNumber_;
  // currentLine reads family_'s store at the line number set just above.
  view.lineText = currentLine();
  return view;
}

StartView SelectionState::startDrill(int drillKey) {
  family_ = Family::Correction;
  drillKey_ = drillKey;
  if (drillKey == catalogue::kNumberDrill) {
    // Only set here; TypingEngine::abandon clears it.
    numberDrill_ = true;
  }
  return start();
}

NextSeries SelectionState::nextSeries() {
  // Past series 10 nothing changes and the caller reports that no series is left.
  if (series_ >= catalogue::kSeries) {
    return {true, QString()};
  }
  ++series_;
  // The id follows the series, e.g. row 2 series 4 goes from 24 to 25; the line number is left
  // alone, as the engine already stands on the next block's first typed line.
  exerciseId_.value += 1;
  return {false, QString::number(series_)};
}

ExerciseId SelectionState::recordId() const {
  return family_ == Family::Correction ? ExerciseId::ofDrill(drillKey_) : exerciseId_;
}

}  // namespace fd
