// TFormEvaluerKor: the result of a correction drill, and the pupil's choice to try the same
// drill again or go back to the drill keys.
#pragma once

#include "tutor/results/ResultDialog.h"

namespace fd {

// The main window's part, after the engine reports a finished "Kor" exercise:
//   form->prepare(exercise, selection.drillKey(), tables, thresholds);
//   form->KnUdregn->click();   // record 80 + drill key of the A table
//   engine.resetCounters();
//   form->exec();
//   engine.clearErrorTypeFlags(); selection.setNumberDrill(false);   // whatever the choice
//   Same: the typing tab stays for another try; Stop ("&Afbryd", Esc, close box): the drill tab.
class TFormEvaluerKor : public ResultDialog {
  Q_OBJECT

 public:
  explicit TFormEvaluerKor(TFormCheckOmBedre& comparison, bool fallbackFont = false,
                           QWidget* parent = nullptr);

  void prepare(const FinishedExercise& exercise, int drillKey, PupilTables& tables,
               const Thresholds& thresholds);
  // prepare(), KnUdregn, exec(); Same or Stop.
  ResultChoice run(const FinishedExercise& exercise, int drillKey, PupilTables& tables,
                   const Thresholds& thresholds);

 protected:
  void afterEvaluation(const Evaluation& evaluation) override;
};

}  // namespace fd
