// TStatKorrektion: the stored result of each of the 34 drill keys, coloured against the pupil's
// thresholds; it prints its own picture, or saves its grid as text in a PDF file.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <functional>

#include "common/print/PrintStream.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/widgets/PrintService.h"
#include "tutor/mainwindow/ResultColumns.h"

namespace fd {

class TStatKorrektion : public QDialog {
  Q_OBJECT

 public:
  // `pupilName` is the name as typed at sign-in. The window is filled once; the drill tab makes a
  // new one (deleted on closing) every time its statistics button is used.
  TStatKorrektion(const PupilTables& tables, const Thresholds& thresholds, QString pupilName,
                  Prompter& prompter, PrintService& printing, bool fallbackFont,
                  QWidget* parent = nullptr);

  // The clock for the printed date (tests set a fixed one).
  void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }

  // The picture that is printed: the buttons give way to the product label, the name and the
  // date while it is taken.
  QImage printPicture();

  QGroupBox* GbStatKorrektion;
  QTableWidget* StringGrid1;
  QPushButton* BitBtnUdskriv;
  QPushButton* BitBtnGemPdf;
  QPushButton* BitBtnAfbryd;
  QLabel* LbTastoLogo;
  QLabel* LbNavn;
  QLabel* LbDato;

 public Q_SLOTS:
  void BitBtnUdskrivClick();
  void BitBtnGemPdfClick();
  void BitBtnAfbrydClick();

 Q_SIGNALS:
  // "&Afbryd" (or Esc): the main window makes the drill tab the active tab.
  void leftToDrillTab();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fill(const PupilTables& tables, const Thresholds& thresholds);
  // "Gem som PDF...": the product label, name, date and the grid's rows as text, so the file can
  // be searched and copied from.
  PrintStream printText() const;

  QString pupilName_;
  Prompter& prompter_;
  PrintService& printing_;
  std::function<QDateTime()> now_ = [] { return QDateTime::currentDateTime(); };
  QStackedWidget* bottom_;
};

}  // namespace fd
