#include "tutor/stats/TFormGennemsnit.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <QVBoxLayout>
#include <algorithm>

#include "tutor/stats/StatColours.h"
#include "tutor/stats/StoredResults.h"

namespace fd {
namespace {

constexpr int kRowHeight = 30;
constexpr int kFirstColumnWidth = 115;
constexpr int kValueColumnWidth = 90;

QTableWidgetItem* cell(const QFont& base, const QString& text, bool bold, Qt::Alignment alignment,
                       const QColor& background, const QColor& foreground) {
  auto* item = new QTableWidgetItem(text);
  QFont font = base;
  font.setBold(bold);
  item->setFont(font);
  item->setTextAlignment(alignment);
  item->setBackground(background);
  item->setForeground(foreground);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

TFormGennemsnit::TFormGennemsnit(const PupilTables& tables, const Thresholds& thresholds,
                                 bool fallbackFont, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TFormGennemsnit"));
  setWindowTitle(QStringLiteral("Gennemsnit i alle øvelser..."));
  setToolTip(QStringLiteral("Dit gennemsnit på de forskellige faneblade"));

  StringGrid1 = new QTableWidget(4, 3, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setToolTip(QStringLiteral("Grønt - OK       Sort - Tja        Rødt - Om"));
  StringGrid1->setAccessibleName(QStringLiteral("Gennemsnit"));
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  StringGrid1->setFocusPolicy(Qt::NoFocus);
  // The first column is widened when the bold group names would be cut.
  QFont bold = StringGrid1->font();
  if (fallbackFont) {
    bold.setFamily(QStringLiteral("MS Sans Serif"));
  }
  bold.setBold(true);
  const int firstWidth =
      std::max(kFirstColumnWidth,
               QFontMetrics(bold).horizontalAdvance(QStringLiteral(" Korrektionsøvelser")) + 12);
  StringGrid1->setColumnWidth(0, firstWidth);
  StringGrid1->setColumnWidth(1, kValueColumnWidth);
  StringGrid1->setColumnWidth(2, kValueColumnWidth);
  for (int row = 0; row < 4; ++row) {
    StringGrid1->setRowHeight(row, kRowHeight);
  }
  const int frame = 2 * StringGrid1->frameWidth();
  StringGrid1->setFixedSize(firstWidth + 2 * kValueColumnWidth + frame, 4 * kRowHeight + frame);

  QFont base = StringGrid1->font();
  if (fallbackFont) {
    base.setFamily(QStringLiteral("MS Sans Serif"));
    StringGrid1->setFont(base);
  }
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
  StringGrid1->setItem(0, 0, cell(base, {}, true, centred, stats::kLight3D, Qt::black));
  StringGrid1->setItem(
      0, 1, cell(base, QStringLiteral("Hastighed"), true, centred, stats::kLight3D, Qt::black));
  StringGrid1->setItem(
      0, 2, cell(base, QStringLiteral("Fejl-%"), true, centred, stats::kLight3D, Qt::black));
  const QStringList groups = {QStringLiteral(" Skriveøvelser A"),
                              QStringLiteral(" Skriveøvelser B"),
                              QStringLiteral(" Korrektionsøvelser")};
  const std::array<stats::GroupAverage, 3> figures = stats::averages(tables);
  for (int i = 0; i < 3; ++i) {
    const int row = i + 1;
    StringGrid1->setItem(row, 0,
                         cell(base, groups.at(i), true, Qt::AlignLeft | Qt::AlignVCenter,
                              stats::kLight3D, Qt::black));
    const stats::GroupAverage& average = figures.at(static_cast<std::size_t>(i));
    QColor speedColour = Qt::black;
    QColor errorColour = Qt::black;
    if (average.hasResult()) {
      speedColour = stats::textColour(stats::speedColour(average.speed.toInt(), thresholds));
      errorColour =
          stats::textColour(stats::errorColour(stats::percentFromText(average.error), thresholds));
    }
    StringGrid1->setItem(row, 1,
                         cell(base, average.speed, false, centred, stats::kCream, speedColour));
    StringGrid1->setItem(row, 2,
                         cell(base, average.error, false, centred, stats::kCream, errorColour));
  }

  BtGlad = new QPushButton(QStringLiteral("&OK"), this);
  BtGlad->setObjectName(QStringLiteral("BtGlad"));
  BtGlad->setAccessibleName(QStringLiteral("OK"));
  BtGlad->setDefault(true);
  connect(BtGlad, &QPushButton::clicked, this, &QDialog::accept);
  if (fallbackFont) {
    QFont font = BtGlad->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    BtGlad->setFont(font);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1, 0, Qt::AlignHCenter);
  layout->addWidget(BtGlad, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  BtGlad->setFocus(Qt::OtherFocusReason);
}

}  // namespace fd
