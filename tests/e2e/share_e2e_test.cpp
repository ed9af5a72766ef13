// One school, two classroom PCs and one network share (the project's test share): the tutor on
// PC 1 signs a new pupil in and saves an exercise, the game on PC 2 enters the pupil's score
// into the class's list, and the teacher's tool on PC 2 reads the pupil back. Every program
// runs as the real binary in a program folder of its own, whose TASTO.INI names the storage
// tree through that PC's mount; the files are then checked on the server's own disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include "common/config/TastoConfig.h"
#include "common/fs/FileIo.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilLock.h"
#include "common/pupil/PupilTables.h"
#include "common/pupil/SettingsFile.h"
#include "common/text/NumberFormat.h"
#include "common/text/TextLines.h"
#include "common/top20/Top20List.h"
#include "common/top20/Top20Templates.h"
#include "tests/e2e/XSession.h"
#include "tests/support/TestStorage.h"

// Xlib defines macros such as None and Status: it comes after every Qt header.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fd {
namespace {

using test::Pc;

// The whole screen of the X server, for the pictures a person looks at.
QImage screenPicture(const QString& display) {
  Display* d = XOpenDisplay(display.toLocal8Bit().constData());
  if (d == nullptr) {
    return {};
  }
  const Window root = DefaultRootWindow(d);
  XWindowAttributes attributes;
  QImage picture;
  if (XGetWindowAttributes(d, root, &attributes) != 0) {
    XImage* image = XGetImage(d, root, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (image != nullptr) {
      picture = QImage(attributes.width, attributes.height, QImage::Format_RGB32);
      for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
          picture.setPixel(x, y, QRgb(XGetPixel(image, x, y) | 0xFF000000UL));
        }
      }
      XDestroyImage(image);
    }
  }
  XCloseDisplay(d);
  return picture;
}

// The text of a PDF file, or empty.
QString pdfText(const QString& pdf) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  text.waitForFinished(30000);
  return QString::fromUtf8(text.readAllStandardOutput());
}

class Share : public XServerTest {
 protected:
  void SetUp() override {
    XServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    storage_ = std::make_unique<test::StorageFolder>(test::StorageKind::Share);
    if (!storage_->ok()) {
      GTEST_SKIP() << storage_->why().toStdString();
    }
    // The programs here run one after the other. When its last client leaves, the X server
    // resets itself, and a program that connects during the reset is turned away ("could not
    // connect to display"); a connection of the test's own keeps the server from resetting.
    keeper_ = XOpenDisplay(x.display().toLocal8Bit().constData());
    ASSERT_NE(keeper_, nullptr);
  }
  void TearDown() override {
    if (keeper_ != nullptr) {
      XCloseDisplay(keeper_);
    }
  }

  // A classroom PC: a program folder with the installation data and `programs`, whose
  // TASTO.INI names the storage tree through this PC's mount. The folder, with a trailing
  // separator.
  QString programFolder(Pc pc, const QStringList& programs) {
    const QString folder = dir_.path() + (pc == Pc::One ? QStringLiteral("/pc1/Tasto/")
                                                        : QStringLiteral("/pc2/Tasto/"));
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString failed = copyProgramFolder(folder, programs);
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    EXPECT_TRUE(writeConfig(folder + QString::fromLatin1(kConfigFileName),
                            storage_->path(pc) + QStringLiteral("/Stat/"),
                            storage_->path(pc) + QStringLiteral("/High/"), true, true));
    return folder;
  }

  std::unique_ptr<QProcess> start(const QString& folder, const QString& program,
                                  const QStringList& arguments = {}) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(x.environment());
    process->setWorkingDirectory(folder);
    process->start(folder + program, arguments);
    EXPECT_TRUE(process->waitForStarted()) << program.toStdString();
    return process;
  }

  // The window, or empty; where it does not come, the failure names the windows that are there
  // and says how `program` ended, if it did.
  QString window(const QString& pattern, QProcess& program) {
    const QString id = x.waitForWindow(pattern);
    if (id.isEmpty()) {
      picture(QStringLiteral("missing-window"));
      program.waitForFinished(1000);
      ADD_FAILURE() << "no window " << pattern.toStdString() << "; windows: "
                    << x.xdotool({"search", "--onlyvisible", "--name", ".", "getwindowname", "%@"})
                           .toStdString()
                    << "; " << program.program().toStdString()
                    << (program.state() == QProcess::NotRunning
                            ? " ended, " + std::to_string(program.exitStatus()) + "/" +
                                  std::to_string(program.exitCode())
                            : std::string(" runs"))
                    << "; its errors: " << program.readAllStandardError().toStdString();
    }
    return id;
  }

  // The screen in FINGERDANS_SCREENSHOT_DIR, when that names a folder.
  void picture(const QString& name) const {
    const QString folder = qEnvironmentVariable("FINGERDANS_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
      screenPicture(x.display())
          .save(folder + QStringLiteral("/share_e2e_") + name + QStringLiteral(".png"));
    }
  }

  const QString& share(Pc pc) const { return storage_->path(pc); }
  const QString& server() const { return storage_->serverPath(); }
  QString scratch() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<test::StorageFolder> storage_;
  Display* keeper_ = nullptr;
};

TEST_F(Share, TutorOnOnePcGameOnTheOtherAndTheTeachersToolReadsBoth) {
  // The school's tree on the share as Setup leaves it, made from PC 1: the two roots and the
  // six empty lists.
  ASSERT_TRUE(QDir().mkpath(share(Pc::One) + QStringLiteral("/Stat")));
  ASSERT_TRUE(QDir().mkpath(share(Pc::One) + QStringLiteral("/High")));
  for (const QStringView list : kTop20ListNames) {
    ASSERT_TRUE(createEmptyListFile(share(Pc::One) + QStringLiteral("/High/") + list.toString()));
  }
  const QString pc1 = programFolder(Pc::One, {"Tasto", "libfingerdans_sound.so"});
  const QString pc2 = programFolder(Pc::Two, {"Tasto", "Bogstavregn", "TastoTools"});
  ASSERT_FALSE(HasFailure());
  double errorPercent = 0;
  qint32 gamePoints = 0;

  // PC 1: the pupil signs in to a class and a name that are new, so the tutor makes both on
  // the share, and types the first exercise with one wrong key.
  {
    const std::unique_ptr<QProcess> tasto = start(pc1, QStringLiteral("Tasto"));
    QString w = window(QStringLiteral("^Indtast navn og klasse"), *tasto);
    ASSERT_FALSE(w.isEmpty());
    x.type(w, QStringLiteral("7a"));
    x.keys(w, {"Return"});
    x.type(w, QStringLiteral("Anna Bo"));
    x.keys(w, {"Return", "Return"});
    for (const char* title :
         {"^Ny klasse", "Highscorefilerne blev ikke fundet", "Navn ikke fundet"}) {
      w = window(QString::fromLatin1(title), *tasto);
      ASSERT_FALSE(w.isEmpty());
      x.keys(w, {"Return"});
    }
    w = window(QStringLiteral("^Indtast password"), *tasto);
    ASSERT_FALSE(w.isEmpty());
    x.type(w, QStringLiteral("hemmelig"));
    x.keys(w, {"Return"});
    x.type(w, QStringLiteral("hemmelig"));
    x.keys(w, {"Return"});

    w = window(QStringLiteral("^Fingerdans$"), *tasto);
    ASSERT_FALSE(w.isEmpty());
    // The pupil's lock is seen from the other PC, so its teacher's tool leaves the files alone.
    EXPECT_TRUE(isPupilLocked(share(Pc::Two) + QStringLiteral("/Stat/7A/"),
                              QStringLiteral("Anna Bo"), QStringLiteral("7A")));
    QThread::msleep(500);
    x.keys(w, {"space"});
    QThread::msleep(500);
    const QStringList lines =
        decodeLines(splitLines(readWholeFile(pc1 + QStringLiteral("OevelseA.Txt")).value()));
    int characters = 0;
    for (int i = 1; i <= 5; ++i) {
      const QString line = lines.at(i);
      characters += int(line.size()) + 1;
      x.type(w, i == 1 ? line.left(1) + u'q' + line.mid(1) : line);
      x.keys(w, {"Return"});
    }
    const QString result = window(QStringLiteral("^Forts.* med .*velse"), *tasto);
    ASSERT_FALSE(result.isEmpty());
    x.keys(result, {"Escape"});
    QThread::msleep(500);
    x.keys(w, {"alt+f", "l"});
    ASSERT_TRUE(tasto->waitForFinished(30000)) << "the tutor did not end";
    EXPECT_EQ(tasto->exitCode(), 0)
        << QString::fromUtf8(tasto->readAllStandardError()).toStdString();
    errorPercent = 100.0 / characters;
  }

  // PC 2: the game, started as the tutor starts it, takes the first word and ends after five
  // wrong ones; its score goes into the class's list.
  {
    const QString firstWord =
        decodeLines(splitLines(readWholeFile(pc2 + QStringLiteral("Tumle.txt")).value())).first();
    const std::unique_ptr<QProcess> game =
        start(pc2, QStringLiteral("Bogstavregn"),
              {"Fingerdans", "0", "Anna Bo", "7A", QString::fromLatin1(kConfigFileName)});
    // The class's list comes first; the game begins when it is closed.
    QString list = window(QStringLiteral("^Bogstavregn - Top 20 for klassen 7A$"), *game);
    ASSERT_FALSE(list.isEmpty());
    x.keys(list, {"Return"});
    QThread::msleep(500);
    const QString w = window(QStringLiteral("^Fingerdans$"), *game);
    ASSERT_FALSE(w.isEmpty());
    x.type(w, firstWord);
    x.keys(w,
           {"Return", "x", "Return", "x", "Return", "x", "Return", "x", "Return", "x", "Return"});
    const QString told = window(QStringLiteral("^Bogstavregn$"), *game);
    ASSERT_FALSE(told.isEmpty()) << "no word of the list entry";
    x.keys(told, {"Return"});
    list = window(QStringLiteral("^Bogstavregn - Top 20 for klassen 7A$"), *game);
    ASSERT_FALSE(list.isEmpty());
    picture(QStringLiteral("game_list"));
    x.keys(list, {"Return"});
    ASSERT_TRUE(game->waitForFinished(30000)) << "the game did not end";
    EXPECT_EQ(game->exitCode(), 0) << QString::fromUtf8(game->readAllStandardError()).toStdString();
    gamePoints = qint32(firstWord.size()) + 1;
  }

  // The files on the server's disk: each whole, and nothing left beside them (no lock, no
  // temporary file).
  const QString stat = server() + QStringLiteral("/Stat/7A/");
  const QString high = server() + QStringLiteral("/High/7A/");
  const PupilFiles files(stat, QStringLiteral("Anna Bo"), QStringLiteral("7A"));
  const auto entries = [](const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  };
  EXPECT_EQ(entries(stat).size(), 6) << entries(stat).join(u' ').toStdString();
  EXPECT_EQ(entries(high).size(), int(kTop20ListNames.size()))
      << entries(high).join(u' ').toStdString();
  const SettingsRead settings =
      parseSettings(readWholeFile(files.path(PupilFile::Settings)).value());
  EXPECT_TRUE(settings.thresholdsValid());
  EXPECT_EQ(settings.password(), QStringLiteral("hemmelig"));
  const std::optional<ResultTable> a =
      decodeResultTable(readWholeFile(files.path(PupilFile::ResultsA)).value_or(""));
  ASSERT_TRUE(a);
  const ResultRecord record = (*a)[1];
  EXPECT_GT(record.speed(), 0);
  EXPECT_DOUBLE_EQ(record.errorPercent, errorPercent);
  for (const PupilFile file : {PupilFile::ResultsB, PupilFile::Exam}) {
    EXPECT_TRUE(decodeResultTable(readWholeFile(files.path(file)).value_or("")));
  }
  const std::optional<KeyTally> tally =
      decodeKeyTally(readWholeFile(files.path(PupilFile::KeyTally)).value_or(""));
  ASSERT_TRUE(tally);
  EXPECT_EQ((*tally)[17].keystrokes, 1);  // the "q"
  EXPECT_TRUE(decodeConfusionCounts(readWholeFile(files.path(PupilFile::Confusion)).value_or("")));
  for (const QStringView name : kTop20ListNames) {
    const std::optional<Top20List> list =
        decodeTop20List(readWholeFile(high + name.toString()).value_or(""));
    ASSERT_TRUE(list) << name.toString().toStdString();
    if (name == kTutorListName) {
      ASSERT_EQ(list->entries.size(), 1);
      EXPECT_EQ(list->entries[0].name, QStringLiteral("ANNA BO"));
      EXPECT_EQ(list->entries[0].className, QStringLiteral("7A"));
    } else if (name == kGameListName) {
      ASSERT_EQ(list->entries.size(), 1);
      EXPECT_EQ(list->entries[0].name, QStringLiteral("ANNA BO"));
      EXPECT_EQ(list->entries[0].points, gamePoints);
    } else {
      EXPECT_TRUE(list->entries.isEmpty()) << name.toString().toStdString();
    }
  }

  // PC 2: the teacher's tool through its access dialog, with the default code.
  const std::unique_ptr<QProcess> tools = start(pc2, QStringLiteral("TastoTools"));
  QString w = window(QStringLiteral("^Angiv administrator password"), *tools);
  ASSERT_FALSE(w.isEmpty());
  x.type(w, QStringLiteral("tastebordskunst"));
  x.keys(w, {"Return"});
  w = window(QStringLiteral("^Administrator Tools  -  Fingerdans$"), *tools);
  ASSERT_FALSE(w.isEmpty());

  // The class overview of 7A holds the pupil with the exercise's speed and error percentage,
  // on the screen and in its PDF.
  x.keys(w, {"alt+v", "alt+a", "Down"});
  QThread::msleep(1000);
  picture(QStringLiteral("tastotools_overview"));
  x.keys(w, {"alt+g"});
  QString q = window(QStringLiteral("^Gem som PDF$"), *tools);
  ASSERT_FALSE(q.isEmpty());
  const QString overviewPdf = scratch() + QStringLiteral("/oversigt.pdf");
  x.type(q, overviewPdf);
  x.keys(q, {"Return"});
  q = window(QStringLiteral("^Fingerdans$"), *tools);
  ASSERT_FALSE(q.isEmpty()) << "no word of the saved PDF";
  x.keys(q, {"Return"});
  const QString overview = pdfText(overviewPdf);
  const QString error = formatPattern(errorPercent, u"#0.00", QLocale(QLocale::Danish));
  EXPECT_TRUE(
      overview.contains(QRegularExpression(QStringLiteral("Anna Bo +- +- +%1 +%2 +- +- +- +-")
                                               .arg(record.speed())
                                               .arg(QRegularExpression::escape(error)))))
      << overview.toStdString();

  // The pupil's results tab: the class chosen on the overview, the pupil at the top of its
  // names, the exercise in series 1 of row 0 of the A exercises.
  // (By way of the passwords tab: on the overview, Alt+R is also "Eksporter til regneark".)
  x.keys(w, {"alt+p", "alt+r"});
  QThread::msleep(1000);
  picture(QStringLiteral("tastotools_results"));
  // Its pages as a PDF, from the small arrow of "Udskriv" (where the window stands on this
  // screen) and its menu's "Gem som PDF...".
  x.xdotool({"mousemove", "--window", w, "407", "628", "click", "1"});
  QThread::msleep(500);
  x.keys(w, {"g"});
  q = window(QStringLiteral("^Gem som PDF$"), *tools);
  ASSERT_FALSE(q.isEmpty());
  const QString pupilPdf = scratch() + QStringLiteral("/elev.pdf");
  x.type(q, pupilPdf);
  x.keys(q, {"Return"});
  q = window(QStringLiteral("^Fingerdans$"), *tools);
  ASSERT_FALSE(q.isEmpty()) << "no word of the saved PDF";
  x.keys(q, {"Return"});
  const QString pages = pdfText(pupilPdf);
  EXPECT_TRUE(pages.contains(QStringLiteral("Resultater for: Anna Bo 7A"))) << pages.toStdString();
  EXPECT_TRUE(
      pages.contains(QRegularExpression(QStringLiteral("(?m)^ *1 +%1 +%2 ")
                                            .arg(record.speed())
                                            .arg(QRegularExpression::escape(record.errorText)))))
      << pages.toStdString();

  x.keys(w, {"alt+f", "l"});
  ASSERT_TRUE(tools->waitForFinished(30000)) << "TastoTools did not end";
  EXPECT_EQ(tools->exitCode(), 0);
}

}  // namespace
}  // namespace fd
