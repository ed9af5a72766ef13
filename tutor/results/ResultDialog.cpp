/*
 * Builds the shared result dialog: a hidden evaluation button, the two meters, a status bar and a
 * column of large buttons, all laid out at a fixed size. A subclass hands in the work through
 * setPending. A click on KnUdregn then runs that work once, emits evaluated, fills the status bar,
 * shows the comparison dialog modally when the evaluation carries one, fills the meters, and calls
 * the subclass hooks before and after. The buttons, Esc and the close box all end in finish, which
 * records the pupil's choice and closes the dialog.
 */
#include "tutor/results/ResultDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/PeakMeter.h"
#include "tutor/results/ResultMeters.h"
#include "tutor/results/TFormCheckOmBedre.h"

namespace fd {
namespace {

constexpr int kButtonHelpTopic = 71;

}  // namespace

QPushButton* ResultDialog::makeButton(const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setProperty("helpTopic", kButtonHelpTopic);
  button->setMinimumSize(150, 44);
  QFont f = button->font();
  f.setPointSize(13);
  f.setBold(true);
  button->setFont(f);
  return button;
}

ResultDialog::ResultDialog(TFormCheckOmBedre& comparison, bool fallbackFont, QWidget* parent)
    : QDialog(parent), comparison_(comparison) {
  setModal(true);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  useResultDialogLook(this, fallbackFont);

  KnUdregn = new QPushButton(QStringLiteral("Udregn"), this);
  KnUdregn->setObjectName(QStringLiteral("KnUdregn"));
  // Kept out of the auto-default role, so Enter never falls to the evaluation button.
  KnUdregn->setAutoDefault(false);
  KnUdregn->hide();
  connect(KnUdregn, &QPushButton::clicked, this, &ResultDialog::KnUdregnClick);

  meters = new ResultMeters(this);
  // These fields point into the meter columns, so users of the dialog reach the meters and scale
  // labels without going through meters.
  PkHast = meters->speed->meter;
  PkFejl = meters->errors->meter;
  Lb200 = meters->speed->scale[0];
  Lb100 = meters->speed->scale[1];
  Lb50 = meters->speed->scale[2];
  LbMindstHast = meters->speed->note;
  LbMindstFejl = meters->errors->note;
  StatusBar1 = new ResultStatusBar(this);

  BtSamme = makeButton(QStringLiteral("&Samme"), QStringLiteral("BtSamme"));
  BtAfbryd = makeButton(QStringLiteral("&Afbryd"), QStringLiteral("BtAfbryd"));
  BtDetaljer = makeButton(QStringLiteral("&Detaljer"), QStringLiteral("BtDetaljer"));
  BtDetaljer->setToolTip(QStringLiteral("Vis detaljeret oversigt over fejl i denne øvelse...."));
  connect(BtSamme, &QPushButton::clicked, this, &ResultDialog::BtSammeClick);
  connect(BtAfbryd, &QPushButton::clicked, this, &ResultDialog::BtAfbrydClick);
  connect(BtDetaljer, &QPushButton::clicked, this, &ResultDialog::BtDetaljerClick);

  topArea = new QVBoxLayout;
  buttonColumn = new QVBoxLayout;
  buttonColumn->setSpacing(10);
  buttonColumn->addWidget(BtSamme);
  buttonColumn->addWidget(BtAfbryd);
  buttonColumn->addStretch();
  buttonColumn->addWidget(BtDetaljer);
  auto* middle = new QHBoxLayout;
  middle->setSpacing(28);
  middle->addWidget(meters, 0, Qt::AlignTop);
  middle->addStretch();
  middle->addLayout(buttonColumn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 14, 20, 8);
  layout->setSpacing(12);
  layout->addLayout(topArea);
  layout->addLayout(middle);
  layout->addWidget(StatusBar1);
  // The dialog takes its layout's size hint and cannot be resized by the pupil.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ResultDialog::setPending(std::function<Evaluation()> evaluate) {
  pending_ = std::move(evaluate);
  // Each new evaluation starts from Stop, so a dialog closed before any button is pressed reports
  // Stop.
  choice_ = ResultChoice::Stop;
}

void ResultDialog::KnUdregnClick() {
  if (!pending_) {
    return;
  }
  beforeEvaluation();
  evaluation_ = pending_();
  // Cleared before anything is shown, so a second click does nothing until setPending is called
  // again.
  pending_ = nullptr;
  Q_EMIT evaluated();
  StatusBar1->setPanels(evaluation_.speedPanel, evaluation_.errorPanel);
  if (evaluation_.comparison) {
    // Runs modally, so the meters below are filled only after the pupil closes the comparison.
    comparison_.showComparison(*evaluation_.comparison);
  }
  meters->showEvaluation(evaluation_);
  afterEvaluation(evaluation_);
}

void ResultDialog::finish(ResultChoice choice) {
  choice_ = choice;
  // Same and Next close as Accepted, and Stop closes as Rejected; choice() tells Same from Next.
  QDialog::done(choice == ResultChoice::Stop ? QDialog::Rejected : QDialog::Accepted);
}

void ResultDialog::BtSammeClick() {
  finish(ResultChoice::Same);
}

void ResultDialog::BtAfbrydClick() {
  finish(ResultChoice::Stop);
}

void ResultDialog::BtDetaljerClick() {
  Q_EMIT detailsRequested();
}

void ResultDialog::reject() {
  BtAfbrydClick();
}

}  // namespace fd
