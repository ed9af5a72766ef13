/*
 * Modal dialog of the pupil's error totals per key, from which the pupil asks for more. Typing a
 * key while the grid, OK or "Vis fejlprocent" has focus, or clicking "Space" or "Enter", emits
 * detailsRequested with that key. "Vis graf..." emits graphRequested and "Vis fejlprocent" emits
 * percentagesRequested. The dialog opens none of these windows itself; its owner connects the
 * signals. Key presses reach StringGrid1KeyPress through the event filter, and fill writes the
 * totals before each showing.
 */
#include "tutor/stats/TFormFejlTyperSum.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/DialogSupport.h"
#include "common/widgets/HelpWindow.h"
#include "tutor/stats/ErrorGrids.h"
#include "tutor/stats/ErrorStatsWindowsLook.h"
#include "tutor/stats/KeyClassGrid.h"

namespace fd {

TFormFejlTyperSum::TFormFejlTyperSum(bool fallbackFont, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormFejlTyperSum"));
  setHelpContext(this, HelpWindow::kStatisticsTopic);
  setWindowTitle(QStringLiteral("Oversigt over antal fejl i alle øvelser"));
  setModal(true);
  setFont(errorstats::windowFont(fallbackFont));
  errorstats::setHint(this, QStringLiteral("Antal fejl fordelt på de enkelte taster..."));

  GbStatKorrektion = new QGroupBox(QStringLiteral(" Fejltyper  "), this);
  GbStatKorrektion->setObjectName(QStringLiteral("GbStatKorrektion"));
  LbOverskrift =
      new QLabel(QStringLiteral("Antal fejl ved følgende bogstaver..."), GbStatKorrektion);
  LbOverskrift->setObjectName(QStringLiteral("LbOverskrift"));
  StringGrid1 = new KeyClassGrid(KeyClassGrid::Background::ToolTip, GbStatKorrektion);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setAccessibleName(LbOverskrift->text());
  auto* group = new QVBoxLayout(GbStatKorrektion);
  group->addWidget(LbOverskrift);
  group->addWidget(StringGrid1);

  LbFlereDetaljer = new QLabel(QStringLiteral("Tast et bogstav for flere detaljer..."), this);
  LbFlereDetaljer->setObjectName(QStringLiteral("LbFlereDetaljer"));
  LbFlereDetaljer->setWordWrap(true);
  errorstats::setHint(LbFlereDetaljer,
                      QStringLiteral("Tast et bogstav - eller klik på Space - Enter for flere "
                                     "detaljer..."));
  LbSpace = new errorstats::ClickLabel(QStringLiteral("Space"), QStringLiteral("LbSpace"), this);
  errorstats::setHint(LbSpace, QStringLiteral("Se detaljer for mellemrums-tasten..."));
  LbEnter = new errorstats::ClickLabel(QStringLiteral("Enter"), QStringLiteral("LbEnter"), this);
  errorstats::setHint(LbEnter, QStringLiteral("Se detaljer for Enter-tasten..."));
  LbVisGraf =
      new errorstats::ClickLabel(QStringLiteral("Vis graf..."), QStringLiteral("LbVisGraf"), this);
  errorstats::setHint(LbVisGraf, QStringLiteral("Vis fejlene grafisk..."));
  BitBtnFejlProcent = errorstats::makeButton(QStringLiteral("Vis fejlprocent"),
                                             QStringLiteral("BitBtnFejlProcent"), this);
  errorstats::setHint(BitBtnFejlProcent,
                      QStringLiteral("Få vist dine fejlprocenter for de forskellige taster"));
  BitBtnOK = errorstats::makeButton(QStringLiteral("OK"), QStringLiteral("BitBtnOK"), this);
  BitBtnOK->setDefault(true);

  connect(LbSpace, &errorstats::ClickLabel::clicked, this, &TFormFejlTyperSum::LbSpaceClick);
  connect(LbEnter, &errorstats::ClickLabel::clicked, this, &TFormFejlTyperSum::LbEnterClick);
  connect(LbVisGraf, &errorstats::ClickLabel::clicked, this, &TFormFejlTyperSum::LbVisGrafClick);
  connect(BitBtnFejlProcent, &QPushButton::clicked, this,
          &TFormFejlTyperSum::BitBtnFejlProcentClick);
  connect(BitBtnOK, &QPushButton::clicked, this, &TFormFejlTyperSum::BitBtnOKClick);
  // The dialog filters these three controls, so their key presses reach eventFilter before the
  // control sees them; the click labels are not filtered.
  for (QWidget* w : {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(BitBtnOK),
                     static_cast<QWidget*>(BitBtnFejlProcent)}) {
    w->installEventFilter(this);
  }

  // The grid on the left; on the right how to get details, then the buttons at the foot.
  auto* side = new QVBoxLayout;
  side->setSpacing(8);
  side->addSpacing(18);
  side->addWidget(LbFlereDetaljer);
  auto* keys = new QHBoxLayout;
  keys->setSpacing(16);
  keys->addWidget(LbSpace);
  keys->addWidget(LbEnter);
  keys->addStretch();
  side->addLayout(keys);
  side->addSpacing(16);
  side->addWidget(LbVisGraf);
  side->addStretch();
  side->addWidget(BitBtnFejlProcent);
  side->addWidget(BitBtnOK);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 14);
  layout->setSpacing(18);
  layout->addWidget(GbStatKorrektion);
  layout->addLayout(side);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // A fixed width with word wrap makes the hint break into lines instead of widening the
  // right-hand column.
  LbFlereDetaljer->setFixedWidth(170);

  // Tab runs from the grid through the three labels to the two buttons, in reading order.
  setTabOrder(StringGrid1, LbSpace);
  setTabOrder(LbSpace, LbEnter);
  setTabOrder(LbEnter, LbVisGraf);
  setTabOrder(LbVisGraf, BitBtnFejlProcent);
  setTabOrder(BitBtnFejlProcent, BitBtnOK);
}

void TFormFejlTyperSum::fill(const GridTexts& totals) {
  StringGrid1->setTexts(totals);
  // OK gets focus on every fill, and since OK is filtered, typed keys reach the key handling at
  // once.
  BitBtnOK->setFocus();
}

bool TFormFejlTyperSum::StringGrid1KeyPress(QChar key) {
  // Esc closes with reject, unlike OK and the free-area click, which accept.
  if (key == u'\x1b') {
    reject();
    return true;
  }
  // keyTyped is emitted for every key except Esc, whether or not that key opens details.
  Q_EMIT keyTyped(key);
  // A false return lets the focused control handle the key itself, for a key that has no details.
  if (!typedKeyOpensDetails(key)) {
    return false;
  }
  Q_EMIT detailsRequested(key);
  return true;
}

bool TFormFejlTyperSum::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    // Alt and Ctrl combinations are commands, not typed keys.
    if (keyEvent->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
      return QDialog::eventFilter(watched, event);
    }
    // Escape is turned into the ESC character explicitly, so it reaches StringGrid1KeyPress as
    // u'\x1b' whatever text the event carries.
    const QString text =
        keyEvent->key() == Qt::Key_Escape ? QStringLiteral("\x1b") : keyEvent->text();
    // Only events with exactly one character of text go on. Keys with no text, such as arrows, and
    // longer input pass to the control untouched.
    if (text.size() == 1 && StringGrid1KeyPress(text.at(0))) {
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TFormFejlTyperSum::mousePressEvent(QMouseEvent* event) {
  // childAt is null only where no child widget lies, such as the margins and the gaps between
  // layout items; a left click there accepts, like OK.
  if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
    BitBtnOKClick();
    return;
  }
  QDialog::mousePressEvent(event);
}

void TFormFejlTyperSum::LbSpaceClick() {
  // The click labels emit the same signal as a typed key: a space here, and kEnterKey for the
  // "Enter" label.
  Q_EMIT detailsRequested(u' ');
}

void TFormFejlTyperSum::LbEnterClick() {
  Q_EMIT detailsRequested(kEnterKey);
}

void TFormFejlTyperSum::LbVisGrafClick() {
  Q_EMIT graphRequested();
}

void TFormFejlTyperSum::BitBtnFejlProcentClick() {
  Q_EMIT percentagesRequested();
}

// OK, the free-area click and this slot all take the same path: accept.
void TFormFejlTyperSum::BitBtnOKClick() {
  accept();
}

}  // namespace fd
