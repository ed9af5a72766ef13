/*
 * Modal dialog that stays on top and lists the errors of one exercise key by key in a
 * tooltip-coloured KeyClassGrid. Below the grid are a note explaining "*" cells and an OK button.
 * The constructor lays everything out at a fixed size. Before each showing, fill writes the grid
 * texts and shows or hides the note from the overview's flag. The dialog has no graph link and
 * emits no signals of its own.
 */
#include "tutor/stats/TFormFejlOversigt.h"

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

TFormFejlOversigt::TFormFejlOversigt(bool fallbackFont, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormFejlOversigt"));
  setHelpContext(this, HelpWindow::kStatisticsTopic);
  setWindowTitle(QStringLiteral("Oversigt over fejl i denne øvelse..."));
  // Opened from a result dialog, which stays on top of the main window.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(true);
  setFont(errorstats::windowFont(fallbackFont));
  errorstats::setHint(this, QStringLiteral("Dine fejl i øvelsen..."));

  GbStatKorrektion = new QGroupBox(QStringLiteral(" Fejltyper  "), this);
  GbStatKorrektion->setObjectName(QStringLiteral("GbStatKorrektion"));
  LbOverskrift = new QLabel(QStringLiteral("Fejl ved følgende bogstaver..."), GbStatKorrektion);
  LbOverskrift->setObjectName(QStringLiteral("LbOverskrift"));
  StringGrid1 = new KeyClassGrid(KeyClassGrid::Background::ToolTip, GbStatKorrektion);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setAccessibleName(LbOverskrift->text());
  errorstats::setHint(StringGrid1, QStringLiteral("Viser fejl for de enkelte taster"));
  LbSpace = new QLabel(QStringLiteral("* angiver space-fejl"), GbStatKorrektion);
  LbSpace->setObjectName(QStringLiteral("LbSpace"));
  // The hidden note keeps its room, so under the fixed-size layout the window keeps one size
  // whether fill shows the note or not.
  QSizePolicy keepRoom = LbSpace->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  LbSpace->setSizePolicy(keepRoom);
  LbSpace->hide();

  auto* group = new QVBoxLayout(GbStatKorrektion);
  group->addWidget(LbOverskrift);
  group->addWidget(StringGrid1);
  group->addWidget(LbSpace);

  BitBtnOK = errorstats::makeButton(QStringLiteral("&OK"), QStringLiteral("BitBtnOK"), this);
  BitBtnOK->setDefault(true);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(10);
  layout->addWidget(GbStatKorrektion);
  layout->addLayout(buttons);
  // SetFixedSize makes the window take the layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Focus is set here and again in fill, so OK has it from the first showing on.
  BitBtnOK->setFocus();
}

void TFormFejlOversigt::fill(const ErrorOverview& overview) {
  StringGrid1->setTexts(overview.texts);
  // The overview's flag alone decides this; the grid texts are not searched for "*" here.
  LbSpace->setVisible(overview.showSpaceLabel);
  BitBtnOK->setFocus();
}

}  // namespace fd
