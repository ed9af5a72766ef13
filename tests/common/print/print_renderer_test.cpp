// Result pages drawn into PDF files and read back with the poppler command-line tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include "common/print/ResultPages.h"
#include "common/widgets/PrintRenderer.h"

namespace fd {
namespace {

// Plain titles as they appear in the PDF. The third B title keeps its trailing spaces, and the
// column test matches only the first word of each title.
const QStringList kTitlesA = {"Ledetaster",        "Øvre tastatur",     "Nedre tastatur",
                              "Almindelige ord A", "Almindelige ord B", "Almindelige ord C",
                              "Sætninger",         "Om dette program"};
const QStringList kTitlesB = {"Byens verden",
                              "Byens verden fortsat",
                              "Skrivemaskinens historie     ",
                              "Skovly",
                              "Mere Skovly",
                              "Jorinde og Joringel",
                              "Engelsk",
                              "Tysk"};

// An admin page with results in positions 1 and 10 (row 1) and 12 (row 2 series 2), so figures
// appear in both halves of block 1.
PrintStream annaPage(ResultFamily family) {
  ResultTable t = ResultTable::empty();
  t[1].speedText = "185";
  t[1].errorPercent = 2.5;
  t[10].speedText = "95";
  t[10].errorPercent = 1.25;
  t[12].speedText = "120";
  t[12].errorPercent = 12.5;
  return buildResultPage(family, "Anna", "7A", "24.05.2024 ",
                         family == ResultFamily::A ? kTitlesA : kTitlesB, t, PrintVariant::Admin);
}

// A word's box as pdftotext -bbox reports it, in points; yMax is not kept because only line tops
// are compared.
struct Word {
  QString text;
  double xMin;
  double xMax;
  double yMin;
};

class PrintRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing tool skips the test rather than failing it; GTEST_SKIP in SetUp also skips the
    // test body.
    for (const char* tool : {"pdftotext", "pdfinfo"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) {
        GTEST_SKIP() << tool << " (poppler-utils) is not installed";
      }
    }
    ASSERT_TRUE(dir_.isValid());
  }

  // Each call writes a new file (page1.pdf, page2.pdf, ...), so several PDFs in one test never
  // overwrite each other.
  QString pdf(const QList<PrintStream>& jobs) {
    const QString path = dir_.filePath(QStringLiteral("page%1.pdf").arg(++count_));
    // EXPECT rather than ASSERT, so the path is still returned and the later reads report their
    // own failures.
    EXPECT_TRUE(renderToPdf(jobs, path));
    return path;
  }

  // Waits up to 30 seconds and reads stdout only after the process has ended, so the whole output
  // is returned in one piece.
  static QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  static QString text(const QString& pdfPath, int page) {
    // -layout keeps the horizontal order of columns on a line; -f and -l pick a single page, and
    // "-" sends the text to stdout.
    return run("pdftotext",
               {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdfPath, "-"});
  }

  static int pages(const QString& pdfPath) {
    const QRegularExpressionMatch m =
        QRegularExpression(R"(Pages:\s+(\d+))").match(run("pdfinfo", {pdfPath}));
    // -1 when pdfinfo prints no page count, so a comparison with an expected count fails instead
    // of matching zero.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }

  // Every word of page 1 with its box in points.
  static QList<Word> words(const QString& pdfPath) {
    const QString html = run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdfPath, "-"});
    // Captures 1 to 4 are xMin, yMin, xMax and the word; they are placed into Word's field order
    // text, xMin, xMax, yMin.
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    QList<Word> out;
    for (const QRegularExpressionMatch& m : re.globalMatch(html)) {
      out.append({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(),
                  m.captured(2).toDouble()});
    }
    return out;
  }

  QTemporaryDir dir_;
  int count_ = 0;
};

TEST_F(PrintRendererTest, PdfShowsTheResultPage) {
  const QString path = pdf({annaPage(ResultFamily::A)});
  const QString page = text(path, 1);
  EXPECT_TRUE(page.contains("Fingerdans"));
  // pdftotext turns any gap into single spaces; the gap itself is measured below.
  EXPECT_TRUE(page.contains(QRegularExpression(R"(Resultater for: Anna\s+7A)")));
  EXPECT_TRUE(page.contains("Dato: 24.05.2024"));
  EXPECT_TRUE(page.contains("Almindelige ord C"));
  // Series 1 with speed 185 and error 2,50: the percent is printed with a decimal comma and two
  // decimals.
  EXPECT_TRUE(page.contains(QRegularExpression(R"(\b1\s+185\s+2,50\b)"))) << page.toStdString();

  const QList<Word> all = words(path);
  const auto find = [&all](const QString& t) {
    return *std::find_if(all.begin(), all.end(), [&t](const Word& w) { return w.text == t; });
  };
  // Checked first because find dereferences the find_if result without testing for the end
  // iterator.
  ASSERT_TRUE(std::any_of(all.begin(), all.end(), [](const Word& w) { return w.text == "7A"; }));
  // Two spaces of 14 points (3.5 points each) between name and class.
  EXPECT_NEAR(find("7A").xMin - find("Anna").xMax, 7.0, 1.0);
}

// With the chosen tab width the right-hand titles, column heads and series numbers all start on
// the same stop, and the left-hand ones on another, on both pages.
TEST_F(PrintRendererTest, ColumnsStartOnTwoStopsAndFitTheSheet) {
  for (ResultFamily family : {ResultFamily::A, ResultFamily::B}) {
    const QList<Word> all = words(pdf({annaPage(family)}));
    const QStringList titles = family == ResultFamily::A ? kTitlesA : kTitlesB;
    // Starting values that any real coordinate replaces: the smallest xMin of "Nr." becomes the
    // left stop and the largest the right stop.
    double left = 1e9;
    double right = 0;
    for (const Word& w : all) {
      if (w.text == "Nr.") {
        left = std::min(left, w.xMin);
        right = std::max(right, w.xMin);
      }
    }
    // Every column-heads line holds "Nr." in both halves; if the two stops were under 100 points
    // apart, both halves would have fallen onto one stop.
    ASSERT_GT(right - left, 100.0);
    // A word starts a column when nothing on its line ends shortly before it ("Skovly" of
    // "Mere Skovly" does not).
    const auto startsColumn = [&all](const Word& w) {
      return std::none_of(all.begin(), all.end(), [&w](const Word& v) {
        // Same line (tops within 1 point), v ends before w, and the gap is under 10 points, so w
        // continues text rather than starting a column.
        return std::abs(v.yMin - w.yMin) < 1.0 && v.xMax <= w.xMin && w.xMin - v.xMax < 10.0;
      });
    };
    int checked = 0;
    for (const Word& w : all) {
      const bool titleStart = std::any_of(titles.begin(), titles.end(), [&w](const QString& t) {
        // Matches a word against the first word of a title, since pdftotext splits titles at
        // spaces.
        return t.section(' ', 0, 0) == w.text;
      });
      if ((titleStart || w.text == "Nr." || w.text == "10") && startsColumn(w)) {
        // Each column start is measured against the nearer of the two stops, within half a point.
        const double stop = std::abs(w.xMin - left) < std::abs(w.xMin - right) ? left : right;
        EXPECT_NEAR(w.xMin, stop, 0.5) << w.text.toStdString() << " at y " << w.yMin;
        ++checked;
      }
      // A4 is 595 points wide; nothing reaches into the right margin.
      EXPECT_LT(w.xMax, 595.0 - 42.0) << w.text.toStdString();
    }
    // Eight title starts, eight "Nr." (two per block) and eight "10" series numbers (two per
    // block), so no column was skipped.
    EXPECT_GE(checked, 8 + 8 + 8);
  }
}

TEST_F(PrintRendererTest, JobsStartOnNewPagesAndLongStreamsBreak) {
  ResultTable exam = ResultTable::empty();
  exam[21].speedText = "120";
  const QList<PrintStream> jobs = {annaPage(ResultFamily::A), annaPage(ResultFamily::B),
                                   buildExamPage("Anna", "7A", "24.05.2024", exam)};
  const QString three = pdf(jobs);
  // Three jobs give three pages: each job starts a new page even though all would fit on fewer.
  EXPECT_EQ(pages(three), 3);
  EXPECT_TRUE(text(three, 2).contains("Skrivemaskinens historie"));
  EXPECT_TRUE(text(three, 3).contains("Eksamensresultater for: Anna"));

  PrintStream longList;
  // A hundred 10-point lines overflow one page; the expected count of exactly two also shows the
  // break is not repeated.
  longList.font("Times New Roman").size(10);
  for (int i = 1; i <= 100; ++i) {
    longList.text(QStringLiteral("Linje %1").arg(i)).endLine();
  }
  const QString broken = pdf({longList});
  EXPECT_EQ(pages(broken), 2);
  // The newline stops "Linje 10" through "Linje 19" from matching "Linje 1".
  EXPECT_TRUE(text(broken, 1).contains("Linje 1\n"));
  EXPECT_FALSE(text(broken, 1).contains("Linje 100"));
  EXPECT_TRUE(text(broken, 2).contains("Linje 100"));
}

TEST_F(PrintRendererTest, UnwritablePathFails) {
  // The target folder does not exist, so rendering reports failure instead of creating it.
  EXPECT_FALSE(renderToPdf(annaPage(ResultFamily::A), dir_.filePath("missing/folder/page.pdf")));
}

}  // namespace
}  // namespace fd
