/*
 * Shows the result of an A or B writing exercise, with a Next button set ahead of the base
 * dialog's BtSamme, BtAfbryd and BtDetaljer. prepare() hands the base dialog a deferred call to
 * evaluateWriting. run() triggers it through KnUdregn, shows the dialog modally and returns the
 * choice. The RunDot banner is hidden before each evaluation and afterwards shown only if the
 * evaluation reports bravo.
 */
#include "tutor/results/TFormFortsaet.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/DotMatrixLabel.h"

namespace fd {
namespace {

constexpr int kRunDotCharacters = 22;

}  // namespace

TFormFortsaet::TFormFortsaet(TFormCheckOmBedre& comparison, bool fallbackFont, QWidget* parent)
    : ResultDialog(comparison, fallbackFont, parent) {
  setObjectName(QStringLiteral("TFormFortsaet"));
  setWindowTitle(QStringLiteral("Fortsæt med øvelse ---"));
  setToolTip(QStringLiteral(" Hvad vil du? "));

  RunDot = new DotMatrixLabel(kRunDotCharacters, this);
  RunDot->setObjectName(QStringLiteral("RunDot"));
  RunDot->setText(QStringLiteral("BRAVO - ingen fejl ....."));
  RunDot->setDotColour(QColor(80, 255, 96));
  // Keeping its size while hidden means showing or hiding the banner does not shift the rest of
  // the layout.
  QSizePolicy keep = RunDot->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  RunDot->setSizePolicy(keep);
  RunDot->hide();
  topArea->addWidget(RunDot, 0, Qt::AlignHCenter);

  BtNaeste = makeButton(QStringLiteral("&Næste"), QStringLiteral("BtNaeste"));
  // Index 0 puts Next at the top of the button column, and the tab order below follows that order.
  buttonColumn->insertWidget(0, BtNaeste);
  connect(BtNaeste, &QPushButton::clicked, this, &TFormFortsaet::BtNaesteClick);
  BtNaeste->setDefault(true);
  setTabOrder(BtNaeste, BtSamme);
  setTabOrder(BtSamme, BtAfbryd);
  setTabOrder(BtAfbryd, BtDetaljer);
}

void TFormFortsaet::prepare(const FinishedExercise& exercise, Family family, ExerciseId id,
                            PupilTables& tables, const Thresholds& thresholds) {
  // Only tables is captured by reference; exercise, family, id and thresholds are copied into the
  // lambda.
  setPending([exercise, family, id, &tables, thresholds] {
    return evaluateWriting(exercise, family, id, tables, thresholds);
  });
}

ResultChoice TFormFortsaet::run(const FinishedExercise& exercise, Family family, ExerciseId id,
                                PupilTables& tables, const Thresholds& thresholds) {
  prepare(exercise, family, id, tables, thresholds);
  KnUdregn->click();
  exec();
  return choice();
}

void TFormFortsaet::BtNaesteClick() {
  // Next leaves the dialog with ResultChoice::Next, which run() returns.
  finish(ResultChoice::Next);
}

void TFormFortsaet::beforeEvaluation() {
  RunDot->hide();
}

void TFormFortsaet::afterEvaluation(const Evaluation& evaluation) {
  RunDot->setVisible(evaluation.bravo);
  RunDot->setMoving(true);
  BtNaeste->setFocus();
}

}  // namespace fd
