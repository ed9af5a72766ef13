/*
 * Shows, for each of the 34 drill keys, the stored speed and error percentage from the pupil's A
 * results, in a grid whose two halves of 17 keys stand side by side. The constructor builds the
 * widgets and fills the grid once from the tables. The bottom area is a stacked widget: page 0
 * holds the buttons, and page 1 holds the logo, name and date labels that appear only in the
 * printed picture. Printing grabs the window as an image, while the PDF path writes the grid's
 * cell texts as lines of a PrintStream. Every button closes the window; Afbryd and Esc also emit
 * leftToDrillTab.
 */
#include "tutor/stats/TStatKorrektion.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "common/print/ResultPages.h"
#include "common/widgets/DialogSupport.h"
#include "common/widgets/HelpWindow.h"
#include "common/widgets/PrintCommands.h"
#include "tutor/stats/StatGrid.h"
#include "tutor/stats/StoredResults.h"

namespace fd {
namespace {

constexpr int kRows = 18;  // a heading and 17 keys in each half
constexpr int kRowHeight = 15;
// These are minimum widths; the constructor widens a column when its bold heading or key name does
// not fit.
constexpr int kKeyColumnWidth = 65;
constexpr int kValueColumnWidth = 64;

}  // namespace

TStatKorrektion::TStatKorrektion(const PupilTables& tables, const Thresholds& thresholds,
                                 QString pupilName, Prompter& prompter, PrintService& printing,
                                 bool fallbackFont, QWidget* parent)
    : QDialog(parent), pupilName_(std::move(pupilName)), prompter_(prompter), printing_(printing) {
  setObjectName(QStringLiteral("TStatKorrektion"));
  setHelpContext(this, HelpWindow::kStatisticsTopic);
  setWindowTitle(QStringLiteral("Statitik for korrektionsøvelser"));
  // With this attribute, close() in each button handler also schedules the dialog's deletion once
  // control returns to the event loop.
  setAttribute(Qt::WA_DeleteOnClose);

  GbStatKorrektion = new QGroupBox(QStringLiteral("Korrektionsøvelser"), this);
  GbStatKorrektion->setObjectName(QStringLiteral("GbStatKorrektion"));
  // The text must fit the 15-pixel rows; a column is widened when its heading would be cut.
  const QFont gridFont = stats::statGridFont(fallbackFont, 11);
  // "Punktum" sets the width of the key columns and "Hastighed" that of the value columns; both
  // halves share the same widths.
  const int keyWidth =
      std::max(kKeyColumnWidth, stats::boldTextWidth(gridFont, QStringLiteral("Punktum")));
  const int valueWidth =
      std::max(kValueColumnWidth, stats::boldTextWidth(gridFont, QStringLiteral("Hastighed")));
  // Six columns: key, speed and error for drill keys 1..17, then the same three for keys 18..34.
  StringGrid1 =
      stats::makeStatGrid({keyWidth, valueWidth, valueWidth, keyWidth, valueWidth, valueWidth},
                          kRows, kRowHeight, gridFont, GbStatKorrektion);
  StringGrid1->setAccessibleName(QStringLiteral("Resultater for korrektionsøvelserne"));
  auto* boxLayout = new QVBoxLayout(GbStatKorrektion);
  boxLayout->addWidget(StringGrid1);

  BitBtnUdskriv = new QPushButton(QStringLiteral("&Udskriv"), this);
  BitBtnUdskriv->setObjectName(QStringLiteral("BitBtnUdskriv"));
  BitBtnUdskriv->setAccessibleName(QStringLiteral("Udskriv"));
  BitBtnGemPdf = new QPushButton(QStringLiteral("&Gem som PDF..."), this);
  BitBtnGemPdf->setObjectName(QStringLiteral("BitBtnGemPdf"));
  BitBtnGemPdf->setToolTip(QStringLiteral("Gem statistikken som en PDF-fil"));
  BitBtnGemPdf->setAccessibleName(QStringLiteral("Gem som PDF"));
  BitBtnAfbryd = new QPushButton(QStringLiteral("&Afbryd"), this);
  BitBtnAfbryd->setObjectName(QStringLiteral("BitBtnAfbryd"));
  BitBtnAfbryd->setToolTip(QStringLiteral("Forlad statistikken"));
  BitBtnAfbryd->setAccessibleName(QStringLiteral("Afbryd"));
  connect(BitBtnUdskriv, &QPushButton::clicked, this, &TStatKorrektion::BitBtnUdskrivClick);
  connect(BitBtnGemPdf, &QPushButton::clicked, this, &TStatKorrektion::BitBtnGemPdfClick);
  connect(BitBtnAfbryd, &QPushButton::clicked, this, &TStatKorrektion::BitBtnAfbrydClick);

  LbTastoLogo = new QLabel(QStringLiteral("Fingerdans"), this);
  LbTastoLogo->setObjectName(QStringLiteral("LbTastoLogo"));
  LbTastoLogo->setFixedHeight(19);
  QFont logoFont = LbTastoLogo->font();
  logoFont.setBold(true);
  logoFont.setPixelSize(16);
  LbTastoLogo->setFont(logoFont);
  LbNavn = new QLabel(this);
  LbNavn->setObjectName(QStringLiteral("LbNavn"));
  LbNavn->setFixedHeight(19);
  LbNavn->setTextFormat(Qt::PlainText);
  LbDato = new QLabel(this);
  LbDato->setObjectName(QStringLiteral("LbDato"));

  // Only the font family of the group box and the buttons changes; size and boldness stay as they
  // are. The grid's font comes from statGridFont instead.
  if (fallbackFont) {
    for (QWidget* w : std::initializer_list<QWidget*>{GbStatKorrektion, BitBtnUdskriv, BitBtnGemPdf,
                                                      BitBtnAfbryd}) {
      QFont font = w->font();
      font.setFamily(QStringLiteral("MS Sans Serif"));
      w->setFont(font);
    }
  }

  // The buttons and the print labels share one place: printing shows the labels instead.
  bottom_ = new QStackedWidget(this);
  auto* buttons = new QWidget(bottom_);
  auto* buttonRow = new QHBoxLayout(buttons);
  buttonRow->setContentsMargins(0, 0, 0, 0);
  buttonRow->addWidget(BitBtnUdskriv);
  buttonRow->addWidget(BitBtnGemPdf);
  buttonRow->addStretch();
  buttonRow->addWidget(BitBtnAfbryd);
  auto* labels = new QWidget(bottom_);
  auto* labelRow = new QHBoxLayout(labels);
  labelRow->setContentsMargins(0, 0, 0, 0);
  labelRow->addWidget(LbTastoLogo);
  labelRow->addSpacing(16);
  labelRow->addWidget(LbNavn);
  labelRow->addStretch();
  labelRow->addWidget(LbDato);
  // Page order matters: printPicture switches by index, with 0 for the buttons and 1 for the
  // labels.
  bottom_->addWidget(buttons);
  bottom_->addWidget(labels);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GbStatKorrektion);
  layout->addWidget(bottom_);
  // SetFixedSize makes the window take the layout's size hint and blocks resizing, so the grid's
  // column widths decide the window's width.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Runs after StringGrid1 exists, since fill writes into its cells.
  fill(tables, thresholds);
  BitBtnAfbryd->setFocus(Qt::OtherFocusReason);
}

// Writes the heading row of both halves, then rows 1..17, each with the key name in bold on the
// plain cell and its two figures coloured by figureColours.
void TStatKorrektion::fill(const PupilTables& tables, const Thresholds& thresholds) {
  const auto put = [this](int row, int column, const QString& text, bool bold,
                          const QColor& background, const QColor& foreground) {
    stats::setStatCell(StringGrid1, row, column, text, bold, Qt::AlignHCenter | Qt::AlignTop,
                       background, foreground);
  };
  const QStringList headings = {QStringLiteral("Tast"), QStringLiteral("Hastighed"),
                                QStringLiteral("Fejl%")};
  for (int half = 0; half < 2; ++half) {
    for (int i = 0; i < 3; ++i) {
      put(0, half * 3 + i, headings.at(i), true, stats::kButtonFace, Qt::black);
    }
    for (int row = 1; row < kRows; ++row) {
      // Example: half 1, row 5 gives drill key 22, written in columns 3, 4 and 5.
      const int drillKey = half * 17 + row;
      const int column = half * 3;
      put(row, column, stats::drillKeyName(drillKey), true, stats::kLight3D, Qt::black);
      const stats::DrillCells cells = stats::drillCells(tables.resultsA, drillKey);
      // Figures drawn black stand on a yellow cell, "-" on the plain one.
      const stats::FigureColours colours =
          stats::figureColours(cells.speed, cells.error, thresholds);
      // A key without a result never gets a yellow background, even when its colour comes out
      // Black.
      const bool blackSpeed = cells.hasResult() && colours.speed == stats::FigureColour::Black;
      const bool blackError = cells.hasResult() && colours.error == stats::FigureColour::Black;
      put(row, column + 1, cells.speed, false, blackSpeed ? stats::kYellow : stats::kLight3D,
          stats::textColour(colours.speed));
      // A black error figure uses the tooltip yellow, while a black speed figure uses plain
      // yellow.
      put(row, column + 2, cells.error, false, blackError ? stats::kTooltipYellow : stats::kLight3D,
          stats::textColour(colours.error));
    }
  }
}

// The name and date labels are filled, and page 1 is shown, only while grab() runs. Page 0 then
// returns, so the window on screen keeps its buttons. The date comes from now_, so tests can fix
// it.
QImage TStatKorrektion::printPicture() {
  LbNavn->setText(QStringLiteral("Navn: ") + pupilName_);
  LbDato->setText(QStringLiteral("Dato: ") + tutorDateText(now_()));
  bottom_->setCurrentIndex(1);
  // grab() renders the widget as it is at this moment, labels page included.
  const QImage picture = grab().toImage();
  bottom_->setCurrentIndex(0);
  return picture;
}

PrintStream TStatKorrektion::printText() const {
  PrintStream out;
  out.font(QStringLiteral("Times New Roman")).size(20).bold(true).text(LbTastoLogo->text());
  out.endLine().endLine();
  out.size(12).bold(false).text(QStringLiteral("Navn: ") + pupilName_).endLine();
  out.text(QStringLiteral("Dato: ") + tutorDateText(now_())).endLine().endLine();
  out.size(14).bold(true).text(GbStatKorrektion->title()).endLine().endLine();
  // A monospaced font keeps the columns under each other whatever the widths of the key names:
  // names to the left of their column, figures to the right.
  out.font(QStringLiteral("Courier New")).size(10);
  // Reads back the texts that fill() wrote, so the PDF shows the same figures as the grid.
  const auto cell = [this](int row, int column) { return StringGrid1->item(row, column)->text(); };
  for (int row = 0; row < kRows; ++row) {
    QString line;
    for (int half = 0; half < 2; ++half) {
      const int column = half * 3;
      // Each half is the key name padded to 8 characters, then speed right-aligned in 9 and error
      // in 8, making 25 characters; the right half follows after 6 spaces.
      line += (half == 0 ? QString() : QString(6, u' ')) + cell(row, column).leftJustified(8) +
              cell(row, column + 1).rightJustified(9) + cell(row, column + 2).rightJustified(8);
    }
    // Only row 0, the heading row, is bold.
    out.bold(row == 0).text(line).endLine();
  }
  return out;
}

void TStatKorrektion::BitBtnUdskrivClick() {
  // The window closes after printImage returns, whatever the printing did.
  printImage(printPicture(), printing_, prompter_, this);
  close();
}

void TStatKorrektion::BitBtnGemPdfClick() {
  // The suggested file name is "Korrektionsøvelser " followed by the pupil's name.
  saveJobsAsPdf({printText()}, QStringLiteral("Korrektionsøvelser ") + pupilName_, printing_,
                prompter_, this);
  close();
}

void TStatKorrektion::BitBtnAfbrydClick() {
  // With WA_DeleteOnClose, close() only schedules the deletion, so the object still exists when it
  // emits the signal.
  close();
  Q_EMIT leftToDrillTab();
}

void TStatKorrektion::keyPressEvent(QKeyEvent* event) {
  // Esc takes the same path as Afbryd, so the main window also switches tab; QDialog's reject is
  // not used.
  if (event->key() == Qt::Key_Escape) {
    BitBtnAfbrydClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace fd
