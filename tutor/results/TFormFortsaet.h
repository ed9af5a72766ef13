// TFormFortsaet: the result of an A or B exercise, and the pupil's choice to go on with the next
// series, type the same one again or stop.
#pragma once

#include "tutor/results/ResultDialog.h"

namespace fd {

class DotMatrixLabel;

// The main window's part, after the engine reports a finished "Skrive" exercise:
//   form->prepare(exercise, selection.family(), selection.exerciseId(), tables, thresholds);
//   form->KnUdregn->click();   // evaluates; may show TFormCheckOmBedre modally first
//   engine.resetCounters();
//   form->exec();
//   engine.clearErrorTypeFlags();   // whatever the choice
//   then act on form->choice(): Next, Same or Stop (Esc and the close box give Stop).
// run() does the dialog's part of this in one call.
class TFormFortsaet : public ResultDialog {
  Q_OBJECT

 public:
  // `comparison` is shown when the exercise had an old result; it must outlive this dialog.
  explicit TFormFortsaet(TFormCheckOmBedre& comparison, bool fallbackFont = false,
                         QWidget* parent = nullptr);

  // What KnUdregn judges: `exercise` into record `id` of the `family` (A or B) table of
  // `tables`, which must stay alive until KnUdregn has run.
  void prepare(const FinishedExercise& exercise, Family family, ExerciseId id, PupilTables& tables,
               const Thresholds& thresholds);
  // prepare(), KnUdregn, exec(); the pupil's choice.
  ResultChoice run(const FinishedExercise& exercise, Family family, ExerciseId id,
                   PupilTables& tables, const Thresholds& thresholds);

  QPushButton* BtNaeste;
  DotMatrixLabel* RunDot;  // "BRAVO - ingen fejl ....." after an exercise without errors

 public Q_SLOTS:
  void BtNaesteClick();

 protected:
  void beforeEvaluation() override;
  void afterEvaluation(const Evaluation& evaluation) override;
};

}  // namespace fd
