/*
 * Modal dialog of the pupil's error percentage per key in a cream KeyClassGrid, with a "Vis graf"
 * link and OK. It centres itself on its screen each time it is shown. fill writes the percentages
 * before each showing. The link only emits graphRequested and leaves the dialog open.
 */
#include "tutor/stats/TFormFejlProcent.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/widgets/DialogSupport.h"
#include "common/widgets/HelpWindow.h"
#include "tutor/stats/ErrorStatsWindowsLook.h"
#include "tutor/stats/KeyClassGrid.h"

namespace fd {

TFormFejlProcent::TFormFejlProcent(bool fallbackFont, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormFejlProcent"));
  setHelpContext(this, HelpWindow::kStatisticsTopic);
  setWindowTitle(QStringLiteral("Oversigt over fejlprocenter"));
  setModal(true);
  setFont(errorstats::windowFont(fallbackFont));
  errorstats::setHint(this, QStringLiteral("Fejlprocent for de enkelte taster"));

  GbStatKorrektion = new QGroupBox(QStringLiteral("Fejlprocent"), this);
  GbStatKorrektion->setObjectName(QStringLiteral("GbStatKorrektion"));
  LbOverskrift = new QLabel(QStringLiteral("Fejlprocent for de enkelte taster"), GbStatKorrektion);
  LbOverskrift->setObjectName(QStringLiteral("LbOverskrift"));
  StringGrid1 = new KeyClassGrid(KeyClassGrid::Background::Cream, GbStatKorrektion);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setAccessibleName(LbOverskrift->text());
  auto* group = new QVBoxLayout(GbStatKorrektion);
  group->addWidget(LbOverskrift);
  group->addWidget(StringGrid1);

  LbVisGraf =
      new errorstats::ClickLabel(QStringLiteral("Vis graf"), QStringLiteral("LbVisGraf"), this);
  connect(LbVisGraf, &errorstats::ClickLabel::clicked, this, &TFormFejlProcent::LbVisGrafClick);
  BitBtnOK = errorstats::makeButton(QStringLiteral("OK"), QStringLiteral("BitBtnOK"), this);
  BitBtnOK->setDefault(true);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);

  errorstats::layOutGridWindow(this, GbStatKorrektion, LbVisGraf, BitBtnOK);
}

void TFormFejlProcent::fill(const GridTexts& percentages) {
  StringGrid1->setTexts(percentages);
  BitBtnOK->setFocus();
}

void TFormFejlProcent::LbVisGrafClick() {
  Q_EMIT graphRequested();
}

void TFormFejlProcent::showEvent(QShowEvent* event) {
  // The dialog's own screen is used when it has one, else the primary screen; with neither, the
  // window keeps its position.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    // The frame is centred on the available area, which leaves out task bars. For example, a 400
    // by 300 frame on a 1920 by 1040 area moves to 760, 370.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  // The move runs on every show, before the base handler, so a window the user moved is centred
  // again the next time it is shown.
  QDialog::showEvent(event);
}

}  // namespace fd
