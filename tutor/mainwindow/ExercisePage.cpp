/*
 * Builds the exercise choice page of one family: a column of exercise rows, a column of series
 * with their best speed and error results beside them, and an OK button. The B family gets the
 * same widgets under B object names. Clicks leave the page as the rowChosen, seriesChosen and
 * startRequested signals. showResults refills both result columns from a result table for the row
 * the caller names.
 */
#include "tutor/mainwindow/ExercisePage.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tutor/exercises/Catalogue.h"
#include "tutor/mainwindow/MainWindowRules.h"

namespace fd {
namespace {

// Series buttons and result labels share this fixed height, and the three group boxes share
// columnLayout's spacing and margins, so each label sits level with its series button.
constexpr int kRowHeight = 30;

// Maps a result colour to a label style sheet. Black, and any value outside the switch, get a
// transparent background.
QString styleFor(ResultColour colour) {
  switch (colour) {
    case ResultColour::Red:
      return QStringLiteral("background:#e53935; color:white;");
    case ResultColour::Yellow:
      return QStringLiteral("background:#fdd835; color:black;");
    case ResultColour::Green:
      return QStringLiteral("background:#43a047; color:white;");
    case ResultColour::Black:
      break;
  }
  return QStringLiteral("background:transparent; color:black;");
}

QVBoxLayout* columnLayout(QGroupBox* box) {
  auto* layout = new QVBoxLayout(box);
  layout->setSpacing(2);
  layout->setContentsMargins(8, 8, 8, 8);
  return layout;
}

}  // namespace

// b selects the B object names; name("RgHent", "RgHentB") gives "RgHentB" on the B page.
ExercisePage::ExercisePage(Family family, QWidget* parent) : QWidget(parent), family_(family) {
  const bool b = family == Family::B;
  const auto name = [b](const char* a, const char* bName) {
    return QString::fromLatin1(b ? bName : a);
  };
  mainwindow::setHelpTopic(this, 50);

  QFont listFont = font();
  listFont.setPointSize(12);
  setFont(listFont);

  RgHent = new QGroupBox(QStringLiteral(" Vælg øvelse "), this);
  RgHent->setObjectName(name("RgHent", "RgHentB"));
  RgHent->setToolTip(QStringLiteral("Her vælges den øvelse, du vil skrive"));
  rows = new QButtonGroup(this);
  auto* rowLayout = columnLayout(RgHent);
  const QStringList& captions = catalogue::rowCaptions(family);
  // Button ids are the row indices from 0, and object names append the index, as in RgHent_0.
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QRadioButton(captions[i], RgHent);
    button->setObjectName(QStringLiteral("%1_%2").arg(RgHent->objectName()).arg(i));
    button->setMinimumHeight(kRowHeight + 6);
    rows->addButton(button, i);
    rowLayout->addWidget(button);
  }
  rowLayout->addStretch();
  // Row 0 starts checked, so row() reads a real id from the start.
  rows->button(0)->setChecked(true);

  RgHentUnSerie = new QGroupBox(QStringLiteral("Serienr. "), this);
  RgHentUnSerie->setObjectName(name("RgHentUnSerie", "RgHentUnSerieB"));
  RgHentUnSerie->setToolTip(QStringLiteral("Her vælges serienummeret"));
  GbHast = new QGroupBox(b ? QStringLiteral(" Hastighed ") : QStringLiteral("Hastighed "), this);
  GbHast->setObjectName(name("GbHast", "GbHastB"));
  GbFejl = new QGroupBox(QStringLiteral("  Fejl-%  "), this);
  GbFejl->setObjectName(name("GbFejl", "GbFejlB"));
  for (QGroupBox* box : {GbHast, GbFejl}) {
    box->setToolTip(QStringLiteral("Grøn: OK - Gul: Tja - Rød: Om igen "));
  }
  seriesButtons = new QButtonGroup(this);
  auto* seriesLayout = columnLayout(RgHentUnSerie);
  auto* speedLayout = columnLayout(GbHast);
  auto* errorLayout = columnLayout(GbFejl);
  // Series ids start at 1, matching series(). Each series also gets one speed and one error label,
  // named LbH1.. and LbF1.. (LbBH1.. and LbBF1.. on B), which start as "- ".
  for (int s = 1; s <= catalogue::kSeries; ++s) {
    auto* button = new QRadioButton(catalogue::seriesCaptions()[s - 1], RgHentUnSerie);
    button->setObjectName(QStringLiteral("%1_%2").arg(RgHentUnSerie->objectName()).arg(s));
    button->setFixedHeight(kRowHeight);
    seriesButtons->addButton(button, s);
    seriesLayout->addWidget(button);

    auto* speed = new QLabel(QStringLiteral("- "), GbHast);
    speed->setObjectName(QStringLiteral("%1%2").arg(name("LbH", "LbBH")).arg(s));
    auto* error = new QLabel(QStringLiteral("- "), GbFejl);
    error->setObjectName(QStringLiteral("%1%2").arg(name("LbF", "LbBF")).arg(s));
    for (QLabel* label : {speed, error}) {
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      label->setFixedHeight(kRowHeight);
      label->setMinimumWidth(72);
    }
    speedLayout->addWidget(speed);
    errorLayout->addWidget(error);
    speedLabels.append(speed);
    errorLabels.append(error);
  }
  // Series 1 starts checked; this group has no button with id 0.
  seriesButtons->button(1)->setChecked(true);

  BtHentOK = new QPushButton(QStringLiteral("&OK"), this);
  BtHentOK->setObjectName(name("BtHentOK", "BtHentOKB"));
  BtHentOK->setToolTip(QStringLiteral("Klar til at skrive"));
  BtHentOK->setAccessibleName(QStringLiteral("OK"));
  BtHentOK->setMinimumSize(120, 44);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(40, 24, 40, 24);
  layout->setHorizontalSpacing(16);
  // The row list spans both grid rows at the left, and OK sits under the three series columns. The
  // stretch on column 4 and row 1 pushes everything to the top left.
  layout->addWidget(RgHent, 0, 0, 2, 1);
  layout->addWidget(RgHentUnSerie, 0, 1);
  layout->addWidget(GbHast, 0, 2);
  layout->addWidget(GbFejl, 0, 3);
  layout->addWidget(BtHentOK, 1, 1, 1, 3, Qt::AlignRight | Qt::AlignTop);
  layout->setColumnStretch(4, 1);
  layout->setRowStretch(1, 1);

  connect(rows, &QButtonGroup::idClicked, this, &ExercisePage::rowChosen);
  connect(seriesButtons, &QButtonGroup::idClicked, this, &ExercisePage::seriesChosen);
  connect(BtHentOK, &QPushButton::clicked, this, &ExercisePage::startRequested);
}

// checkedId() is -1 when no button is checked; the clamp turns that into row 0.
int ExercisePage::row() const {
  return std::max(0, rows->checkedId());
}

// The same clamp turns an unchecked group into series 1.
int ExercisePage::series() const {
  return std::max(1, seriesButtons->checkedId());
}

// A number with no button, such as 0 or 11, leaves the current choice unchanged.
void ExercisePage::setSeries(int series) {
  if (QAbstractButton* button = seriesButtons->button(series)) {
    button->setChecked(true);
  }
}

void ExercisePage::setRowFont(const QFont& f) {
  RgHent->setFont(f);
  RgHentUnSerie->setFont(f);
  GbHast->setFont(f);
  GbFejl->setFont(f);
  BtHentOK->setFont(f);
}

// Reads kSeries consecutive records starting at firstOfRow, one per series, and sets text and
// colour on both labels. The table must hold at least firstOfRow + kSeries records.
void ExercisePage::showResults(const ResultTable& table, int firstOfRow,
                               const Thresholds& thresholds) {
  for (int s = 0; s < catalogue::kSeries; ++s) {
    const ResultCells cells = resultCells(table[firstOfRow + s], thresholds);
    speedLabels[s]->setText(cells.speed.text);
    speedLabels[s]->setStyleSheet(styleFor(cells.speed.colour));
    errorLabels[s]->setText(cells.error.text);
    errorLabels[s]->setStyleSheet(styleFor(cells.error.colour));
  }
}

}  // namespace fd
