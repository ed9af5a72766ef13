/*
 * Builds the meter columns of the result dialogs and turns a MeterView into what a column shows.
 * Each column stacks a caption, a row with scale labels beside a PeakMeter, and a note below.
 * ResultMeters sets the speed and error columns side by side and hands each its part of an
 * Evaluation. ResultStatusBar is two sunken labels. Free functions give the dialogs' font and
 * background and map result colours to text colours.
 */
#include "tutor/results/ResultMeters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "common/widgets/PeakMeter.h"

namespace fd {
namespace {

constexpr int kScaleWidth = 40;
// Positions of the three scale labels and ticks as shares of the meter's maximum: full, half and
// quarter, in the order of labelNames.
constexpr double kScaleShares[] = {1.0, 0.5, 0.25};

// Black has no zone of its own and lights the green zone, as Green does.
PeakMeter::Zone meterZone(ResultColour colour) {
  switch (colour) {
    case ResultColour::Red:
      return PeakMeter::Zone::Red;
    case ResultColour::Yellow:
      return PeakMeter::Zone::Yellow;
    case ResultColour::Black:
    case ResultColour::Green:
      break;
  }
  return PeakMeter::Zone::Green;
}

// The note keeps its layout space while hidden, so the column does not jump when the note appears
// or disappears.
void keepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace

QColor resultTextColour(ResultColour colour) {
  switch (colour) {
    case ResultColour::Red:
      return {200, 16, 32};
    case ResultColour::Yellow:
      return {176, 128, 0};
    case ResultColour::Green:
      return {0, 128, 32};
    case ResultColour::Black:
      break;
  }
  // Black falls through to plain black.
  return Qt::black;
}

void useResultDialogLook(QWidget* dialog, bool fallbackFont) {
  // fallbackFont chooses between the two sans-serif faces; either face is set at 12 points.
  QFont font(fallbackFont ? QStringLiteral("MS Sans Serif")
                          : QStringLiteral("Microsoft Sans Serif"));
  font.setPointSize(12);
  dialog->setFont(font);
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::Window, QColor(236, 243, 251));
  dialog->setPalette(palette);
  // Without this, the palette's Window colour would not be painted behind the dialog.
  dialog->setAutoFillBackground(true);
}

MeterColumn::MeterColumn(const QString& captionText, const QString& meterName,
                         const std::array<QString, 3>& labelNames, const QString& noteName,
                         QWidget* parent)
    : QWidget(parent) {
  caption = new QLabel(captionText, this);
  // The caption's name drops the first two letters of the meter name: PkHast gives LbHast, and
  // PkFejl gives LbFejl.
  caption->setObjectName(QStringLiteral("Lb") + meterName.mid(2));
  caption->setAlignment(Qt::AlignCenter);
  QFont captionFont = caption->font();
  captionFont.setBold(true);
  captionFont.setPointSize(14);
  caption->setFont(captionFont);

  meter = new PeakMeter(this);
  meter->setObjectName(meterName);
  meter->setAccessibleName(captionText);

  scaleHolder_ = new QWidget(this);
  // The holder is as tall as the meter, so label positions taken from the meter's scaleY fall
  // inside it.
  scaleHolder_->setFixedSize(kScaleWidth, meter->height());
  for (int i = 0; i < 3; ++i) {
    scale[i] = new QLabel(scaleHolder_);
    scale[i]->setObjectName(labelNames[i]);
    scale[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = scale[i]->font();
    f.setBold(true);
    f.setPointSize(11);
    scale[i]->setFont(f);
    const int h = scale[i]->fontMetrics().height() + 2;
    // Each label is centred on its scale line. With a font 20 pixels high, a label is 22 high and
    // starts 11 above the line. The width leaves 8 pixels between the right-aligned text and the
    // holder's edge.
    scale[i]->setGeometry(0, meter->scaleY(kScaleShares[i] * meter->maximum()) - h / 2,
                          kScaleWidth - 8, h);
  }

  note = new QLabel(this);
  note->setObjectName(noteName);
  note->setAlignment(Qt::AlignCenter);
  QFont noteFont = note->font();
  noteFont.setBold(true);
  note->setFont(noteFont);
  QPalette notePalette = note->palette();
  // The note is red by default; ResultMeters turns the speed note blue.
  notePalette.setColor(QPalette::WindowText, resultTextColour(ResultColour::Red));
  note->setPalette(notePalette);
  keepPlaceWhenHidden(note);
  // The note stays hidden until a view sets noteVisible.
  note->hide();

  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  row->addWidget(scaleHolder_, 0, Qt::AlignTop);
  row->addWidget(meter, 0, Qt::AlignTop);
  // This adds space on the right equal to half the scale width.
  row->addSpacing(kScaleWidth / 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(caption);
  layout->addLayout(row);
  layout->addWidget(note);
}

void MeterColumn::showView(const MeterView& view) {
  meter->setMaximum(view.maximum);
  meter->setChangePoints(view.firstChange, view.secondChange);
  meter->setLitZone(meterZone(view.zone));
  meter->setValue(view.value);
  meter->setValueText(view.valueText);
  for (int i = 0; i < 3; ++i) {
    scale[i]->setText(view.scaleLabels[i]);
  }
  note->setText(view.note);
  note->setVisible(view.noteVisible);
}

// Draws the ticks on the column itself, beneath its child widgets. They sit in the gap left of the
// meter, from 12 to 3 pixels before its edge, at the heights the labels are centred on.
void MeterColumn::paintEvent(QPaintEvent*) {
  // Small ticks from the scale labels to the bars.
  QPainter p(this);
  p.setPen(QPen(QColor(60, 60, 60), 2));
  const QPoint origin = meter->pos();
  for (double share : kScaleShares) {
    const int y = origin.y() + meter->scaleY(share * meter->maximum());
    p.drawLine(origin.x() - 12, y, origin.x() - 3, y);
  }
}

ResultStatusBar::ResultStatusBar(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("StatusBar1"));
  panel0 = new QLabel(this);
  panel1 = new QLabel(this);
  // Both panels get a sunken frame and a height of one text line plus 10 pixels.
  for (QLabel* panel : {panel0, panel1}) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(6, 2, 6, 2);
    panel->setMinimumHeight(panel->fontMetrics().height() + 10);
  }
  panel0->setObjectName(QStringLiteral("StatusBar1Panel0"));
  panel1->setObjectName(QStringLiteral("StatusBar1Panel1"));
  panel0->setFixedWidth(215);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(panel0);
  // The second panel takes all the width left after the first panel's fixed 215.
  layout->addWidget(panel1, 1);
}

void ResultStatusBar::setPanels(const QString& first, const QString& second) {
  panel0->setText(first);
  panel1->setText(second);
}

ResultMeters::ResultMeters(QWidget* parent) : QWidget(parent) {
  speed =
      new MeterColumn(QStringLiteral("Hastighed"), QStringLiteral("PkHast"),
                      {QStringLiteral("Lb200"), QStringLiteral("Lb100"), QStringLiteral("Lb50")},
                      QStringLiteral("LbMindstHast"), this);
  errors = new MeterColumn(
      QStringLiteral("Fejl-%"), QStringLiteral("PkFejl"),
      {QStringLiteral("LbFejl40"), QStringLiteral("LbFejl20"), QStringLiteral("LbFejl10")},
      QStringLiteral("LbMindstFejl"), this);
  speed->meter->setDirection(PeakMeter::Direction::HigherIsBetter);
  errors->meter->setDirection(PeakMeter::Direction::HigherIsWorse);
  speed->meter->setToolTip(QStringLiteral("Din hastighed i sidste øvelse"));
  // A fast pupil is no warning: the speed note is blue, the error note red.
  QPalette notePalette = speed->note->palette();
  notePalette.setColor(QPalette::WindowText, QColor(16, 64, 160));
  speed->note->setPalette(notePalette);
  // Until a result is shown: empty meters on their first scales.
  speed->showView(speedMeterView(ExerciseResult{}, Thresholds{}));
  errors->showView(errorMeterView(ExerciseResult{}, Thresholds{}));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(28);
  layout->addWidget(speed);
  layout->addWidget(errors);
}

// Only the meters change here; the dialog sets the status bar itself.
void ResultMeters::showEvaluation(const Evaluation& evaluation) {
  speed->showView(evaluation.speedMeter);
  errors->showView(evaluation.errorMeter);
}

}  // namespace fd
