// What the two result dialogs (after an exercise, after a drill) have in common: the evaluation
// through the hidden button KnUdregn, the meters, the status bar, and the pupil's choice.
#pragma once

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <optional>

#include "tutor/results/Evaluation.h"

class QLabel;
class QVBoxLayout;

namespace fd {

class MeterColumn;
class PeakMeter;
class ResultMeters;
class ResultStatusBar;
class TFormCheckOmBedre;

enum class ResultChoice {
  Next,  // "&Næste": the next series of the row
  Same,  // "&Samme": the same exercise again
  Stop,  // "&Afbryd", Esc or the close box
};

class ResultDialog : public QDialog {
  Q_OBJECT

 public:
  // The pupil's choice when the dialog closed.
  ResultChoice choice() const { return choice_; }
  // What the last KnUdregn worked out.
  const Evaluation& evaluation() const { return evaluation_; }

  QPushButton* KnUdregn;  // hidden: the evaluation
  ResultMeters* meters;
  PeakMeter* PkHast;
  PeakMeter* PkFejl;
  QLabel* Lb200;
  QLabel* Lb100;
  QLabel* Lb50;
  QLabel* LbMindstHast;
  QLabel* LbMindstFejl;
  ResultStatusBar* StatusBar1;
  QPushButton* BtSamme;
  QPushButton* BtAfbryd;
  QPushButton* BtDetaljer;

 public Q_SLOTS:
  // Evaluates what the last prepare() gave, shows the comparison dialog when there was an old
  // result, and fills the meters and the status bar. Without a prepared exercise it does nothing.
  void KnUdregnClick();
  void BtSammeClick();
  void BtAfbrydClick();
  void BtDetaljerClick();

 Q_SIGNALS:
  // "&Detaljer": show the overview of this exercise's errors (the dialog stays open).
  void detailsRequested();
  // KnUdregn has judged the exercise into the tables, before anything is shown.
  void evaluated();

 protected:
  ResultDialog(TFormCheckOmBedre& comparison, bool fallbackFont, QWidget* parent);

  // A large button of the button column (help topic 71).
  QPushButton* makeButton(const QString& caption, const QString& name);
  void setPending(std::function<Evaluation()> evaluate);
  void finish(ResultChoice choice);
  // Esc and the close box act as "&Afbryd".
  void reject() override;

  // Called by KnUdregnClick before anything is worked out, and after the meters are filled.
  virtual void beforeEvaluation() {}
  virtual void afterEvaluation(const Evaluation&) {}

  // The dialog's layout: content above the meters, buttons on the right ("&Samme", "&Afbryd",
  // then at the foot "&Detaljer"), status bar below.
  QVBoxLayout* topArea;
  QVBoxLayout* buttonColumn;

 private:
  TFormCheckOmBedre& comparison_;
  std::function<Evaluation()> pending_;
  Evaluation evaluation_;
  ResultChoice choice_ = ResultChoice::Stop;
};

}  // namespace fd
