// FormGraenseVaerdier: TastoTools.ini as it stands, for a look at every class's threshold values
// beside the main window, with printing and a PDF file of the same lines.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "admin/thresholds/ClassThresholds.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace fd {
class Prompter;
class PrintService;
}  // namespace fd

namespace fd::admin {

class FormGraenseVaerdier : public QDialog {
  Q_OBJECT

 public:
  FormGraenseVaerdier(QString programFolder, Prompter& prompter, PrintService& printing,
                      QWidget* parent = nullptr);

  // Reloads the file and shows the window without blocking the main window; says so instead
  // when there is no file.
  void showValues();

  QLabel* LbOverskrift;
  QPlainTextEdit* MemoGraensevaerdier;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnUdskrift;
  QPushButton* BitBtnGemPdf;

 public Q_SLOTS:
  void BitBtnOKClick();
  void BitBtnUdskriftClick();
  void BitBtnGemPdfClick();

 private:
  QString programFolder_;
  ThresholdsFile file_;
  Prompter& prompter_;
  PrintService& printing_;
  QStringList lines_;
};

}  // namespace fd::admin
