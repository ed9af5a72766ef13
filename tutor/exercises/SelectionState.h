// SelectionState: which exercise the main window has chosen and which line of it is shown; the
// choosing and starting steps return what the window must show.
#pragma once

#include <QString>

#include <array>
#include <optional>

#include "tutor/exercises/Catalogue.h"
#include "tutor/exercises/ExerciseId.h"
#include "tutor/exercises/ExerciseTexts.h"

namespace fd {

struct RowChoice {
  QString panel0;  // status bar panel 0: the row's caption without "&"
  catalogue::TextSize textSize;
  bool resetSeriesListA = false;  // the A series list goes back to series 1
};

struct StartView {
  QString panel0;
  QString panel1;
  QString panel4;  // "Tysk tastatur" or empty
  bool germanCaptions = false;
  int lineNumber = 0;
  QString lineText;  // for the text label `LbTekst`
  // The typing field's new text, when the step sets it (entering the typing field does).
  std::optional<QString> fieldText;
};

struct NextSeries {
  bool noMore = false;  // after series 10: say kNoMoreSeriesText and go back to the list
  QString panel1;
};

class SelectionState {
 public:
  explicit SelectionState(const ExerciseTexts& texts) : texts_(texts) {}

  // A click on row 0..7 of the A or B list.
  RowChoice chooseRow(Family family, int row);
  // A click on series 1..10 of a series list; returns the text of status bar panel 1.
  QString chooseSeries(Family family, int series);
  // The OK buttons, and every time the typing field is entered: the chosen row and series of the
  // current family, or the current drill key, become the exercise in hand at its first line.
  StartView start();
  // A drill key 1..34 of the correction tab.
  StartView startDrill(int drillKey);
  // "Næste" of the continuation dialog.
  NextSeries nextSeries();

  Family family() const { return family_; }
  void setFamily(Family family) { family_ = family; }
  int chosenRow(Family family) const { return chosenRow_[index(family)]; }
  int chosenSeries(Family family) const { return chosenSeries_[index(family)]; }

  int row() const { return row_; }
  int series() const { return series_; }
  ExerciseId exerciseId() const { return exerciseId_; }
  ExerciseId firstOfRow() const { return firstOfRow_; }
  // The result record a finished exercise is judged into: 80 + drill key for drills.
  ExerciseId recordId() const;
  int drillKey() const { return drillKey_; }
  void setDrillKey(int drillKey) { drillKey_ = drillKey; }

  int lineNumber() const { return lineNumber_; }
  void setLineNumber(int lineNumber) { lineNumber_ = lineNumber; }
  QString currentLine() const { return texts_.store(family_).line(lineNumber_); }

  bool germanKeyboard() const { return german_; }
  void setGermanKeyboard(bool on) { german_ = on; }
  bool numberDrill() const { return numberDrill_; }
  void setNumberDrill(bool on) { numberDrill_ = on; }
  // The typing was left with Esc (cleared when the typing field is entered again).
  bool leftWithEsc() const { return leftWithEsc_; }
  void setLeftWithEsc(bool on) { leftWithEsc_ = on; }
  // "Skrive" for the A and B exercises, "Kor" on the correction tab.
  QString modeText() const { return modeText_; }
  void setModeText(const QString& text) { modeText_ = text; }

 private:
  static int index(Family family) { return family == Family::B ? 1 : 0; }

  const ExerciseTexts& texts_;
  Family family_ = Family::A;
  std::array<int, 2> chosenRow_{0, 0};
  std::array<int, 2> chosenSeries_{1, 1};
  int row_ = 0;
  int series_ = 0;
  ExerciseId exerciseId_;
  ExerciseId firstOfRow_ = ExerciseId::firstOfRow(0);
  int drillKey_ = 1;
  int lineNumber_ = 1;
  bool german_ = false;
  bool numberDrill_ = false;
  bool leftWithEsc_ = false;
  QString modeText_;
};

}  // namespace fd
