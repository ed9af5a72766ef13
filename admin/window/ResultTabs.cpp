// The two tabs that show results: one pupil's exercises and exams ("Se resultater"), and the
// whole class with its exam grades ("Oversigt"), with their printing, PDF files and export.
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "admin/AdminTexts.h"
#include "admin/results/PupilResults.h"
#include "admin/users/ClassLists.h"
#include "admin/window/FormAdministrator.h"
#include "admin/window/WindowParts.h"
#include "common/fs/FileIo.h"
#include "common/print/ResultPages.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/widgets/DialogSupport.h"
#include "common/widgets/PrintCommands.h"
#include "common/widgets/PrintService.h"

namespace fd::admin {
using namespace parts;
namespace {

// `kNone` is the placeholder text each series label shows when it has no value or no pupil is
// shown.
const QString kTitle = QString::fromUtf16(kAdminTitle);
const QString kNone = QStringLiteral("- ");
const QString kColourHint = QStringLiteral("Grøn: OK - Gul: Tja - Rød: Om igen ");

// Light backgrounds, so black text stays readable on every colour.
QColor background(ResultColour colour) {
  // Maps each result colour to a light background; a value outside the three cases falls through
  // to white.
  switch (colour) {
    case ResultColour::Red:
      return QColor(0xFF, 0x9C, 0x9C);
    case ResultColour::Yellow:
      return QColor(0xFF, 0xEB, 0x5A);
    case ResultColour::Green:
      return QColor(0x8C, 0xE0, 0x7A);
  }
  return Qt::white;
}

// A grid the program fills: no editing, no headers of its own (its first two rows are the
// headers), the header rows on the button colour.
QTableWidget* resultGrid(QWidget* parent, const char* name, int columns, const QString& hint) {
  // Qt's own headers are hidden and the first two rows are drawn as headers by setCell. No edit
  // triggers and single selection keep the grid read-only.
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setColumnCount(columns);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setWordWrap(false);
  QFont font = grid->font();
  font.setPointSize(10);
  grid->setFont(font);
  setHint(grid, hint);
  return grid;
}

// Each call makes a new item for the cell, which replaces whatever item was there. Items are
// enabled and selectable but never editable. Body cells in column 0 are left-aligned and all
// others centred. Header cells take the palette's button brush and ignore `colour`.
void setCell(QTableWidget* grid, int row, int column, const QString& text, bool header,
             const QColor& colour = Qt::white, const QColor& textColour = Qt::black) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(column == 0 && !header ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                : Qt::Alignment(Qt::AlignCenter));
  item->setBackground(header ? grid->palette().button() : QBrush(colour));
  item->setForeground(textColour);
  grid->setItem(row, column, item);
}

// The widths of the grid's columns, widened where the text needs more; a grid that holds all
// its rows needs no scroll bar.
void fitColumns(QTableWidget* grid, const QList<int>& widths) {
  // Columns are first sized to their contents. Each column listed in `widths` then gets the larger
  // of its listed width and its content width plus 4. For example, a listed 80 with content 90
  // gives 94, and a listed 80 with content 60 gives 80.
  grid->resizeColumnsToContents();
  for (int c = 0; c < widths.size(); ++c) {
    grid->setColumnWidth(c, std::max(widths.at(c), grid->columnWidth(c) + 4));
  }
}

// A number for sorting the overview: the cell's figure with a decimal comma, "4-2,10" by its
// speed; none for "-" and "?".
std::optional<double> sortValue(const QString& cell) {
  // Only the text before the first '-' counts, with a comma read as a decimal point. "4,5" gives
  // 4.5, and "4-2,10" gives 4. "-" leaves nothing before the dash and "?" is not a number, so both
  // give no value.
  bool ok = false;
  const double value = cell.section(u'-', 0, 0).replace(u',', u'.').trimmed().toDouble(&ok);
  return ok && !cell.section(u'-', 0, 0).trimmed().isEmpty() ? std::optional<double>(value)
                                                             : std::nullopt;
}

}  // namespace

// Both commands are member pointers run through guarded, so a check inside them that ends the
// program closes the window. With `pdf` null the button is plain and has no menu.
QToolButton* FormAdministrator::printButton(QWidget* parent, const char* name,
                                            const QString& caption, const QString& hint,
                                            void (FormAdministrator::*print)(),
                                            void (FormAdministrator::*pdf)()) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setMinimumHeight(36);
  setHint(button, hint);
  connect(button, &QToolButton::clicked, this,
          [this, print] { guarded([this, print] { (this->*print)(); }); });
  if (pdf) {
    // The same pages as a PDF file, from the button's small arrow.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(button);
    QAction* asPdf = menu->addAction(QStringLiteral("&Gem som PDF..."));
    // The action's object name is the button's name with "Pdf" appended.
    asPdf->setObjectName(QString::fromLatin1(name) + QStringLiteral("Pdf"));
    button->setMenu(menu);
    connect(asPdf, &QAction::triggered, this,
            [this, pdf] { guarded([this, pdf] { (this->*pdf)(); }); });
  }
  return button;
}

// `familyB` picks which of the paired members are built and assigned: RgHentB, hentBButtons_,
// LbBH, LbBF and the B buttons, or their A counterparts. buildResultTab calls this once for each
// family.
QWidget* FormAdministrator::buildSeriesPanel(bool familyB) {
  auto* panel = new QWidget;
  panel->setObjectName(familyB ? QStringLiteral("PanelOevB") : QStringLiteral("PanelOevA"));
  // References to the member pointers let one code path assign either family's members.
  QGroupBox*& rows = familyB ? RgHentB : RgHent;
  rows = namedGroup(
      panel, familyB ? "RgHentB" : "RgHent",
      familyB ? QStringLiteral(" Skriveøvelser B ") : QStringLiteral(" Skriveøvelser A "));
  auto* rowLayout = new QVBoxLayout(rows);
  QStringList captions;
  // The family's row captions are copied into a QStringList for radioChoice.
  for (const QString& caption : familyB ? kRowCaptionsB : kRowCaptionsA) {
    captions.append(caption);
  }
  QButtonGroup*& rowButtons = familyB ? hentBButtons_ : hentButtons_;
  rowButtons = radioChoice(rows, captions, 0, rowLayout);
  // Choosing a row redraws through BtBeregnNrClick, which reads the checked ids again rather than
  // using the clicked one.
  connect(rowButtons, &QButtonGroup::idClicked, this,
          [this] { guarded([this] { BtBeregnNrClick(); }); });

  auto* values = new QGroupBox(panel);
  auto* grid = new QGridLayout(values);
  const auto heading = [&](const QString& text, int column) {
    auto* label = new QLabel(text, values);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, 0, column);
  };
  heading(QStringLiteral("Serienr. "), 0);
  heading(QStringLiteral(" Hastighed "), 1);
  heading(QStringLiteral("  Fejl-%  "), 2);
  std::array<QLabel*, 10>& speeds = familyB ? LbBH : LbH;
  std::array<QLabel*, 10>& errors = familyB ? LbBF : LbF;
  // Grid row 0 holds the headings and rows 1 to 10 the series 1 to 10, with the number
  // right-justified to two places. Each value label is named from its prefix and series number and
  // stored at index k. For example, family B's speed for series 3 is named "LbBH3" and stored at
  // index 2.
  for (int k = 0; k < 10; ++k) {
    auto* series = new QLabel(QStringLiteral("%1").arg(k + 1, 2), values);
    series->setAlignment(Qt::AlignCenter);
    grid->addWidget(series, k + 1, 0);
    // One loop body builds both the speed label in column 1 and the error label in column 2.
    for (auto [labels, prefix, column] : {std::tuple{&speeds, familyB ? "LbBH" : "LbH", 1},
                                          std::tuple{&errors, familyB ? "LbBF" : "LbF", 2}}) {
      QLabel* label = namedLabel(
          values, qPrintable(QString::fromLatin1(prefix) + QString::number(k + 1)), kNone);
      label->setAlignment(Qt::AlignCenter);
      label->setMinimumWidth(90);
      // Auto-fill is needed for the Window colour that showSeries puts in the palette to be
      // painted.
      label->setAutoFillBackground(true);
      setHint(label, kColourHint);
      (*labels)[std::size_t(k)] = label;
      grid->addWidget(label, k + 1, column);
    }
  }

  // Each family's panel gets its own pair of buttons with distinct names. All of them call the
  // same slots, so what is printed does not depend on which panel the click came from.
  QToolButton* one =
      familyB ? (zIconColBtn1 = printButton(
                     panel, "zIconColBtn1", QStringLiteral("&Udskriv"),
                     QStringLiteral("Udskriv denne brugers statistik på printer"),
                     &FormAdministrator::printPupilClick, &FormAdministrator::savePupilAsPdfClick))
              : (zIconColBtnUdskriv = printButton(
                     panel, "zIconColBtnUdskriv", QStringLiteral("&Udskriv"),
                     QStringLiteral("Udskriv denne brugers statistik på printer"),
                     &FormAdministrator::printPupilClick, &FormAdministrator::savePupilAsPdfClick));
  QToolButton* all =
      familyB ? (BtnUdskrivHele1 = printButton(
                     panel, "BtnUdskrivHele1", QStringLiteral("Udskriv &hele klassen"),
                     QStringLiteral("Udskriv HELE klassens resultater på printer"),
                     &FormAdministrator::printClassClick, &FormAdministrator::saveClassAsPdfClick))
              : (BtnUdskrivHele = printButton(
                     panel, "BtnUdskrivHele", QStringLiteral("Udskriv &hele klassen"),
                     QStringLiteral("Udskriv HELE klassens resultater på printer"),
                     &FormAdministrator::printClassClick, &FormAdministrator::saveClassAsPdfClick));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(one);
  buttons->addWidget(all);
  buttons->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(rows);
  top->addWidget(values, 1);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  return panel;
}

// The grid is 13 rows by 5 columns, the size showExamGrid fills. The spans join columns 1–2 and
// 3–4 of row 0 into two headings. Both scroll bars are off because the grid is meant to hold all
// its rows.
QWidget* FormAdministrator::buildExamPanel() {
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("PanelEksamen"));
  StringGridEksamen =
      resultGrid(panel, "StringGridEksamen", 5, QStringLiteral("Brugerens Eksamensresultater"));
  StringGridEksamen->setRowCount(13);
  StringGridEksamen->setSpan(0, 1, 1, 2);
  StringGridEksamen->setSpan(0, 3, 1, 2);
  StringGridEksamen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGridEksamen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  BitBtnUdskrivEksamen =
      printButton(panel, "BitBtnUdskrivEksamen", QStringLiteral("&Udskriv"),
                  QStringLiteral("Udskriv denne brugers statistik på printer"),
                  &FormAdministrator::printPupilClick, &FormAdministrator::savePupilAsPdfClick);
  zIconColBtnUdskrivHeleKlassen =
      printButton(panel, "zIconColBtnUdskrivHeleKlassen", QStringLiteral("Udskriv &hele klassen"),
                  QStringLiteral("Udskriv HELE klassens resultater på printer"),
                  &FormAdministrator::printClassClick, &FormAdministrator::saveClassAsPdfClick);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtnUdskrivEksamen);
  buttons->addWidget(zIconColBtnUdskrivHeleKlassen);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(StringGridEksamen, 1);
  layout->addLayout(buttons);
  return panel;
}

QWidget* FormAdministrator::buildResultTab() {
  auto* tab = new QWidget;
  ComboBoxSeKlasse = classBox(tab, "ComboBoxSeKlasse");
  ListBoxNavne = nameList(tab, "ListBoxNavne");
  ListBoxNavne->setMinimumWidth(200);
  // Each change of the selected pupil reads that pupil's files again through KnHentStatistikClick.
  connect(ListBoxNavne, &QListWidget::itemSelectionChanged, this,
          [this] { guarded([this] { KnHentStatistikClick(); }); });

  RgOevelse = namedGroup(tab, "RgOevelse", QStringLiteral("  Øvelser  "));
  auto* choiceLayout = new QVBoxLayout(RgOevelse);
  oevelseButtons_ =
      radioChoice(RgOevelse,
                  {QStringLiteral("Skriveøvelse &A"), QStringLiteral("Skriveøvelse &B"),
                   QStringLiteral("E&ksamenstekster")},
                  0, choiceLayout);
  connect(oevelseButtons_, &QButtonGroup::idClicked, this,
          [this] { guarded([this] { BtBeregnNrClick(); }); });

  resultPanels = new QStackedWidget(tab);
  resultPanels->setObjectName(QStringLiteral("resultPanels"));
  PanelOevA = buildSeriesPanel(false);
  PanelOevB = buildSeriesPanel(true);
  PanelEksamen = buildExamPanel();
  // The stack's order A, B, exam must match the ids 0, 1, 2 of `oevelseButtons_`, because
  // BtBeregnNrClick uses the checked id as the stack index.
  resultPanels->addWidget(PanelOevA);
  resultPanels->addWidget(PanelOevB);
  resultPanels->addWidget(PanelEksamen);

  // The class list without a shortcut of its own: Alt+A chooses "Skriveøvelse A" here.
  auto* side = labelledClassBox(tab, ComboBoxSeKlasse, QStringLiteral("Klasse:"));
  side->addSpacing(8);
  side->addWidget(ListBoxNavne, 1);
  side->addWidget(RgOevelse);
  auto* right = new QVBoxLayout;
  right->addWidget(resultPanels);
  // Index 2 is this tab's place among the seven "&Luk" buttons.
  layOutTab(tab, side, right, lukButton(tab, 2));
  return tab;
}

QWidget* FormAdministrator::buildOverviewTab() {
  auto* tab = new QWidget;
  auto* group = namedGroup(tab, "GroupBoxGennemsnit", QStringLiteral("Gennemsnitsresultater"));
  ComboBoxOversigt = classBox(group, "ComboBoxOversigt");
  RadioGroupNiveau = namedGroup(group, "RadioGroupNiveau", QStringLiteral("Niveau"));
  setHint(RadioGroupNiveau, QStringLiteral("Giv karakter efter niveau"));
  auto* levelLayout = new QVBoxLayout(RadioGroupNiveau);
  levelButtons_ = radioChoice(RadioGroupNiveau,
                              {QStringLiteral("&Begynder"), QStringLiteral("Øve&t"),
                               QStringLiteral("E&kspert"), QStringLiteral("&Hast. og %")},
                              1, levelLayout);
  // A change of level goes through ComboBoxOversigtChange, so it also selects the class again and
  // rebuilds the overview.
  connect(levelButtons_, &QButtonGroup::idClicked, this,
          [this] { guarded([this] { ComboBoxOversigtChange(); }); });
  RgSkala = namedGroup(group, "RgSkala", QStringLiteral("Karakterskala"));
  auto* scaleLayout = new QVBoxLayout(RgSkala);
  scaleButtons_ = radioChoice(
      RgSkala, {QStringLiteral("&13-skala"), QStringLiteral("&7-trinsskala")}, 0, scaleLayout);
  connect(scaleButtons_, &QButtonGroup::idClicked, this,
          [this] { guarded([this] { RgSkalaClick(); }); });
  // No PDF action is given here, because BtGemPdf saves the overview as PDF.
  zIconColBtn3 = printButton(group, "zIconColBtn3", QStringLiteral("&Udskriv"),
                             QStringLiteral("Udskriv klassens resultater"),
                             &FormAdministrator::zIconColBtn3Click, nullptr);
  BtGemPdf = roomyButton(group, "BtGemPdf", QStringLiteral("&Gem som PDF..."),
                         QStringLiteral("Gem klassens resultater som en PDF-fil"));
  connect(BtGemPdf, &QPushButton::clicked, this,
          [this] { guarded([this] { saveOverviewAsPdfClick(); }); });
  BtEksporter = roomyButton(group, "BtEksporter", QStringLiteral("Eksporter til &regneark..."),
                            QStringLiteral("Gem klassens resultater som en fil til et regneark"));
  connect(BtEksporter, &QPushButton::clicked, this,
          [this] { guarded([this] { BtEksporterClick(); }); });
  LbAntalEleverKlassen = namedLabel(group, "LbAntalEleverKlassen");

  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addLayout(labelledClassBox(group, ComboBoxOversigt));
  groupLayout->addWidget(RadioGroupNiveau);
  groupLayout->addWidget(RgSkala);
  groupLayout->addWidget(zIconColBtn3);
  groupLayout->addWidget(BtGemPdf);
  groupLayout->addWidget(BtEksporter);
  groupLayout->addWidget(LbAntalEleverKlassen);
  groupLayout->addStretch();

  StringGridResultater =
      resultGrid(tab, "StringGridResultater", 9, QStringLiteral("Klassens resultater"));
  StringGridResultater->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Rows are at least 20 pixels high, or the font's height plus 6 when that is more.
  StringGridResultater->verticalHeader()->setDefaultSectionSize(
      std::max(20, StringGridResultater->fontMetrics().height() + 6));
  // A click on a column's heading sorts the pupils by it; the class's row stays last.
  connect(StringGridResultater, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (row > 1) {
      return;
    }
    sortOrder_ = sortColumn_ == column && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                           : Qt::AscendingOrder;
    sortColumn_ = column;
    showOverview();
  });

  auto* side = new QVBoxLayout;
  side->addWidget(group);
  auto* right = new QVBoxLayout;
  right->addWidget(StringGridResultater);
  layOutTab(tab, side, right, lukButton(tab, 1));
  return tab;
}

// ---- Results tab ----

void FormAdministrator::TabSheetResultShow() {
  fillResultPupils();
}

void FormAdministrator::ComboBoxSeKlasseChange() {
  // The new class's thresholds are loaded first. fillResultPupils then finds `thresholdsClass_`
  // equal to the class and does not read them a second time.
  useThresholdsOf(ComboBoxSeKlasse->currentText());
  fillResultPupils();
}

void FormAdministrator::useThresholdsOf(const QString& className) {
  // `thresholdsClass_` records whose values are in hand, so fillResultPupils reads the thresholds
  // file only when the class changes.
  state_.currentThresholds = thresholds_.read(className).values;
  thresholdsClass_ = className;
}

void FormAdministrator::fillResultPupils() {
  // Blocking the list's signals stops clear, addItems and setCurrentRow from each starting a file
  // read. The results are loaded once, by the explicit call at the end.
  const QSignalBlocker block(ListBoxNavne);
  ListBoxNavne->clear();
  shownPupil_.reset();
  const QString cls = ComboBoxSeKlasse->currentText();
  if (!cls.isEmpty() && cls != thresholdsClass_) {
    useThresholdsOf(cls);
  }
  // Without a class or a class folder the list stays empty. KnHentStatistikClick still runs, so
  // the labels are cleared. A failed readPupils is treated as no pupils.
  if (!cls.isEmpty() && !state_.currentClassFolder.isEmpty()) {
    const std::optional<QList<PupilEntry>> pupils = readPupils(state_.currentClassFolder);
    QStringList names;
    for (const PupilEntry& pupil : pupils.value_or(QList<PupilEntry>())) {
      // Pupils are kept when their class part matches the chosen class, ignoring case, and are
      // sorted in the locale's order.
      if (pupil.classPart.compare(cls, Qt::CaseInsensitive) == 0) {
        names.append(pupil.name);
      }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
      return QString::localeAwareCompare(a, b) < 0;
    });
    ListBoxNavne->addItems(names);
    if (!names.isEmpty()) {
      // The first pupil is selected so results show without a click.
      ListBoxNavne->setCurrentRow(0);
    }
  }
  KnHentStatistikClick();
}

// Every label of both families is reset to "- " on the default palette first, so no selection or a
// missing file leaves blanks. A file that does not exist is skipped and its table stays empty.
// Files that cannot be read or decoded are collected and reported in one warning, while the others
// are still shown.
void FormAdministrator::KnHentStatistikClick() {
  for (auto* labels : {&LbH, &LbF, &LbBH, &LbBF}) {
    for (QLabel* label : *labels) {
      label->setText(kNone);
      label->setPalette(QPalette());
    }
  }
  shownPupil_.reset();
  QListWidgetItem* item = ListBoxNavne->currentItem();
  if (item && !state_.currentClassFolder.isEmpty()) {
    // Only read: a file that is missing shows as one without results.
    const PupilFiles files(state_.currentClassFolder, item->text(),
                           ComboBoxSeKlasse->currentText());
    ShownPupil pupil;
    pupil.name = item->text();
    QStringList broken;
    for (auto [file, table] : {std::pair{PupilFile::ResultsA, &pupil.resultsA},
                               std::pair{PupilFile::ResultsB, &pupil.resultsB},
                               std::pair{PupilFile::Exam, &pupil.exam}}) {
      if (!files.exists(file)) {
        continue;
      }
      // The read is capped at kMaxRecordFileBytes. A failed read counts as broken, the same as a
      // failed decode.
      const std::optional<QByteArray> bytes = readWholeFile(files.path(file), kMaxRecordFileBytes);
      const std::optional<ResultTable> decoded = bytes ? decodeResultTable(*bytes) : std::nullopt;
      if (decoded) {
        *table = *decoded;
      } else {
        broken.append(files.path(file));
      }
    }
    if (!broken.isEmpty()) {
      prompter_.message(QStringLiteral("Filen kan ikke læses, og dens resultater vises ikke:\n") +
                            broken.join(u'\n'),
                        QString::fromUtf16(kErrorCaption), PromptIcon::Warning);
    }
    // The pupil becomes the shown one even when some of its files were missing or broken.
    shownPupil_ = pupil;
  }
  BtBeregnNrClick();
}

void FormAdministrator::BtBeregnNrClick() {
  // With no class in the combo, panel A is always shown. With nothing checked the id is -1, which
  // gives stack index 0 and, not being 2, also shows family A.
  const int choice = ComboBoxSeKlasse->currentIndex() < 0 ? 0 : oevelseButtons_->checkedId();
  resultPanels->setCurrentIndex(std::max(choice, 0));
  if (choice == 2) {
    showExamGrid();
  } else {
    showSeries(choice == 1);
  }
}

void FormAdministrator::showSeries(bool familyB) {
  // With no pupil the labels keep the reset values from KnHentStatistikClick.
  if (!shownPupil_) {
    return;
  }
  // The checked row picks ten series starting at row*10+1: row 0 shows series 1–10, and row 2
  // shows 21–30. The colours use the thresholds in hand.
  const int row = (familyB ? hentBButtons_ : hentButtons_)->checkedId();
  const SeriesValues values = seriesValues(familyB ? shownPupil_->resultsB : shownPupil_->resultsA,
                                           row * 10 + 1, state_.currentThresholds);
  const std::array<QLabel*, 10>& speeds = familyB ? LbBH : LbH;
  const std::array<QLabel*, 10>& errors = familyB ? LbBF : LbF;
  for (std::size_t k = 0; k < 10; ++k) {
    for (auto [label, cell] :
         {std::pair{speeds[k], values.speeds[k]}, std::pair{errors[k], values.errors[k]}}) {
      label->setText(cell.text);
      // A fresh palette per label keeps an earlier pupil's colour from staying on a cell that now
      // has none.
      QPalette palette;
      if (cell.colour) {
        palette.setColor(QPalette::Window, background(*cell.colour));
      }
      palette.setColor(QPalette::WindowText, Qt::black);
      label->setPalette(palette);
    }
  }
}

void FormAdministrator::showExamGrid() {
  // Without a pupil the grid is built from an empty name and an empty table.
  const ExamGrid grid = examGrid(shownPupil_ ? shownPupil_->name : QString(),
                                 shownPupil_ ? shownPupil_->exam : ResultTable::empty());
  for (int r = 0; r < 13; ++r) {
    for (int c = 0; c < 5; ++c) {
      const QString& text = grid[std::size_t(r)][std::size_t(c)];
      // Cell (0,0) uses the highlight colour with white text. Rows 0 and 1 are drawn as headers.
      // Row 12 has red text.
      if (r == 0 && c == 0) {
        setCell(StringGridEksamen, r, c, text, false, palette().highlight().color(), Qt::white);
      } else {
        setCell(StringGridEksamen, r, c, text, r < 2, Qt::white, r == 12 ? Qt::red : Qt::black);
      }
    }
  }
  fitColumns(StringGridEksamen, {108, 71, 77, 71, 65});
}

// The files are read again here instead of using `shownPupil_`, so classJobs can build pages for
// any pupil. A missing or undecodable file gives an empty table without a message. Each pupil
// yields three pages, for A, B and the exam, all stamped with the same time.
QList<PrintStream> FormAdministrator::pupilJobs(const QString& name,
                                                const QString& className) const {
  // Only read, as on the screen.
  const PupilFiles files(state_.currentClassFolder, name, className);
  const auto table = [&](PupilFile file) {
    const std::optional<QByteArray> bytes = readWholeFile(files.path(file), kMaxRecordFileBytes);
    return (bytes ? decodeResultTable(*bytes) : std::nullopt).value_or(ResultTable::empty());
  };
  const QDateTime now = QDateTime::currentDateTime();
  QStringList titlesA;
  QStringList titlesB;
  // kRowCaptionsB is indexed by A's positions, so it must have at least as many captions as
  // kRowCaptionsA.
  for (std::size_t i = 0; i < kRowCaptionsA.size(); ++i) {
    titlesA.append(kRowCaptionsA[i]);
    titlesB.append(kRowCaptionsB[i]);
  }
  return {buildResultPage(ResultFamily::A, name, className, adminDateText(ResultFamily::A, now),
                          titlesA, table(PupilFile::ResultsA), PrintVariant::Admin),
          buildResultPage(ResultFamily::B, name, className, adminDateText(ResultFamily::B, now),
                          titlesB, table(PupilFile::ResultsB), PrintVariant::Admin),
          buildExamPage(name, className, examDateText(now), table(PupilFile::Exam))};
}

// Without a class folder there are no jobs. Every pupil of the class, ignoring case, whose files
// exist adds its three pages in the order readPupils returns, so 3 such pupils give 9 pages. The
// class name is printed in upper case.
QList<PrintStream> FormAdministrator::classJobs(const QString& className) const {
  QList<PrintStream> jobs;
  if (state_.currentClassFolder.isEmpty()) {
    return jobs;
  }
  for (const PupilEntry& pupil :
       readPupils(state_.currentClassFolder).value_or(QList<PupilEntry>())) {
    if (pupil.classPart.compare(className, Qt::CaseInsensitive) == 0 &&
        PupilFiles(state_.currentClassFolder, pupil.name, pupil.classPart).pupilExists()) {
      jobs.append(pupilJobs(pupil.name, className.toUpper()));
    }
  }
  return jobs;
}

void FormAdministrator::printPupilClick() {
  QListWidgetItem* item = ListBoxNavne->currentItem();
  if (!item) {
    prompter_.message(QStringLiteral("Der er ingen bruger markeret..."), kTitle,
                      PromptIcon::Information);
    return;
  }
  // Prints the pupil selected in the list with the class in upper case, whichever family panel is
  // shown.
  printJobs(pupilJobs(item->text(), ComboBoxSeKlasse->currentText().toUpper()), printing_,
            prompter_, this);
}

void FormAdministrator::savePupilAsPdfClick() {
  QListWidgetItem* item = ListBoxNavne->currentItem();
  if (!item) {
    prompter_.message(QStringLiteral("Der er ingen bruger markeret..."), kTitle,
                      PromptIcon::Information);
    return;
  }
  const QString cls = ComboBoxSeKlasse->currentText().toUpper();
  // The suggested file name is the pupil's name, a space and the upper-case class.
  saveJobsAsPdf(pupilJobs(item->text(), cls), item->text() + u' ' + cls, printing_, prompter_,
                this);
}

void FormAdministrator::printClassClick() {
  const QString cls = ComboBoxSeKlasse->currentText();
  // Printing the whole class needs an explicit Yes. No is the default and anything else returns.
  if (prompter_.question(
          QStringLiteral("Ønskes HELE klassen ") + cls + QStringLiteral(" udskrevet på printer?"),
          QStringLiteral("Udskriv HELE klassen?"), {PromptButton::Yes, PromptButton::No},
          PromptButton::No) != PromptButton::Yes) {
    return;
  }
  const QList<PrintStream> jobs = classJobs(cls);
  if (jobs.isEmpty()) {
    prompter_.message(QStringLiteral("Ingen statistikker fundet i klassen: ") + cls, kTitle,
                      PromptIcon::Information);
    return;
  }
  printJobs(jobs, printing_, prompter_, this);
}

void FormAdministrator::saveClassAsPdfClick() {
  const QString cls = ComboBoxSeKlasse->currentText();
  // Saving as PDF does not ask first, unlike printing. A class without pupils' files gets a
  // message instead of an empty file.
  const QList<PrintStream> jobs = classJobs(cls);
  if (jobs.isEmpty()) {
    prompter_.message(QStringLiteral("Ingen statistikker fundet i klassen: ") + cls, kTitle,
                      PromptIcon::Information);
    return;
  }
  saveJobsAsPdf(jobs, QStringLiteral("Klasse ") + cls, printing_, prompter_, this);
}

// ---- Overview tab ----

OverviewLevel FormAdministrator::level() const {
  // With no level checked the id is -1, which is clamped to the first level.
  return OverviewLevel(std::max(levelButtons_->checkedId(), 0));
}

GradingScale FormAdministrator::scale() const {
  // Only id 1 gives the 7-step scale; id 0 or nothing checked gives the 13-scale.
  return scaleButtons_->checkedId() == 1 ? GradingScale::Ka7 : GradingScale::Ka13;
}

void FormAdministrator::TabSheetOversigtShow() {
  buildOverview();
}

void FormAdministrator::ComboBoxOversigtChange() {
  // The overview's class becomes the class of every tab.
  if (ComboBoxOversigt->currentIndex() >= 0) {
    // selectClass runs before the overview is built, so the other tabs follow this class first.
    selectClass(ComboBoxOversigt->currentText());
  }
  buildOverview();
}

void FormAdministrator::RgSkalaClick() {
  // The text kept in the state follows the radio choice. The full rebuild is needed because the
  // grades depend on the scale.
  state_.gradingScale =
      scale() == GradingScale::Ka7 ? QStringLiteral("Ka-7") : QStringLiteral("Ka-13");
  ComboBoxOversigtChange();
}

void FormAdministrator::buildOverview() {
  const QString cls =
      ComboBoxOversigt->currentIndex() >= 0 ? ComboBoxOversigt->currentText() : QString();
  // Without a class or a class folder the overview is empty. Only the no-class case gets the fixed
  // column headings, so the grid still shows them.
  overview_ = cls.isEmpty() || state_.currentClassFolder.isEmpty()
                  ? ClassOverview{}
                  : buildClassOverview(state_.currentClassFolder, cls, level(), scale(),
                                       start_.examSettings);
  if (cls.isEmpty()) {
    overview_.header = {QStringList{QString(), "Eksamen", "Eksamen", "SkriveA", "SkriveA",
                                    "SkriveB", "SkriveB", "Korrekt", "Korrekt"},
                        QStringList{"Navn", "Rette", "Ikke rette", "Hast.", "Fejl-%", "Hast.",
                                    "Fejl-%", "Hast.", "Fejl-%"}};
  }
  // The overview's colours come from this class's thresholds, kept apart from
  // `state_.currentThresholds`, so the results tab's values stay untouched.
  overviewThresholds_ = thresholds_.read(cls).values;
  LbAntalEleverKlassen->setText(QStringLiteral("Antal brugere: ") +
                                QString::number(overview_.pupilEntries));
  showOverview();
  // Unreadable files are reported after the grid is drawn.
  if (!overview_.brokenFiles.isEmpty()) {
    prompter_.message(
        QStringLiteral("Disse filer har resultater, der ikke kan læses. Brugeren vises med "
                       "\"?\":\n") +
            overview_.brokenFiles.join(u'\n'),
        QString::fromUtf16(kErrorCaption), PromptIcon::Warning);
  }
}

void FormAdministrator::showOverview() {
  // A copy is sorted, so `overview_` keeps its order for printing and export. The stable sort
  // keeps ties in their original order. Column 0 sorts by name in the locale's order. Other
  // columns sort by sortValue, with rows lacking a value last in both directions: 3, none, 1 gives
  // 1, 3, none ascending and 3, 1, none descending.
  QList<OverviewRow> rows = overview_.pupils;
  if (sortColumn_ >= 0) {
    const int column = sortColumn_;
    const bool ascending = sortOrder_ == Qt::AscendingOrder;
    std::stable_sort(
        rows.begin(), rows.end(), [column, ascending](const OverviewRow& a, const OverviewRow& b) {
          if (column == 0) {
            const int order = QString::localeAwareCompare(a.cells.value(0), b.cells.value(0));
            return ascending ? order < 0 : order > 0;
          }
          const std::optional<double> x = sortValue(a.cells.value(column));
          const std::optional<double> y = sortValue(b.cells.value(column));
          if (!x || !y) {
            // True only when a has a value and b has none; two rows without values compare equal.
            return x.has_value() && !y;  // rows without a value last
          }
          return ascending ? *x < *y : *x > *y;
        });
  }
  // Two header rows, the pupils, the class's row, and a row of "-" for each entry not shown.
  const int shown = int(overview_.pupils.size());
  // For example, 5 entries with 3 shown pupils give 2+5+1 = 8 rows. Rows 0–1 are headers, rows 2–4
  // pupils, row 5 the class, and rows 6–7 keep "-".
  const int total = 2 + std::max(overview_.pupilEntries, shown) + 1;
  StringGridResultater->clearContents();
  StringGridResultater->setRowCount(total);
  for (int r = 0; r < total; ++r) {
    for (int c = 0; c < 9; ++c) {
      // Every cell is prefilled with "-", so any cell not written below keeps it.
      setCell(StringGridResultater, r, c, QStringLiteral("-"), false);
    }
  }
  for (int h = 0; h < 2; ++h) {
    for (int c = 0; c < 9; ++c) {
      if (h == 0 && c == 0) {
        setCell(StringGridResultater, 0, 0, overview_.header[0].value(0), false,
                palette().highlight().color(), Qt::white);
      } else {
        QString text = overview_.header[std::size_t(h)].value(c);
        if (h == 1 && c == sortColumn_) {
          // The sorted column's heading in the second header row gets an arrow for its direction.
          text += sortOrder_ == Qt::AscendingOrder ? QStringLiteral(" ▲") : QStringLiteral(" ▼");
        }
        setCell(StringGridResultater, h, c, text, true);
      }
    }
  }
  for (int i = 0; i < shown; ++i) {
    const OverviewRow& row = rows.at(i);
    for (int c = 0; c < 9; ++c) {
      QColor colour = Qt::white;
      // Columns 3–8 are three speed/error pairs: odd columns are speeds and even ones errors.
      // Group (c-3)/2 maps columns 3–4 to 0, 5–6 to 1 and 7–8 to 2. Columns 0–2 and cells without
      // a value stay white.
      if (c >= 3) {
        const std::size_t group = std::size_t((c - 3) / 2);
        if (c % 2 == 1 && row.speeds[group]) {
          colour = background(speedColour(*row.speeds[group], overviewThresholds_));
        } else if (c % 2 == 0 && row.errors[group]) {
          colour = background(errorColour(*row.errors[group], overviewThresholds_));
        }
      }
      setCell(StringGridResultater, 2 + i, c, row.cells.value(c), false, colour);
    }
  }
  // The class's row, in red text, is drawn only when the first header row has a non-empty first
  // cell.
  if (!overview_.header[0].isEmpty() && !overview_.header[0].value(0).isEmpty()) {
    for (int c = 0; c < 9; ++c) {
      setCell(StringGridResultater, 2 + shown, c,
              overview_.classAverage.cells.value(c, QStringLiteral("-")), false, Qt::white,
              Qt::red);
    }
  }
  fitColumns(StringGridResultater, {80, 70, 66, 47, 45, 43, 43, 41, 37});
  StringGridResultater->setCurrentCell(0, 0);
}

void FormAdministrator::zIconColBtn3Click() {
  if (ComboBoxOversigt->currentIndex() < 0) {
    prompter_.message(QStringLiteral("Der er ingen klasse markeret..."), kTitle,
                      PromptIcon::Information);
    return;
  }
  // Prints `overview_` as last built; the sort order shown on screen lives only in showOverview's
  // copy.
  printJobs({overviewPrint(overview_, ComboBoxOversigt->currentText(), level(),
                           tutorDateText(QDateTime::currentDateTime()))},
            printing_, prompter_, this);
}

void FormAdministrator::saveOverviewAsPdfClick() {
  if (ComboBoxOversigt->currentIndex() < 0) {
    prompter_.message(QStringLiteral("Der er ingen klasse markeret..."), kTitle,
                      PromptIcon::Information);
    return;
  }
  const QString cls = ComboBoxOversigt->currentText();
  saveJobsAsPdf(
      {overviewPrint(overview_, cls, level(), tutorDateText(QDateTime::currentDateTime()))},
      QStringLiteral("Oversigt ") + cls, printing_, prompter_, this);
}

void FormAdministrator::BtEksporterClick() {
  if (ComboBoxOversigt->currentIndex() < 0) {
    prompter_.message(QStringLiteral("Der er ingen klasse markeret..."), kTitle,
                      PromptIcon::Information);
    return;
  }
  const QString cls = ComboBoxOversigt->currentText();
  // The suggested name is the PDF name for "Oversigt <class>" with ".pdf" replaced by ".csv".
  // Cancelling gives no path and nothing is written.
  const std::optional<QString> path =
      printing_.askCsvFile(pdfFileName(QStringLiteral("Oversigt ") + cls)
                               .replace(QStringLiteral(".pdf"), QStringLiteral(".csv")),
                           this);
  if (!path) {
    return;
  }
  QString error;
  // A failed write shows the file name and the error text and gives no success message.
  if (!writeFileAtomically(*path, overviewCsv(overview_), &error)) {
    prompter_.message(
        QStringLiteral("Filen ") + *path + QStringLiteral(" kunne ikke gemmes.\n") + error,
        QString::fromUtf16(kErrorCaption), PromptIcon::Critical);
    return;
  }
  prompter_.message(QStringLiteral("Klassens resultater er gemt i filen ") + *path, kTitle,
                    PromptIcon::Information);
}

}  // namespace fd::admin
