/*
 * Modal dialog that shows, for one key, a cream KeyClassGrid of counts under a heading, with a
 * "Vis graf..." link and OK. The constructor builds the fixed layout. The caller then calls fill
 * with the key's caption, heading and counts before each showing, and listens to graphRequested to
 * open the graph.
 */
#include "tutor/stats/TFormFejlDetaljer.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/DialogSupport.h"
#include "common/widgets/HelpWindow.h"
#include "tutor/stats/ErrorStatsWindowsLook.h"
#include "tutor/stats/KeyClassGrid.h"

namespace fd {

TFormFejlDetaljer::TFormFejlDetaljer(bool fallbackFont, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormFejlDetaljer"));
  setHelpContext(this, HelpWindow::kStatisticsTopic);
  setModal(true);
  setFont(errorstats::windowFont(fallbackFont));
  errorstats::setHint(this, QStringLiteral("Dine fejl for denne tast..."));

  GbStatKorrektion = new QGroupBox(QStringLiteral("Dine fejl for denne tast..."), this);
  GbStatKorrektion->setObjectName(QStringLiteral("GbStatKorrektion"));
  LbOverskrift = new QLabel(GbStatKorrektion);
  LbOverskrift->setObjectName(QStringLiteral("LbOverskrift"));
  StringGrid1 = new KeyClassGrid(KeyClassGrid::Background::Cream, GbStatKorrektion);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  // Screen readers name the grid by the group box title, so both read the same text.
  StringGrid1->setAccessibleName(GbStatKorrektion->title());
  auto* group = new QVBoxLayout(GbStatKorrektion);
  group->addWidget(LbOverskrift);
  group->addWidget(StringGrid1);

  LbVisGraf =
      new errorstats::ClickLabel(QStringLiteral("Vis graf..."), QStringLiteral("LbVisGraf"), this);
  errorstats::setHint(LbVisGraf, QStringLiteral("Se grafisk fremstilling"));
  // The link only re-emits as graphRequested; the dialog stays open, and the listener opens the
  // graph.
  connect(LbVisGraf, &errorstats::ClickLabel::clicked, this, &TFormFejlDetaljer::LbVisGrafClick);

  BitBtnOK = errorstats::makeButton(QStringLiteral("&OK"), QStringLiteral("BitBtnOK"), this);
  BitBtnOK->setDefault(true);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);

  errorstats::layOutGridWindow(this, GbStatKorrektion, LbVisGraf, BitBtnOK);
}

void TFormFejlDetaljer::fill(const KeyDetailsTexts& texts, const GridTexts& counts) {
  setWindowTitle(texts.caption);
  LbOverskrift->setText(texts.heading);
  StringGrid1->setTexts(counts);
  // OK gets focus on every fill, so the first key press after showing acts on OK however the last
  // showing ended.
  BitBtnOK->setFocus();
}

void TFormFejlDetaljer::LbVisGrafClick() {
  Q_EMIT graphRequested();
}

}  // namespace fd
