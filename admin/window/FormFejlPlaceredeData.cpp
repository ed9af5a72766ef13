/*
 * A dialog that lists lines supplied by the caller's `lines` function and offers to run the
 * caller's `repair` function. The constructor builds the labels, a sorted list, a hidden status
 * label, two buttons and a status bar, then fills the list once. The move button shows the status,
 * runs the repair synchronously, reads the lines again and closes the dialog as accepted. The
 * close button rejects it without repairing, so the dialog's result tells the caller whether a
 * move was run.
 */
#include "admin/window/FormFejlPlaceredeData.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/widgets/DialogSupport.h"

namespace fd::admin {

FormFejlPlaceredeData::FormFejlPlaceredeData(std::function<QStringList()> lines,
                                             std::function<void()> repair, QWidget* parent)
    : QDialog(parent), lines_(std::move(lines)), repair_(std::move(repair)) {
  setObjectName(QStringLiteral("FormFejlPlaceredeData"));
  setWindowTitle(QStringLiteral("Flyt data til korrekte mapper"));
  setHint(this, QStringLiteral("Data skal ligge i mapper med samme navn som klassen - det gør "
                               "disse navne ikke"));
  setHelpContext(this, 1000);
  useReadableFont(this, 11);

  LbFlytDataOpdater =
      new QLabel(QStringLiteral("Der er fundet data, som ikke er i de korrekte mapper...."), this);
  LbFlytDataOpdater->setObjectName(QStringLiteral("LbFlytDataOpdater"));
  QPalette red = LbFlytDataOpdater->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  LbFlytDataOpdater->setPalette(red);
  QFont bold = LbFlytDataOpdater->font();
  bold.setBold(true);
  LbFlytDataOpdater->setFont(bold);
  Label1 = new QLabel(QStringLiteral("Dette skyldes måske en opdatering til en ny version"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(QStringLiteral("Det anbefales at flytte data til de rette mapper"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  ListBoxFlytDisseFejl = new QListWidget(this);
  ListBoxFlytDisseFejl->setObjectName(QStringLiteral("ListBoxFlytDisseFejl"));
  // Sorting is on, so the list is shown in sorted order whatever order `lines_` returns.
  ListBoxFlytDisseFejl->setSortingEnabled(true);
  ListBoxFlytDisseFejl->setMinimumSize(420, 200);
  setHint(ListBoxFlytDisseFejl,
          QStringLiteral("Disse navne bør flyttes til mapper svarende til klassen...."));
  LbStatusFlyt = new QLabel(QStringLiteral("Data flyttes - hav tålmodighed....."), this);
  LbStatusFlyt->setObjectName(QStringLiteral("LbStatusFlyt"));
  // Hidden until a move starts in BitBtnFlytKlasserClick.
  LbStatusFlyt->hide();
  BitBtnFlytKlasser =
      roomyButton(this, "BitBtnFlytKlasser", QStringLiteral("&Flyt til korrekte mapper"),
                  QStringLiteral("Klik her for at flytte data....."));
  BitBtnLukFormFejl =
      roomyButton(this, "BitBtnLukFormFejl", QStringLiteral("&Luk"),
                  QStringLiteral("Undlad at flytte navnene til de korrekte mapper"));
  connect(BitBtnFlytKlasser, &QPushButton::clicked, this,
          &FormFejlPlaceredeData::BitBtnFlytKlasserClick);
  // Closing rejects the dialog, which the caller can tell apart from the accept that follows a
  // move.
  connect(BitBtnLukFormFejl, &QPushButton::clicked, this, &QDialog::reject);
  auto* status = new QStatusBar(this);
  status->addPermanentWidget(new QLabel(QStringLiteral("F1 = Hjælp   "), status));
  status->setSizeGripEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtnFlytKlasser);
  buttons->addStretch();
  buttons->addWidget(BitBtnLukFormFejl);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LbFlytDataOpdater);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addWidget(ListBoxFlytDisseFejl, 1);
  layout->addWidget(LbStatusFlyt);
  layout->addLayout(buttons);
  layout->addWidget(status);
  // The list is filled during construction, so `lines_` must already be callable when the dialog
  // is made.
  fill();
}

void FormFejlPlaceredeData::fill() {
  // Clearing first makes a second fill, after the repair, replace the lines instead of adding to
  // them.
  ListBoxFlytDisseFejl->clear();
  ListBoxFlytDisseFejl->addItems(lines_());
}

void FormFejlPlaceredeData::BitBtnFlytKlasserClick() {
  LbStatusFlyt->show();
  setWindowTitle(QStringLiteral("Data flyttes - hav tålmodighed.........."));
  // The repair runs on this thread and blocks the event loop, so pending paints are processed
  // first to show the status label and new title while it runs.
  QApplication::processEvents();
  repair_();
  // The lines are read again after the move, so the list reflects what `lines_` reports once the
  // repair has returned.
  fill();
  setWindowTitle(QStringLiteral("Flytningen er færdig "));
  LbStatusFlyt->setText(QStringLiteral("       Flytningen er færdig...."));
  LbStatusFlyt->hide();
  // The dialog is accepted after every repair run, whether or not `lines_` still returns lines.
  accept();
}

}  // namespace fd::admin
