// The German exercise on the Danish keyboard, typed through the real typing field: the field
// shows the German letters the keys stand for, as the text to copy does.
#include <gtest/gtest.h>

#include <QFile>
#include <QInputMethodEvent>
#include <QRadioButton>
#include <QTest>

#include "common/text/TextLines.h"
#include "tests/support/WindowFit.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tutor/exercises/Catalogue.h"
#include "tutor/mainwindow/ExercisePage.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/mainwindow/TypingField.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

// Each German line and the Danish keys that type it.
struct GermanLine {
  QString text;
  QString keys;
};
const GermanLine kLines[] = {
    {u"Mein Zimmer ist ziemlich"_s, u"Mein Yimmer ist yiemlich"_s},
    {u"Größe über Äpfel"_s, u"Græ+e åber Øpfel"_s},
    {u"ÖL ÜBER DIE ZÄUNE"_s, u"ÆL ÅBER DIE YØUNE"_s},
    {u"Herz Zeit"_s, u"Hery Yeit"_s},
    {u"ja"_s, u"ja"_s},
};

class GermanKeyboardTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    // Series 1 of the German row is the B exercise 71, block 70 of the B file.
    QStringList lines;
    for (int block = 0; block < 80; ++block) {
      lines << u"Blok %1"_s.arg(block);
      for (int i = 0; i < 5; ++i) {
        lines << (block == 70 ? kLines[i].text : u"fj dk %1"_s.arg(i + 1));
      }
    }
    QFile file(folder + u"OevelseB.Txt"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(joinLines(encodeLines(lines)));
  }

  // Starts series 1 of "Tysk" on the B page with the focus in the typing field.
  void startGermanExercise(TForm1& window) {
    window.loadExerciseTexts();
    window.showPages();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.PgCoOevelse->setCurrentWidget(window.TabSheet5);
    window.TabSheet5->rows->button(catalogue::kGermanRowB)->click();
    window.TabSheet5->BtHentOK->click();
    ASSERT_EQ(window.PgCoOevelse->currentWidget(), window.TabSheet2);
    ASSERT_EQ(window.LbTekst->text(), kLines[0].text);
    window.Edit1->setFocus();
  }
};

TEST_F(GermanKeyboardTest, TheFieldShowsTheGermanLettersOfTheKeysPressed) {
  TForm1 window(folder, u"TASTO.INI"_s, prompter);
  startGermanExercise(window);
  for (int line = 0; line < 4; ++line) {
    SCOPED_TRACE(kLines[line].text.toStdString());
    ASSERT_EQ(window.LbTekst->text(), kLines[line].text);
    QTest::keyClicks(window.Edit1, kLines[line].keys);
    EXPECT_EQ(window.Edit1->text().toStdString(), kLines[line].text.toStdString());
    if (line == 1) {
      test::savePicture(&window, u"main-german-row"_s);
    }
    QTest::keyClick(window.Edit1, Qt::Key_Return);
  }
  EXPECT_EQ(window.engine().errorCount(), 0);
}

// A letter that arrives as an input-method commit (a dead key, compose) is shown the same way.
TEST_F(GermanKeyboardTest, ComposedKeysAreShownAsTheirGermanLetters) {
  TForm1 window(folder, u"TASTO.INI"_s, prompter);
  startGermanExercise(window);
  QTest::keyClicks(window.Edit1, u"Mein "_s);
  QInputMethodEvent event;
  event.setCommitString(u"Yi"_s);
  QApplication::sendEvent(window.Edit1, &event);
  EXPECT_EQ(window.Edit1->text().toStdString(), "Mein Zi");
  EXPECT_EQ(window.engine().errorCount(), 0);
}

}  // namespace
}  // namespace fd
