/*
 * Dialog of the pupil's average speed and error percentage for the A exercises, the B exercises
 * and the drills, shown in a four-row grid. Each figure is coloured against the pupil's
 * thresholds. Everything is computed once in the constructor from the tables and thresholds passed
 * in, and nothing refreshes it later.
 */
#include "tutor/stats/TFormGennemsnit.h"

#include <QVBoxLayout>

#include <algorithm>

#include "common/widgets/DialogSupport.h"
#include "common/widgets/HelpWindow.h"
#include "tutor/stats/StatGrid.h"
#include "tutor/stats/StoredResults.h"

namespace fd {
namespace {

// Pixel sizes of the grid: the row height, the least width of the first column, and the width of
// each figure column.
constexpr int kRowHeight = 30;
constexpr int kFirstColumnWidth = 115;
constexpr int kValueColumnWidth = 90;

}  // namespace

TFormGennemsnit::TFormGennemsnit(const PupilTables& tables, const Thresholds& thresholds,
                                 bool fallbackFont, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TFormGennemsnit"));
  setHelpContext(this, HelpWindow::kStatisticsTopic);
  setWindowTitle(QStringLiteral("Gennemsnit i alle øvelser..."));
  setToolTip(QStringLiteral("Dit gennemsnit på de forskellige faneblade"));

  // The first column is widened when the bold group names would be cut.
  const QFont gridFont = stats::statGridFont(fallbackFont);
  // The first column takes the wider of 115 and the bold group-name width plus 4. If the bold name
  // is 130 pixels wide, boldTextWidth gives 138 and the column gets 142.
  const int firstWidth = std::max(
      kFirstColumnWidth, stats::boldTextWidth(gridFont, QStringLiteral(" Korrektionsøvelser")) + 4);
  // The grid has three columns and four rows: row 0 holds the headings and rows 1..3 the groups,
  // in the order that averages returns them.
  StringGrid1 = stats::makeStatGrid({firstWidth, kValueColumnWidth, kValueColumnWidth}, 4,
                                    kRowHeight, gridFont, this);
  StringGrid1->setToolTip(QStringLiteral("Grønt - OK       Sort - Tja        Rødt - Om"));
  StringGrid1->setAccessibleName(QStringLiteral("Gennemsnit"));

  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
  stats::setStatCell(StringGrid1, 0, 0, {}, true, centred, stats::kLight3D, Qt::black);
  stats::setStatCell(StringGrid1, 0, 1, QStringLiteral("Hastighed"), true, centred, stats::kLight3D,
                     Qt::black);
  stats::setStatCell(StringGrid1, 0, 2, QStringLiteral("Fejl-%"), true, centred, stats::kLight3D,
                     Qt::black);
  const QStringList groups = {QStringLiteral(" Skriveøvelser A"),
                              QStringLiteral(" Skriveøvelser B"),
                              QStringLiteral(" Korrektionsøvelser")};
  // The averages use the default locale, so the decimal separator follows it. percentFromText
  // drops both "," and "." before reading, so the colour is the same either way.
  const std::array<stats::GroupAverage, 3> figures = stats::averages(tables);
  for (int i = 0; i < 3; ++i) {
    const int row = i + 1;
    stats::setStatCell(StringGrid1, row, 0, groups.at(i), true, Qt::AlignLeft | Qt::AlignVCenter,
                       stats::kLight3D, Qt::black);
    const stats::GroupAverage& average = figures.at(static_cast<std::size_t>(i));
    // A group without results shows "-" in both cells, and figureColours gives black for both.
    const stats::FigureColours colours =
        stats::figureColours(average.speed, average.error, thresholds);
    stats::setStatCell(StringGrid1, row, 1, average.speed, false, centred, stats::kCream,
                       stats::textColour(colours.speed));
    stats::setStatCell(StringGrid1, row, 2, average.error, false, centred, stats::kCream,
                       stats::textColour(colours.error));
  }

  BtGlad = new QPushButton(QStringLiteral("&OK"), this);
  BtGlad->setObjectName(QStringLiteral("BtGlad"));
  BtGlad->setAccessibleName(QStringLiteral("OK"));
  BtGlad->setDefault(true);
  connect(BtGlad, &QPushButton::clicked, this, &QDialog::accept);
  // With the fallback font only the button's family changes; the button keeps its own size and
  // does not take the grid's font.
  if (fallbackFont) {
    QFont font = BtGlad->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    BtGlad->setFont(font);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1, 0, Qt::AlignHCenter);
  layout->addWidget(BtGlad, 0, Qt::AlignHCenter);
  // The window's fixed size follows the layout, which holds the fixed-size grid and the button,
  // both centred.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  BtGlad->setFocus(Qt::OtherFocusReason);
}

}  // namespace fd
