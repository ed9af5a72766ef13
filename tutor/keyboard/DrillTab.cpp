// The correction drills page.
#include "tutor/keyboard/DrillTab.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

#include "tutor/keyboard/DrillTabRules.h"

namespace fd {
namespace {

// The tab's help topic goes on the page, the key picture and the statistics button. Each drill key
// instead gets the topic below, so its help differs from the rest of the page.
constexpr int kTabHelpTopic = 60;
constexpr int kDrillKeyHelpTopic = 201;

// A small bar chart for the statistics button.
QIcon statisticsIcon() {
  // The icon is three bars on a 48 px canvas, each 10 px wide and 13 px apart, standing on y 42.
  // The first bar, with height 34, spans x 6..16 and y 8..42, and a dark base line is drawn under
  // all three.
  QPixmap pixmap(48, 48);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QColor colours[] = {QColor(0x00, 0x80, 0x00), QColor(0xE0, 0xB0, 0x00),
                            QColor(0xD0, 0x00, 0x00)};
  const int heights[] = {34, 22, 12};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(colours[i]);
    p.drawRect(QRectF(6 + i * 13, 42 - heights[i], 10, heights[i]));
  }
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
  p.drawLine(QPointF(3, 43), QPointF(45, 43));
  return QIcon(pixmap);
}

}  // namespace

DrillTab::DrillTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet3"));
  setProperty("helpTopic", kTabHelpTopic);

  LbTastValg = new QLabel(QStringLiteral("Tryk på den tast du vil have øvelser i"), this);
  LbTastValg->setObjectName(QStringLiteral("LbTastValg"));
  QFont heading(QStringLiteral("DejaVu Sans"));
  heading.setBold(true);
  heading.setPixelSize(22);
  LbTastValg->setFont(heading);
  LbTastValg->setAlignment(Qt::AlignCenter);

  Panel1 = new KeyPicture(keyboardKeys(), kKeyboardUnits, true, this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // The picture's accessible name reuses the heading's text, so screen readers announce the same
  // instruction.
  Panel1->setAccessibleName(LbTastValg->text());
  Panel1->setProperty("helpTopic", kTabHelpTopic);
  // The buttons are looked up by the keyboard name (key.name), because KeyPicture keys its button
  // table that way even when the buttons are named after the drill keys.
  for (const KeyDef& key : Panel1->keys()) {
    ColouredKeyButton* button = Panel1->button(key.name);
    // Clicking a drill key starts its drill straight away; the key does not sink in.
    button->setPressedLook(false);
    button->setProperty("helpTopic", kDrillKeyHelpTopic);
    // The same hint text serves as both the tool tip and the accessible description.
    const QString hint = DrillTabRules::hintOf(key.drillName);
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
    // Keys without a drill get the forbidden cursor, except "Halv". showsNotAllowedPointer is
    // false whenever drillKeyOfButton finds a drill, so at most one of the two cursors is set, and
    // "Halv" keeps the default one.
    if (DrillTabRules::showsNotAllowedPointer(key.drillName)) {
      button->setCursor(Qt::ForbiddenCursor);
    }
    if (const std::optional<int> drill = DrillTabRules::drillKeyOfButton(key.drillName)) {
      // The key is captured by value, so each button's lambda emits its own drill number.
      const int drillKey = *drill;
      button->setCursor(Qt::PointingHandCursor);
      connect(button, &ColouredKeyButton::clicked, this,
              [this, drillKey] { Q_EMIT drillChosen(drillKey); });
    }
  }

  BitBtnStatistik = new QPushButton(statisticsIcon(), QStringLiteral("Statistik"), this);
  BitBtnStatistik->setObjectName(QStringLiteral("BitBtnStatistik"));
  BitBtnStatistik->setToolTip(QStringLiteral("Vis resultater"));
  BitBtnStatistik->setAccessibleName(QStringLiteral("Statistik"));
  BitBtnStatistik->setAccessibleDescription(QStringLiteral("Vis resultater"));
  BitBtnStatistik->setProperty("helpTopic", kTabHelpTopic);
  BitBtnStatistik->setIconSize(QSize(32, 32));
  QFont buttonFont(QStringLiteral("DejaVu Sans"));
  buttonFont.setBold(true);
  buttonFont.setPixelSize(17);
  BitBtnStatistik->setFont(buttonFont);
  BitBtnStatistik->setMinimumSize(140, 56);
  // While the button has the focus, its key presses go through eventFilter first, so typing a
  // letter picks that letter's drill.
  BitBtnStatistik->installEventFilter(this);
  connect(BitBtnStatistik, &QPushButton::clicked, this, &DrillTab::BitBtnStatistikClick);

  auto* column = new QVBoxLayout;
  column->addWidget(BitBtnStatistik);
  column->addStretch();
  auto* row = new QHBoxLayout;
  // Stretch 1 gives the picture all the width the button column does not take.
  row->addWidget(Panel1, 1);
  row->addLayout(column);
  // The picture keeps its preferred height just under the heading; the room left stays below.
  auto* page = new QVBoxLayout(this);
  page->addWidget(LbTastValg);
  page->addLayout(row);
  // The trailing stretch soaks up spare height, so the heading and the picture stay at the top.
  page->addStretch(1);
}

void DrillTab::focusStatistics() {
  BitBtnStatistik->setFocus(Qt::OtherFocusReason);
}

void DrillTab::BitBtnStatistikClick() {
  Q_EMIT statisticsRequested();
}

bool DrillTab::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the statistics button are examined; focusStatistics is what puts the focus
  // there.
  if (watched == BitBtnStatistik && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (const std::optional<int> drill =
            DrillTabRules::drillKeyOfKeyPress(key->key(), key->modifiers(), key->text())) {
      Q_EMIT drillChosen(*drill);
      // A mapped key is consumed here. Unmapped keys, such as Space (its text is not in the
      // table), fall through, and the button handles them as usual.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace fd
