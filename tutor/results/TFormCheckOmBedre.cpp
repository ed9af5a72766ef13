/*
 * Builds the modal dialog that sets an old result beside a new one, and paints the happy or sad
 * face it shows. The constructor creates a fixed-size grid with headings in row 0 and column 0,
 * cream result cells, and two OK buttons. fill writes a ComparisonView into those cells, the title
 * and the face, and shows one of the two buttons. showComparison fills the dialog and runs it
 * until the pupil presses OK, which accepts it whichever button is shown.
 */
#include "tutor/results/TFormCheckOmBedre.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "tutor/results/ResultMeters.h"

namespace fd {
namespace {

const QColor kCream(255, 248, 220);
const QColor kHeading(214, 214, 214);
constexpr int kRows = 3;
constexpr int kColumns = 4;
// The heading column is narrower than the three result columns; together with the row height,
// these fix the grid's size.
constexpr int kHeadingWidth = 96;
constexpr int kCellWidth = 124;
constexpr int kRowHeight = 42;
constexpr int kFaceSize = 96;

// Heading cells are grey, bold and centred. They carry only the enabled flag, so they can be
// neither selected nor edited.
QTableWidgetItem* headingItem(const QString& text, const QFont& font) {
  auto* item = new QTableWidgetItem(text);
  item->setBackground(kHeading);
  item->setForeground(Qt::black);
  QFont bold = font;
  bold.setBold(true);
  item->setFont(bold);
  item->setTextAlignment(Qt::AlignCenter);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

// Every coordinate is a share of size, so the 48-pixel button icons and the 96-pixel face are the
// same drawing at two scales.
QPixmap resultFace(bool happy, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  const QRectF face(s * 0.06, s * 0.06, s * 0.88, s * 0.88);

  // The gradient's centre lies up and left of the face's centre, which gives a lit spot there; the
  // shades are yellow for happy and blue for sad.
  QRadialGradient fill(face.center() - QPointF(s * 0.15, s * 0.18), s * 0.6);
  fill.setColorAt(0, happy ? QColor(255, 240, 120) : QColor(200, 226, 255));
  fill.setColorAt(1, happy ? QColor(255, 196, 0) : QColor(110, 160, 230));
  p.setPen(QPen(QColor(70, 50, 20), s * 0.04));
  p.setBrush(fill);
  p.drawEllipse(face);

  // Eyes.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 20));
  const double eyeY = s * (happy ? 0.38 : 0.40);
  p.drawEllipse(QPointF(s * 0.36, eyeY), s * 0.055, s * 0.08);
  p.drawEllipse(QPointF(s * 0.64, eyeY), s * 0.055, s * 0.08);

  QPen mouth(QColor(90, 30, 20), s * 0.06);
  mouth.setCapStyle(Qt::RoundCap);
  p.setPen(mouth);
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  if (happy) {
    // Rosy cheeks and a wide smile.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 120, 110));
    p.drawEllipse(QPointF(s * 0.24, s * 0.58), s * 0.08, s * 0.05);
    p.drawEllipse(QPointF(s * 0.76, s * 0.58), s * 0.08, s * 0.05);
    p.restore();
    path.moveTo(s * 0.28, s * 0.60);
    // The control point lies below the ends (0.86 against 0.60), so the curve bends down into a
    // smile.
    path.quadTo(s * 0.50, s * 0.86, s * 0.72, s * 0.60);
  } else {
    // Drooping brows, a frown and a tear.
    // Inner ends raised: a sad look, not an angry one.
    p.drawLine(QPointF(s * 0.26, s * 0.30), QPointF(s * 0.40, s * 0.24));
    p.drawLine(QPointF(s * 0.74, s * 0.30), QPointF(s * 0.60, s * 0.24));
    path.moveTo(s * 0.30, s * 0.74);
    // Here the control point lies above the ends (0.56 against 0.74), so the curve bends up into a
    // frown.
    path.quadTo(s * 0.50, s * 0.56, s * 0.70, s * 0.74);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 120, 255));
    // Two curves, from the top point down to the bottom and back up, give a drop shape under the
    // right eye.
    QPainterPath tear;
    tear.moveTo(s * 0.66, s * 0.48);
    tear.quadTo(s * 0.72, s * 0.60, s * 0.66, s * 0.62);
    tear.quadTo(s * 0.60, s * 0.60, s * 0.66, s * 0.48);
    p.drawPath(tear);
    p.restore();
  }
  // The mouth is stroked last with the pen set before the branch; the save and restore pairs keep
  // the cheeks and tear from changing that pen.
  p.drawPath(path);
  return pixmap;
}

TFormCheckOmBedre::TFormCheckOmBedre(bool fallbackFont, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormCheckOmBedre"));
  setWindowTitle(QString::fromUtf8(kNotImprovedCaption));
  setModal(true);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setToolTip(QStringLiteral("Tast F1 for at læse om pointgivningen"));
  setProperty("helpTopic", 202);
  useResultDialogLook(this, fallbackFont);

  LbOverskrift = new QLabel(this);
  LbOverskrift->setObjectName(QStringLiteral("LbOverskrift"));
  QFont titleFont = LbOverskrift->font();
  titleFont.setPointSize(17);
  titleFont.setBold(true);
  LbOverskrift->setFont(titleFont);

  ImgAnsigt = new QLabel(this);
  ImgAnsigt->setObjectName(QStringLiteral("ImgAnsigt"));
  ImgAnsigt->setFixedSize(kFaceSize, kFaceSize);

  // Results go in row 1 (old) and row 2 (new), columns 1 to 3; row 0 and column 0 hold headings.
  StringGrid1 = new QTableWidget(kRows, kColumns, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setAccessibleName(QStringLiteral("Gamle og nye resultater"));
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  StringGrid1->setFocusPolicy(Qt::NoFocus);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setShowGrid(true);
  StringGrid1->setColumnWidth(0, kHeadingWidth);
  for (int c = 1; c < kColumns; ++c) {
    StringGrid1->setColumnWidth(c, kCellWidth);
  }
  for (int r = 0; r < kRows; ++r) {
    StringGrid1->setRowHeight(r, kRowHeight);
  }
  // The cells plus two pixels: 96 + 3 × 124 + 2 = 470 wide, and 3 × 42 + 2 = 128 high.
  StringGrid1->setFixedSize(kHeadingWidth + (kColumns - 1) * kCellWidth + 2,
                            kRows * kRowHeight + 2);
  const QFont gridFont = StringGrid1->font();
  StringGrid1->setItem(0, 0, headingItem(QString(), gridFont));
  StringGrid1->setItem(0, 1, headingItem(QStringLiteral("Hastighed"), gridFont));
  StringGrid1->setItem(0, 2, headingItem(QStringLiteral("Fejl-%"), gridFont));
  StringGrid1->setItem(0, 3, headingItem(QStringLiteral("Points"), gridFont));
  StringGrid1->setItem(1, 0, headingItem(QStringLiteral("Gamle"), gridFont));
  StringGrid1->setItem(2, 0, headingItem(QStringLiteral("Nye"), gridFont));
  QFont resultFont = gridFont;
  resultFont.setPointSize(15);
  resultFont.setBold(true);
  // Every result cell gets its item here, so fill can write through item(row, column) without a
  // null check.
  for (int r = 1; r < kRows; ++r) {
    for (int c = 1; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem;
      item->setBackground(kCream);
      item->setFont(resultFont);
      item->setTextAlignment(Qt::AlignCenter);
      item->setFlags(Qt::ItemIsEnabled);
      StringGrid1->setItem(r, c, item);
    }
  }

  BtGlad = new QPushButton(QIcon(resultFace(true, 48)), QStringLiteral("&OK"), this);
  BtGlad->setObjectName(QStringLiteral("BtGlad"));
  BtSur = new QPushButton(QIcon(resultFace(false, 48)), QStringLiteral("&OK"), this);
  BtSur->setObjectName(QStringLiteral("BtSur"));
  QFont buttonFont = font();
  buttonFont.setPointSize(13);
  buttonFont.setBold(true);
  for (QPushButton* button : {BtGlad, BtSur}) {
    button->setFont(buttonFont);
    button->setIconSize(QSize(36, 36));
    button->setMinimumSize(130, 48);
    button->setAutoDefault(true);
  }
  BtGlad->setAccessibleName(QStringLiteral("OK"));
  BtSur->setAccessibleName(QStringLiteral("OK"));
  connect(BtGlad, &QPushButton::clicked, this, &TFormCheckOmBedre::BtGladClick);
  connect(BtSur, &QPushButton::clicked, this, &TFormCheckOmBedre::BtSurClick);

  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(ImgAnsigt);
  top->addWidget(LbOverskrift, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BtGlad);
  buttons->addWidget(BtSur);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);
  layout->addLayout(top);
  layout->addWidget(StringGrid1, 0, Qt::AlignHCenter);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Fills the dialog with an empty view, so the title, face and buttons are set before the first
  // comparison.
  fill(ComparisonView{});
}

void TFormCheckOmBedre::fill(const ComparisonView& view) {
  // An empty caption falls back to the not-improved caption; the heading label repeats whichever
  // title results.
  setWindowTitle(view.caption.isEmpty() ? QString::fromUtf8(kNotImprovedCaption) : view.caption);
  LbOverskrift->setText(windowTitle());
  ImgAnsigt->setPixmap(resultFace(view.improved, kFaceSize));
  ImgAnsigt->setAccessibleName(view.improved ? QStringLiteral("Glad") : QStringLiteral("Sur"));
  for (int c = 0; c < 3; ++c) {
    // In each column, row 1 takes the old result and row 2 the fresh one, each drawn in the text
    // colour of its result colour.
    for (const auto& [row, cell] : {std::pair{1, &view.old[c]}, std::pair{2, &view.fresh[c]}}) {
      QTableWidgetItem* item = StringGrid1->item(row, c + 1);
      item->setText(cell->text);
      item->setForeground(resultTextColour(cell->colour));
    }
  }
  BtGlad->setVisible(view.improved);
  BtSur->setVisible(!view.improved);
  QPushButton* shown = view.improved ? BtGlad : BtSur;
  shown->setDefault(true);
  // Only the shown button becomes the default and takes focus, so Enter closes the dialog.
  shown->setFocus();
}

void TFormCheckOmBedre::showComparison(const ComparisonView& view) {
  fill(view);
  // Blocks until the dialog closes; its result is not used.
  exec();
}

void TFormCheckOmBedre::BtGladClick() {
  accept();
}

// Both buttons only accept; the face on them is all that differs.
void TFormCheckOmBedre::BtSurClick() {
  accept();
}

}  // namespace fd
