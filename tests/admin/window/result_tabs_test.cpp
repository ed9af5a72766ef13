// The results tab and the class overview through the main window: one pupil's exercises in the
// class's colours, the exam grid, the overview at a level and scale, sorting, and the printed,
// PDF and spreadsheet forms of them. Viewing changes no file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <map>

#include "admin/thresholds/ClassThresholds.h"
#include "common/fs/FileIo.h"
#include "common/pupil/PupilTables.h"
#include "tests/admin/window/AdminSchool.h"

namespace fd::admin {
namespace {

using test::choose;
using test::itemsOf;
using test::School;

// Keeps the shown text of speed and errors next to the numeric error percent, so each record gives
// one value in both forms, such as "1,50" with 1.5; the labels compared below show the text with
// its decimal comma.
ResultRecord result(int number, const char* speed, const char* error, double percent) {
  return {number, QString::fromLatin1(speed), QString::fromLatin1(error), percent};
}

// Ole has typed the first series of A (fast, few errors) and the second (slow, many errors),
// and written exam text 1 without correction: 150 keystrokes with 2 % errors.
void giveOleResults(const School& school) {
  // Only Ole gets result files; Bo, whom the tests also find in 6A, gets none, which is why his
  // rows show dashes.
  const PupilFiles files(school.classFolder(QStringLiteral("6A")), QStringLiteral("Ole"),
                         QStringLiteral("6A"));
  // An empty table is indexed by record number from 1, so a[1] and a[2] are the first two records
  // of series A and exam[1] is exam text 1.
  ResultTable a = ResultTable::empty();
  a[1] = result(1, "150", "1,50", 1.5);
  a[2] = result(2, "30", "4,00", 4.0);
  // An ASSERT in a void helper only returns from the helper, so after a failed write the calling
  // test still runs on and fails later.
  ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::ResultsA), encodeResultTable(a)));
  ResultTable exam = ResultTable::empty();
  exam[1] = result(1, "150", "2,00", 2.0);
  ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::Exam), encodeResultTable(exam)));
}

// Every file of the tree with its bytes, to show that viewing writes nothing.
std::map<QString, QByteArray> snapshot(const QString& root) {
  std::map<QString, QByteArray> files;
  // Subfolders are walked so that the pupil folders count, and hidden files are included so that a
  // dot file written by the window would also show.
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // A file that cannot be read is kept under the marker "?" rather than dropped, so it still
    // counts as present; the path-keyed maps compare equal only when the same files hold the same
    // bytes.
    files[path] = readWholeFile(path).value_or("?");
  }
  return files;
}

QString cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  // A cell that was never filled has no item, so this gives an empty string instead of
  // dereferencing null.
  return item ? item->text() : QString();
}

QStringList column0(const QTableWidget* grid) {
  QStringList names;
  // Starts at row 2 because rows 0 and 1 of the overview grid hold the class heading and the
  // column headings; the class average comes back as the last name.
  for (int r = 2; r < grid->rowCount(); ++r) {
    names.append(cell(grid, r, 0));
  }
  return names;
}

TEST(ResultsTab, OnePupilInTheClassColoursAndTheExamGridWithoutWritingAFile) {
  School school;
  giveOleResults(school);
  const auto before = snapshot(school.dir.path());
  const auto w = school.window();
  w->PageControl1->setCurrentWidget(w->TabSheetResult);
  choose(w->ComboBoxSeKlasse, QStringLiteral("6A"));
  // Choosing the class selects the first pupil, Bo, who has no results, so the first speed label
  // shows a dash with a trailing space.
  EXPECT_EQ(itemsOf(w->ListBoxNavne), (QStringList{"Bo", "Ole"}));
  EXPECT_EQ(w->ListBoxNavne->currentRow(), 0);
  EXPECT_EQ(w->LbH[0]->text(), QStringLiteral("- "));

  // Row 1 is Ole; the series A panel shows without being chosen, and index 0 of LbH and LbF is
  // record 1.
  w->ListBoxNavne->setCurrentRow(1);
  EXPECT_EQ(w->resultPanels->currentWidget(), w->PanelOevA);
  EXPECT_EQ(w->LbH[0]->text(), QStringLiteral("150"));
  EXPECT_EQ(w->LbF[0]->text(), QStringLiteral("1,50"));
  EXPECT_EQ(w->LbH[1]->text(), QStringLiteral("30"));
  EXPECT_EQ(w->LbF[1]->text(), QStringLiteral("4,00"));
  // Record 3 was never written, so its label keeps the dash.
  EXPECT_EQ(w->LbH[2]->text(), QStringLiteral("- "));
  // Green for the good series, red for the poor one, against the defaults 40/60 and 3.0/2.0 %.
  const QColor green = w->LbH[0]->palette().color(QPalette::Window);
  const QColor red = w->LbH[1]->palette().color(QPalette::Window);
  // The colours are judged by which channel is stronger, not by exact values, so another shade of
  // the same colour still passes.
  EXPECT_GT(green.green(), green.red());
  EXPECT_GT(red.red(), red.green());
  // Record 2 is poor on both counts (speed 30 below 40, errors 4.00 above 3.0 %), so its error
  // label takes the same red as its speed label.
  EXPECT_EQ(w->LbF[1]->palette().color(QPalette::Window), red);

  // The second row of A holds records 11 to 20: nothing there.
  w->hentButtons()->button(1)->click();
  EXPECT_EQ(w->LbH[0]->text(), QStringLiteral("- "));
  // Button 1 switches to series B, for which Ole has no file, so its first label shows the dash
  // too.
  w->oevelseButtons()->button(1)->click();
  EXPECT_EQ(w->resultPanels->currentWidget(), w->PanelOevB);
  EXPECT_EQ(w->LbBH[0]->text(), QStringLiteral("- "));

  // Button 2 shows the exam panel with its grid of exam texts.
  w->oevelseButtons()->button(2)->click();
  EXPECT_EQ(w->resultPanels->currentWidget(), w->PanelEksamen);
  const QTableWidget* grid = w->StringGridEksamen;
  // Row 0 names the pupil, row 1 holds the headings, and row 2 is exam text 1.
  EXPECT_EQ(cell(grid, 0, 0), QStringLiteral("Ole"));
  EXPECT_EQ(cell(grid, 1, 1), QStringLiteral("Hastighed"));
  // Record 1, written without correction, lands in columns 3 and 4; column 1 of the same row keeps
  // the padded dash of an empty field.
  EXPECT_EQ(cell(grid, 2, 3), QStringLiteral("150"));
  EXPECT_EQ(cell(grid, 2, 4), QStringLiteral("2,00"));
  EXPECT_EQ(cell(grid, 2, 1), QStringLiteral("    -"));
  // Rows 2 to 11 hold ten exam texts, so the average comes at row 12.
  EXPECT_EQ(cell(grid, 12, 0), QStringLiteral("Gennemsnit"));
  // Here the colour is the item's foreground, whereas the series labels colour the window role of
  // their palette.
  EXPECT_EQ(grid->item(12, 3)->foreground().color(), QColor(Qt::red));

  // The whole snapshot is compared, so loading and switching panels must not have created, changed
  // or removed any file.
  EXPECT_EQ(snapshot(school.dir.path()), before);
}

TEST(OverviewTab, GradesAtTheLevelAndScaleWithTheClassRowLast) {
  School school;
  giveOleResults(school);
  const auto before = snapshot(school.dir.path());
  const auto w = school.window();
  w->PageControl1->setCurrentWidget(w->TabSheetOversigt);
  // Choosing 6A on the overview tab builds the grid at the default level, Øvet, and the default
  // scale.
  choose(w->ComboBoxOversigt, QStringLiteral("6A"));
  const QTableWidget* grid = w->StringGridResultater;
  // The count covers both pupils, Bo included, although he has no results.
  EXPECT_EQ(w->LbAntalEleverKlassen->text(), QStringLiteral("Antal brugere: 2"));
  EXPECT_EQ(cell(grid, 0, 0), QStringLiteral("Klasse: 6A"));
  EXPECT_EQ(cell(grid, 1, 2), QStringLiteral("Ikke rette"));
  // The pupils fill rows 2 and 3, and the class average comes last at row 4.
  EXPECT_EQ(column0(grid), (QStringList{"Bo", "Ole", "Klassens Snit"}));
  // Øvet: 150 − round(150 × 10 × 2 / 100) = 120 points, above 93: grade 9.
  EXPECT_EQ(cell(grid, 3, 2), QStringLiteral("9,00"));
  EXPECT_EQ(cell(grid, 3, 1), QStringLiteral("-"));
  EXPECT_EQ(cell(grid, 3, 3), QStringLiteral("90"));  // (150 + 30) / 2
  // Bo has no results, so his average speed shows "-" rather than 0.
  EXPECT_EQ(cell(grid, 2, 3), QStringLiteral("-"));
  // The class grade equals Ole's alone, so Bo's missing results are left out; counted as zero,
  // they would give 4,50.
  EXPECT_EQ(cell(grid, 4, 2), QStringLiteral("9,00"));
  EXPECT_EQ(grid->item(4, 2)->foreground().color(), QColor(Qt::red));

  // Scale button 1 sets the state to Ka-7 and rebuilds the grid, where the same exam now gives
  // 7,00.
  w->scaleButtons()->button(1)->click();
  EXPECT_EQ(w->state().gradingScale, QStringLiteral("Ka-7"));
  EXPECT_EQ(cell(w->StringGridResultater, 3, 2), QStringLiteral("7,00"));
  // Level button 3 gives no grade but the exam's speed and error text joined by a dash.
  w->levelButtons()->button(3)->click();
  EXPECT_EQ(cell(w->StringGridResultater, 3, 2), QStringLiteral("150-2,00"));

  // A click on the name heading sorts the pupils, twice the other way; the class stays last.
  Q_EMIT w->StringGridResultater->cellClicked(1, 0);
  Q_EMIT w->StringGridResultater->cellClicked(1, 0);
  EXPECT_EQ(column0(w->StringGridResultater), (QStringList{"Ole", "Bo", "Klassens Snit"}));
  EXPECT_EQ(snapshot(school.dir.path()), before);
}

TEST(OverviewTab, TheClassValuesColourTheCellsAndABrokenFileIsNamed) {
  School school;
  giveOleResults(school);
  // 6A wants at least 200 keystrokes for green and 100 for yellow: Ole's 150 is yellow.
  ASSERT_TRUE(ThresholdsFile(school.start.programFolder)
                  .write(QStringLiteral("6A"), ClassThresholds{100, 200, 30, 20}));
  const QString bo = PupilFiles(school.classFolder(QStringLiteral("6A")), QStringLiteral("Bo"),
                                QStringLiteral("6A"))
                         .path(PupilFile::Exam);
  // Bo's exam file now holds bytes that are not a result table.
  ASSERT_TRUE(writeFileAtomically(bo, "not an exam file"));
  const auto w = school.window();
  w->PageControl1->setCurrentWidget(w->TabSheetResult);
  choose(w->ComboBoxSeKlasse, QStringLiteral("6A"));
  w->ListBoxNavne->setCurrentRow(1);
  // Under 6A's values Ole's first speed, 150, lies between 100 and 200, and yellow is checked as
  // strong red together with strong green.
  const QColor yellow = w->LbH[0]->palette().color(QPalette::Window);
  EXPECT_GT(yellow.red(), 200);
  EXPECT_GT(yellow.green(), 200);

  // The prompts are cleared first, so only those raised while building the overview remain.
  school.prompter.prompts.clear();
  w->PageControl1->setCurrentWidget(w->TabSheetOversigt);
  choose(w->ComboBoxOversigt, QStringLiteral("6A"));
  const QTableWidget* grid = w->StringGridResultater;
  EXPECT_EQ(cell(grid, 2, 0), QStringLiteral("Bo"));
  // Bo's broken exam shows "?" in the grade column instead of a grade.
  EXPECT_EQ(cell(grid, 2, 2), QStringLiteral("?"));
  EXPECT_EQ(cell(grid, 3, 2), QStringLiteral("9,00"));
  EXPECT_EQ(cell(grid, 4, 2), QStringLiteral("9,00"));  // Bo does not count
  // Each build of the overview says so (showing the tab, then choosing the class).
  ASSERT_FALSE(school.prompter.prompts.isEmpty());
  // The last prompt must end with the full path of the broken file; if not, its whole text is
  // printed.
  EXPECT_TRUE(school.prompter.prompts.last().text.endsWith(bo))
      << school.prompter.prompts.last().text.toStdString();
  // Ole's average speed of A, 90, is below 6A's 100: red.
  const QColor red = grid->item(3, 3)->background().color();
  // This column carries its colour in the cell background, unlike the class row, which uses the
  // foreground.
  EXPECT_GT(red.red(), red.green());
}

TEST(OverviewTab, PrintPdfAndSpreadsheet) {
  School school;
  giveOleResults(school);
  const auto w = school.window();
  // Nothing to print without a class.
  w->PageControl1->setCurrentWidget(w->TabSheetOversigt);
  // zIconColBtn3 is the print button of the overview tab; with no class chosen, it only raises
  // this prompt.
  w->zIconColBtn3->click();
  EXPECT_EQ(school.prompter.texts(), QStringList{"Der er ingen klasse markeret..."});

  choose(w->ComboBoxOversigt, QStringLiteral("6A"));
  const QString pdf = school.dir.path() + QStringLiteral("/oversigt.pdf");
  // The printing fixture answers the save dialog with this path, so the PDF is written into the
  // test folder.
  school.printing.pdfAnswer = pdf;
  w->BtGemPdf->click();
  // When the extracted text is empty, the PDF is written but its content goes unchecked.
  const QString text = fd::test::pdfText(pdf);
  if (!text.isEmpty()) {  // pdftotext is there
    EXPECT_TRUE(text.contains(QStringLiteral("Gennemsnitsresultater for klasse: 6A")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Klassens Snit")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Eksamenskarakterne er beregnet ud fra niveauet Øvet")));
  }

  const QString csv = school.dir.path() + QStringLiteral("/oversigt.csv");
  // The save dialog is answered with this path, and the prompt that follows must name the same
  // file.
  school.printing.csvAnswer = csv;
  school.prompter.prompts.clear();
  w->BtEksporter->click();
  EXPECT_EQ(school.prompter.texts(), QStringList{"Klassens resultater er gemt i filen " + csv});
  const QByteArray bytes = readWholeFile(csv).value_or("");
  // The export begins with a UTF-8 byte order mark and separates fields with semicolons, so
  // decimal commas such as in 9,00 stay inside one field; Ole's row follows grid columns 0 to 3.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("Ole;-;9,00;90;")) << bytes.toStdString();
}

TEST(ResultsTab, PrintingOnePupilAndTheWholeClass) {
  School school;
  giveOleResults(school);
  const auto w = school.window();
  w->PageControl1->setCurrentWidget(w->TabSheetResult);
  // With no pupil chosen, the print button only prompts.
  w->zIconColBtnUdskriv->click();
  EXPECT_EQ(school.prompter.texts(), QStringList{"Der er ingen bruger markeret..."});

  choose(w->ComboBoxSeKlasse, QStringLiteral("6A"));
  school.prompter.prompts.clear();
  // The prompter answers from this queue, so the next question gets No.
  school.prompter.answers.enqueue(PromptButton::No);
  w->BtnUdskrivHele->click();
  ASSERT_EQ(school.prompter.prompts.size(), 1);
  EXPECT_EQ(school.prompter.prompts[0].text,
            QStringLiteral("Ønskes HELE klassen 6A udskrevet på printer?"));
  // Answering No stops before any print dialog opens.
  EXPECT_EQ(school.printing.printDialogs, 0);

  // Both pupils, three pages each, to the file the print dialog chose.
  const QString printed = school.dir.path() + QStringLiteral("/klasse.pdf");
  // The printing fixture sends the output of the print dialog to this file.
  school.printing.printToFile = printed;
  school.prompter.answers.enqueue(PromptButton::Yes);
  w->BtnUdskrivHele->click();
  // Yes opens exactly one print dialog for the whole class.
  EXPECT_EQ(school.printing.printDialogs, 1);
  ASSERT_TRUE(QFileInfo::exists(printed));
  const QString text = fd::test::pdfText(printed);
  if (!text.isEmpty()) {
    EXPECT_TRUE(text.contains(QStringLiteral("Ole"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bo")));
  }

  // Without a printer the pupil's pages are not printed and the user is told.
  school.printing.printerInstalled = false;
  // A printer counts as chosen while none is installed, so the missing printer alone stops the
  // print.
  school.printing.printerChosen = true;
  school.prompter.prompts.clear();
  // The pupil selected when the class was chosen goes to the single-pupil print button.
  w->zIconColBtnUdskriv->click();
  EXPECT_TRUE(school.prompter.texts().contains(QStringLiteral("Ingen printer tilsluttet")));
}

}  // namespace
}  // namespace fd::admin

namespace fd::admin {
namespace {

// Pictures of both tabs with a class of twelve pupils, at every level and scale, and the first
// page of each PDF; written only when asked for.
TEST(ResultPictures, WrittenWhenAFolderIsGiven) {
  // The folder comes from the environment; without it the test is skipped, and GTEST_SKIP returns
  // from the test at once.
  const QString folder = qEnvironmentVariable("FINGERDANS_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    GTEST_SKIP() << "set FINGERDANS_SCREENSHOT_DIR to write the pictures";
  }
  test::School school;
  const QString cls = school.classFolder(QStringLiteral("6A"));
  // Twelve pupils, some with a space in the name, fill both the list and the grid.
  const QStringList names = {"Ahmed",  "Bodil",  "Carl Emil", "Dorthe", "Emma",        "Frederikke",
                             "Gustav", "Hannah", "Ida Marie", "Jonas",  "Karla Sofie", "Lucas Bo"};
  for (int p = 0; p < names.size(); ++p) {
    const PupilFiles files(cls, names.at(p), QStringLiteral("6A"));
    ResultTable a = ResultTable::empty();
    ResultTable b = ResultTable::empty();
    ResultTable exam = ResultTable::empty();
    // Pupil p gets 10 + 4p records in series A, from 10 up to 54. Speeds run from 30 to 169 and
    // errors from 0.0 to 4.4 %; for id 1 of pupil 0 that is 30 + 7 = 37 and 3 / 10, shown as
    // "0,30".
    for (int id = 1; id <= 10 + p * 4; ++id) {
      const int speed = 30 + (id * 7 + p * 13) % 140;
      const double errors = ((id * 3 + p * 5) % 45) / 10.0;
      // The decimal point is turned into a comma to match the text the tabs show.
      a[id] = {id, QString::number(speed), QString::number(errors, 'f', 2).replace(u'.', u','),
               errors};
      // Series B copies the first 8 + p records of A.
      if (id <= 8 + p) {
        b[id] = a[id];
      }
    }
    // Pupil p has p % 6 exam texts, so the first and the seventh pupil have none; each text is
    // written twice, as record n and as record n + 20, with the same values.
    for (int n = 1; n <= p % 6; ++n) {
      for (int id : {n, n + 20}) {
        // Exam speeds run from 80 to 249, and errors go in steps of 0.5 from 0 to 2.0.
        const int speed = 80 + (n * 17 + p * 11) % 170;
        const double errors = ((n + p) % 5) * 0.5;
        exam[id] = {id, QString::number(speed), QString::number(errors, 'f', 2).replace(u'.', u','),
                    errors};
      }
    }
    // The pupil's other files are made from the class defaults before the three result files are
    // written.
    createPupilFiles(files, formatClassDefaultSettings(QStringLiteral("pw"), {}));
    writeFileAtomically(files.path(PupilFile::ResultsA), encodeResultTable(a));
    writeFileAtomically(files.path(PupilFile::ResultsB), encodeResultTable(b));
    writeFileAtomically(files.path(PupilFile::Exam), encodeResultTable(exam));
  }
  const auto w = school.window();
  w->PageControl1->setCurrentWidget(w->TabSheetOversigt);
  choose(w->ComboBoxOversigt, QStringLiteral("6A"));
  // The level names are used only in the file names.
  const char* levels[] = {"begynder", "oevet", "ekspert", "hast"};
  for (int level = 0; level < 4; ++level) {
    w->levelButtons()->button(level)->click();
    // Level 3 is pictured at scale 0 only, the other levels at both scales, whose files are named
    // 13 and 7.
    for (int scale = 0; scale < (level == 3 ? 1 : 2); ++scale) {
      w->scaleButtons()->button(scale)->click();
      // Queued events are let run so that the rebuilt grid is painted before the window is
      // grabbed.
      QApplication::processEvents();
      w->grab().save(folder + QStringLiteral("/oversigt-%1-%2.png")
                                  .arg(QString::fromLatin1(levels[level]), scale ? "7" : "13"));
    }
  }
  // pdftoppm renders page 1 alone at 60 dpi; -singlefile leaves the page number out of the output
  // name, to which .png is added. Whether the render works is not checked, and the wait gives up
  // after 30 seconds.
  const auto pdfPicture = [&](const QString& pdf, const QString& name) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {"-png", "-r", "60", "-f", "1", "-l", "1",
                                              "-singlefile", pdf, folder + u'/' + name});
    render.waitForFinished(30000);
  };
  school.printing.pdfAnswer = folder + QStringLiteral("/oversigt.pdf");
  w->BtGemPdf->click();
  // pdfAnswer is an optional, dereferenced here because it was set just before.
  pdfPicture(*school.printing.pdfAnswer, QStringLiteral("oversigt-pdf"));

  w->PageControl1->setCurrentWidget(w->TabSheetResult);
  choose(w->ComboBoxSeKlasse, QStringLiteral("6A"));
  // Row 10 is the eleventh pupil of the list.
  w->ListBoxNavne->setCurrentRow(10);
  // Choices 0, 1 and 2 show series A, series B and the exam panel.
  for (int choice = 0; choice < 3; ++choice) {
    w->oevelseButtons()->button(choice)->click();
    QApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/resultater-%1.png").arg(choice));
  }
  school.printing.pdfAnswer = folder + QStringLiteral("/elev.pdf");
  // The pupil PDF is an action that is a child of the print button; it is found by object name and
  // triggered directly instead of through a menu.
  w->zIconColBtnUdskriv->findChild<QAction*>(QStringLiteral("zIconColBtnUdskrivPdf"))->trigger();
  pdfPicture(*school.printing.pdfAnswer, QStringLiteral("elev-pdf"));
}

}  // namespace
}  // namespace fd::admin
