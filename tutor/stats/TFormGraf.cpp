/*
 * Builds a fixed-size modal dialog with one bar per key class in a BarDisplay and three tick
 * labels to its left, at the full, half and quarter values of the scale. The constructor makes the
 * widgets and writes the bar captions once. fill() then sets the title, axis text, scale and bar
 * values from an ErrorGraphPicture and moves the tick labels, because their heights depend on the
 * scale maximum. An event filter on the OK button lets any key that is not a modifier close the
 * dialog.
 */
#include "tutor/stats/TFormGraf.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/widgets/BarDisplay.h"
#include "common/widgets/DialogSupport.h"
#include "common/widgets/HelpWindow.h"
#include "tutor/stats/ErrorGraph.h"
#include "tutor/stats/ErrorStatsWindowsLook.h"

namespace fd {
namespace {

// The display starts kDisplayLeft pixels in, leaving a strip on its left for the tick labels;
// kTickGap keeps the labels off its edge.
constexpr int kMargin = 12;
constexpr int kDisplayLeft = 92;
constexpr int kDisplayTop = 40;
constexpr int kButtonHeight = 34;
constexpr int kTickGap = 2;

// Captions under channels 1..32; the last four are written turned.
const char16_t* const kLevelCaptions[] = {
    u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k", u"l", u"m", u"n", u"o", u"p",
    u"q", u"r", u"s", u"t", u"u", u"v", u"w", u"x", u"y", u"z", u"æ", u"ø", u"å", u",", u".", u"-"};
const char16_t* const kTurnedCaptions[] = {u"space", u"enter", u"shift", u"andet"};

}  // namespace

TFormGraf::TFormGraf(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormGraf"));
  setHelpContext(this, HelpWindow::kStatisticsTopic);
  setModal(true);
  setFont(errorstats::windowFont(false));
  errorstats::setHint(this, QStringLiteral("Dine fejl i alle øvelserne"));
  setFixedSize(kWidth, kHeight);

  // The display has kTableSize - 1 channels because key class 0 gets no bar; fill() maps class k
  // to channel k - 1.
  BarDisplay1 = new BarDisplay(KeyClass::kTableSize - 1, this);
  BarDisplay1->setObjectName(QStringLiteral("BarDisplay1"));
  errorstats::setHint(BarDisplay1, QStringLiteral("Dine resultater"));
  BarDisplay1->setAccessibleName(QStringLiteral("Dine resultater"));
  QFont captionFont = font();
  captionFont.setPixelSize(14);
  captionFont.setBold(true);
  BarDisplay1->setFont(captionFont);
  // One counter runs across both loops, so the turned captions take the channels that follow the
  // 32 level captions; the two arrays hold 36 captions in all.
  int channel = 0;
  for (const char16_t* caption : kLevelCaptions) {
    BarDisplay1->setCaption(channel++, QString::fromUtf16(caption));
  }
  for (const char16_t* caption : kTurnedCaptions) {
    BarDisplay1->setCaption(channel++, QString::fromUtf16(caption),
                            BarDisplay::CaptionDirection::Rotated270);
  }

  LbAntalFejl = new QLabel(this);
  LbAntalFejl->setObjectName(QStringLiteral("LbAntalFejl"));
  QFont titleFont = font();
  titleFont.setBold(true);
  LbAntalFejl->setFont(titleFont);
  Lb100 = new QLabel(this);
  Lb100->setObjectName(QStringLiteral("Lb100"));
  Lb50 = new QLabel(this);
  Lb50->setObjectName(QStringLiteral("Lb50"));
  Lb25 = new QLabel(this);
  Lb25->setObjectName(QStringLiteral("Lb25"));
  for (QLabel* tick : {Lb100, Lb50, Lb25}) {
    tick->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  BitBtnOK = errorstats::makeButton(QStringLiteral("OK"), QStringLiteral("BitBtnOK"), this);
  BitBtnOK->setDefault(true);
  // The dialog watches the button's own key presses; see eventFilter.
  BitBtnOK->installEventFilter(this);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);

  // Worked numbers: 420 - 12 - 34 = 374, so the button row starts at y 374 and the display ends 10
  // pixels above it, with a height of 374 - 10 - 40 = 324.
  const int buttonTop = kHeight - kMargin - kButtonHeight;
  BarDisplay1->setGeometry(kDisplayLeft, kDisplayTop, kWidth - kDisplayLeft - kMargin,
                           buttonTop - 10 - kDisplayTop);
  LbAntalFejl->setGeometry(kMargin, kMargin - 2, kWidth - 2 * kMargin, kDisplayTop - kMargin);
  BitBtnOK->setGeometry(kWidth - kMargin - 110, buttonTop, 110, kButtonHeight);
  // Gives the labels a position before the first fill(); fill() places them again once the real
  // scale maximum is set.
  placeTickLabels();
}

void TFormGraf::fill(const ErrorGraphPicture& picture) {
  setWindowTitle(picture.caption);
  LbAntalFejl->setText(picture.axisTitle);
  Lb100->setText(picture.scale.fullLabel);
  Lb50->setText(picture.scale.halfLabel);
  Lb25->setText(picture.scale.quarterLabel);
  BarDisplay1->setScaleMaximum(picture.scale.maximum);
  // Starts at 1 because bars[0] is not shown; bar k goes to channel k - 1.
  for (int k = 1; k < KeyClass::kTableSize; ++k) {
    BarDisplay1->setValue(k - 1, picture.bars[k]);
  }
  // A new scale maximum moves the y of each tick value, so the labels are placed again after
  // setScaleMaximum.
  placeTickLabels();
  BitBtnOK->setFocus();
}

// Each tick label ends just left of the display, its middle at the height of its value.
void TFormGraf::placeTickLabels() {
  const int scale = BarDisplay1->scaleMaximum();
  const int right = BarDisplay1->x() - kTickGap;
  // Each label is one text line plus 4 pixels high and is centred vertically on the y of its
  // value.
  const int height = fontMetrics().height() + 4;
  const std::pair<QLabel*, double> ticks[] = {
      {Lb100, scale}, {Lb50, scale / 2.0}, {Lb25, scale / 4.0}};
  for (const auto& [label, value] : ticks) {
    // valueY is measured inside the display, so the display's own y is added. Example: with a
    // maximum of 40, the labels are centred at the y of 40, 20 and 10.
    const int middle = BarDisplay1->y() + BarDisplay1->valueY(value);
    // Each label spans from half a margin in to kTickGap left of the display, and its
    // right-aligned text ends next to the bars.
    label->setGeometry(kMargin / 2, middle - height / 2, right - kMargin / 2, height);
  }
}

bool TFormGraf::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BitBtnOK && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A lone modifier press, such as the start of Shift plus a key, does not close the window;
    // only the key that follows does.
    const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control ||
                              key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr;
    if (!modifierOnly) {
      accept();
      return true;
    }
  }
  // Every other event, and every other watched object, gets QDialog's default handling.
  return QDialog::eventFilter(watched, event);
}

}  // namespace fd
