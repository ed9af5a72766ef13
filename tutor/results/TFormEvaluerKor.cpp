/*
 * Shows the result of a correction drill. prepare() hands the base dialog a deferred call to
 * evaluateDrill. run() triggers that call through KnUdregn, shows the dialog modally and returns
 * the pupil's choice. afterEvaluation() then moves focus to BtSamme.
 */
#include "tutor/results/TFormEvaluerKor.h"

#include <QPushButton>

namespace fd {

TFormEvaluerKor::TFormEvaluerKor(TFormCheckOmBedre& comparison, bool fallbackFont, QWidget* parent)
    : ResultDialog(comparison, fallbackFont, parent) {
  setObjectName(QStringLiteral("TFormEvaluerKor"));
  setWindowTitle(QStringLiteral("Resultat af korrektionsøvelser"));
  setToolTip(QStringLiteral("Om igen?"));
  setProperty("helpTopic", 71);
  BtSamme->setDefault(true);
  setTabOrder(BtSamme, BtAfbryd);
  setTabOrder(BtAfbryd, BtDetaljer);
}

void TFormEvaluerKor::prepare(const FinishedExercise& exercise, int drillKey, PupilTables& tables,
                              const Thresholds& thresholds) {
  // The lambda copies exercise and thresholds but holds tables by reference, so tables must stay
  // alive until KnUdregn has run.
  setPending([exercise, drillKey, &tables, thresholds] {
    return evaluateDrill(exercise, drillKey, tables, thresholds);
  });
}

ResultChoice TFormEvaluerKor::run(const FinishedExercise& exercise, int drillKey,
                                  PupilTables& tables, const Thresholds& thresholds) {
  prepare(exercise, drillKey, tables, thresholds);
  KnUdregn->click();
  exec();
  return choice();
}

void TFormEvaluerKor::afterEvaluation(const Evaluation&) {
  BtSamme->setFocus();
}

}  // namespace fd
