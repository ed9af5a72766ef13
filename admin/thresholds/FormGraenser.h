// FormGraenser: the dialog that sets one class's threshold values by stepping four fields or by
// choosing a suggested set, and saves them in TastoTools.ini. It is made once and keeps its
// field values between uses.
#pragma once

#include <QDialog>
#include <QString>

#include "admin/thresholds/ClassThresholds.h"
#include "admin/thresholds/ThresholdFields.h"

class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;

namespace fd {
class Prompter;
}

namespace fd::admin {

class FormGraenser : public QDialog {
  Q_OBJECT

 public:
  FormGraenser(QString programFolder, Prompter& prompter, QWidget* parent = nullptr);
  ~FormGraenser() override;

  // Shows the dialog modally for `className`. Right after a class was created "&Fortryd" is
  // hidden and "&Gem" takes its place, so the new class gets values; both are put back after.
  void editClass(const QString& className, bool afterCreation);

  QLabel* LbKlasse;
  QSpinBox* SeHastGroen;
  QSpinBox* SeHastGul;
  QSpinBox* SeFEjlGroen;
  QSpinBox* SeFejlGul;
  QGroupBox* RgForeslaaVaerdi;
  QPushButton* BitBtnFortryd;
  QPushButton* BitBtnGem;

  QButtonGroup* suggestionButtons() const { return suggestionGroup_; }

 public Q_SLOTS:
  void RgForeslaaVaerdiClick(int item);
  void RgForeslaaVaerdiExit();
  void BitBtnGemClick();
  void BitBtnFortrydClick();

 Q_SIGNALS:
  // A suggestion was chosen: the class's colours follow these values before anything is saved.
  void suggestionApplied(fd::admin::ClassThresholds values);
  // "&Gem" wrote the values of `className`.
  void saved(const QString& className);

 private:
  QSpinBox* makeField(ThresholdField field, const char* name, const QString& hint,
                      const QColor& colour);
  void showFields();
  void placeButtons(bool afterCreation);

  ThresholdsFile file_;
  Prompter& prompter_;
  ThresholdFields fields_;
  QButtonGroup* suggestionGroup_;
  QHBoxLayout* buttonRow_;
  QMetaObject::Connection focusWatch_;
};

}  // namespace fd::admin
