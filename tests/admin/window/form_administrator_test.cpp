// The teacher's main window driven through its controls: the tabs and their layout, the refresh
// of every list, creating a class and a pupil, changing a password, and the messages of each
// path.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "admin/thresholds/ClassThresholds.h"
#include "admin/thresholds/FormGraenseVaerdier.h"
#include "admin/thresholds/FormGraenser.h"
#include "admin/window/AdminDialogs.h"
#include "admin/window/FormAdministrator.h"
#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "tests/admin/window/AdminSchool.h"
#include "tests/support/FakePrintService.h"
#include "tests/support/ModalDialogs.h"

namespace fd::admin {
namespace {

using test::choose;
using test::itemsOf;
using test::School;

// Checks the window's title, size and minimum size. Checks the seven tabs with their captions,
// help topics and one Luk button each, the status-bar help label and the menus. Checks that every
// tab's controls fit at the starting size.
TEST(FormAdministrator, SevenTabsWithTheirCaptionsHelpAndACloseButtonEach) {
  School school;
  const auto w = school.window();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Administrator Tools  -  Fingerdans"));
  EXPECT_EQ(w->size(), QSize(1024, 740));
  EXPECT_EQ(w->minimumSize(), QSize(700, 550));
  const QStringList captions = {"Se &passwords",  "O&versigt ",    "Se &resultater",
                                "Opret bruger&e", "&Slet brugere", "Fl&yt brugere",
                                "Om&døb"};
  // The help topic each tab is expected to carry in its helpTopic property, in tab order.
  const int topics[] = {910, 500, 920, 930, 940, 950, 960};
  ASSERT_EQ(w->PageControl1->count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(w->PageControl1->tabText(i), captions[i]);
    EXPECT_EQ(w->PageControl1->widget(i)->property("helpTopic").toInt(), topics[i]);
    QPushButton* luk = w->lukButtons[std::size_t(i)];
    ASSERT_TRUE(luk);
    EXPECT_EQ(luk->text(), QStringLiteral("&Luk"));
    EXPECT_EQ(luk->toolTip(), QStringLiteral("Luk Administrator Tools..."));
    // Each Luk button must sit inside its own tab page, not only exist somewhere in the window.
    EXPECT_TRUE(w->PageControl1->widget(i)->isAncestorOf(luk));
  }
  EXPECT_EQ(w->PageControl1->currentIndex(), 0);
  EXPECT_TRUE(w->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBarHjaelp")));
  EXPECT_EQ(w->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBarHjaelp"))->text(),
            QStringLiteral("F1 = Hjælp           "));
  // Flattens the menu bar into one list: each top-level menu's text, followed by its items, each
  // item prefixed with a space.
  QStringList menus;
  for (QAction* menu : w->menuBar()->actions()) {
    menus.append(menu->text());
    for (QAction* item : menu->menu()->actions()) {
      menus.append(u' ' + item->text());
    }
  }
  EXPECT_EQ(menus, (QStringList{"&Fil", " &Luk", "&Hjælp", " &Hjælp", " &Om"}));
  // BtOpretFil starts hidden, and RbOneLine2 starts checked.
  EXPECT_FALSE(w->BtOpretFil->isVisibleTo(w.get()));
  EXPECT_TRUE(w->RbOneLine2->isChecked());

  // Every tab's controls fit in the window at its size.
  for (int i = 0; i < 7; ++i) {
    // Each tab is made current and events are processed, so its page has been laid out at the
    // window's size before it is compared with its minimum size hint.
    w->PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    QWidget* page = w->PageControl1->widget(i);
    EXPECT_LE(page->minimumSizeHint().width(), page->width()) << i;
    EXPECT_LE(page->minimumSizeHint().height(), page->height()) << i;
  }
  // The whole tab widget must lie inside the central widget's area.
  EXPECT_TRUE(w->centralWidget()->rect().contains(w->PageControl1->geometry()));
}

TEST(FormAdministrator, TheFirstRefreshSelectsNothingAndChoosingAClassFillsEveryTab) {
  School school;
  const auto w = school.window();
  const QList<QComboBox*> boxes = {w->ComboBoxPassKlasse,    w->ComboBoxSeKlasse,
                                   w->ComboBoxOpretKlasse,   w->ComboBoxSletKlasse,
                                   w->ComboBoxFlytKlasseFra, w->ComboBoxFlytHertil,
                                   w->ComboBoxOmdoeb,        w->ComboBoxOversigt};
  // Each of the eight class combos lists both classes, 6A and 7B, and none has a choice at the
  // start.
  for (QComboBox* box : boxes) {
    EXPECT_EQ(box->count(), 2) << box->objectName().toStdString();
    EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
  }
  EXPECT_TRUE(w->LbKlasseOpret->text().isEmpty());
  EXPECT_EQ(w->LbAntalBrugere->text(), QStringLiteral("   Ingen brugere i denne klasse "));
  // Eleven files: Bo has no settings file.
  EXPECT_EQ(w->LbSumAntalBrugere_1->text().toStdString(), "Antal brugere i alle klasserne = 1");
  EXPECT_EQ(w->LbSumAntalBrugere_2->text(), w->LbSumAntalBrugere_1->text());
  EXPECT_EQ(w->LbAntalMapper->text(), QStringLiteral("Antal klasser = 2"));

  // A class chosen on the delete tab becomes the class of every tab.
  choose(w->ComboBoxSletKlasse, QStringLiteral("6A"));
  for (QComboBox* box : boxes) {
    EXPECT_EQ(box->currentText(),
              box == w->ComboBoxFlytHertil ? QStringLiteral("6A") : QStringLiteral("6A"))
        << box->objectName().toStdString();
  }
  // Entries are "name:  --> password", sorted by name. Bo has no settings file, so his entry shows
  // the error text in place of a password.
  EXPECT_EQ(itemsOf(w->ListBoxPass), (QStringList{"Bo:  --> FEJL i PASSWORD", "Ole:  --> sol"}));
  for (QListWidget* list : {w->ListBoxNavne, w->ListBoxNavneOpret, w->ListBoxNavneSlet,
                            w->ListBoxNavneFlyt, w->ListBoxNavneOmdoeb}) {
    EXPECT_EQ(itemsOf(list), (QStringList{"Bo", "Ole"})) << list->objectName().toStdString();
  }
  EXPECT_EQ(w->LbAntalBrugere->text(), QStringLiteral("I alt 2 brugere i klassen 6A"));
  EXPECT_EQ(w->GroupBoxPassword->title(), QStringLiteral(" Passwords for klassen 6A "));
  EXPECT_EQ(w->GroupBoxOpret->title(), QStringLiteral("Opret ny bruger i klasse: 6A"));
  EXPECT_EQ(w->GroupBoxKlasse->title(), QStringLiteral("Omdøb klassen 6A"));
  EXPECT_EQ(w->LbKlasseOpret->text(), QStringLiteral("6A"));
  EXPECT_EQ(w->state().currentClass, QStringLiteral("6A"));

  // The move target keeps its own choice.
  choose(w->ComboBoxFlytHertil, QStringLiteral("7B"));
  // Choosing 7B on the password tab moves the other tabs to 7B. The move target already had its
  // own choice. 7B is empty, so the count label shows the "no pupils" text and the create list is
  // empty.
  choose(w->ComboBoxPassKlasse, QStringLiteral("7B"));
  EXPECT_EQ(w->ComboBoxFlytHertil->currentText(), QStringLiteral("7B"));
  EXPECT_EQ(w->ComboBoxSletKlasse->currentText(), QStringLiteral("7B"));
  EXPECT_EQ(w->LbAntalBrugere->text(), QStringLiteral("   Ingen brugere i denne klasse "));
  EXPECT_EQ(w->ListBoxNavneOpret->count(), 0);
}

// Creates class 8CX1. The threshold dialog opens modally and its save writes the chosen values,
// six high-score lists and the labels on the create tab. Then a pupil is created whose settings
// carry those values and the password typed in the password dialog.
TEST(FormAdministrator, ANewClassGetsItsThresholdsThenAPupilWithAPassword) {
  School school;
  const auto w = school.window();
  w->PageControl1->setCurrentWidget(w->TabSheetOpret);
  for (QLabel* label : {w->LbHastighedGroen, w->LbHastighedGul, w->LbFejlGroen, w->LbFejlGul}) {
    EXPECT_EQ(label->text(), QStringLiteral(" - "));
  }

  // Letters typed into the class name field show up in upper case: "8cx1" becomes "8CX1".
  QTest::keyClicks(w->EditNyKlasse, QStringLiteral("8cx1"));
  EXPECT_EQ(w->EditNyKlasse->text(), QStringLiteral("8CX1"));
  school.prompter.answers.enqueue(PromptButton::Yes);
  // Read inside the modal handler, while the dialog is open, because once it closes its buttons
  // are no longer visible anyway.
  bool fortrydHidden = false;
  fd::test::onNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<FormGraenser*>(modal);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->LbKlasse->text(), QStringLiteral("8CX1"));
    fortrydHidden = !dialog->BitBtnFortryd->isVisible();
    dialog->suggestionButtons()->button(2)->click();  // "Øvede"
    dialog->BitBtnGem->click();
  });
  // Return in the name field starts the creation, just like the button.
  QTest::keyClick(w->EditNyKlasse, Qt::Key_Return);
  EXPECT_TRUE(fortrydHidden);
  // After this creation closes the dialog, its Fortryd button is visible again for later uses of
  // the same dialog.
  EXPECT_TRUE(w->thresholdDialog()->BitBtnFortryd->isVisibleTo(w->thresholdDialog()));
  EXPECT_TRUE(w->EditNyKlasse->text().isEmpty());
  EXPECT_EQ(w->ComboBoxOpretKlasse->currentText(), QStringLiteral("8CX1"));
  EXPECT_EQ(w->LbKlasseOpret->text(), QStringLiteral("8CX1"));
  EXPECT_EQ(w->LbAntalMapper->text(), QStringLiteral("Antal klasser = 3"));
  EXPECT_EQ(
      QDir(school.start.roots.top20Folder + QStringLiteral("8CX1")).entryList(QDir::Files).size(),
      6);
  // The four stored values are 120, 150, 15, 10. The labels show them as yellow speed 120, green
  // speed 150, yellow errors 15 and green errors 10.
  EXPECT_EQ(ThresholdsFile(school.start.programFolder).read(QStringLiteral("8CX1")).values,
            (ClassThresholds{120, 150, 15, 10}));
  EXPECT_EQ(w->GbGraenseVaerdier->title(), QStringLiteral("Grænseværdier 8CX1"));
  EXPECT_EQ(w->LbHastighedGroen->text(), QStringLiteral(" 150 "));
  EXPECT_EQ(w->LbHastighedGul->text(), QStringLiteral(" 120 "));
  EXPECT_EQ(w->LbFejlGroen->text(), QStringLiteral(" 10 "));
  EXPECT_EQ(w->LbFejlGul->text(), QStringLiteral(" 15 "));

  // A pupil in the new class, with one field to type in.
  w->RbOneLine1->click();
  QTest::keyClicks(w->EditOpretNavn, QStringLiteral("Anna Bo"));
  // The password dialog opens modally. The handler types the password and presses Return, which
  // closes the dialog so the click below returns.
  fd::test::onNextModal([](QWidget* modal) {
    auto* dialog = qobject_cast<PasswordDlg1*>(modal);
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->Password1, QStringLiteral("hemmelig"));
    QTest::keyClick(dialog->Password1, Qt::Key_Return);
  });
  w->BitBtnOpret->click();
  // Prompts were never cleared in this test. So the one prompt counted is the question queued with
  // Yes during class creation, and creating the pupil gives no prompt at all.
  EXPECT_TRUE(school.prompter.prompts.size() == 1)
      << school.prompter.texts().join(u'|').toStdString();
  const PupilFiles files(school.classFolder(QStringLiteral("8CX1")), QStringLiteral("Anna Bo"),
                         QStringLiteral("8CX1"));
  // The class's values go into the pupil's settings. Following the order of ClassThresholds:
  // hastRod 120, hastGul 150, fejlRod 15, fejlGul 10.
  PupilSettings expected;
  expected.hastRod = 120;
  expected.hastGul = 150;
  expected.fejlRod = 15;
  expected.fejlGul = 10;
  expected.oneLine = true;
  EXPECT_EQ(readWholeFile(files.path(PupilFile::Settings)),
            formatClassDefaultSettings(QStringLiteral("hemmelig"), expected));
  EXPECT_EQ(itemsOf(w->ListBoxNavneOpret), QStringList{"Anna Bo"});
  EXPECT_EQ(itemsOf(w->ListBoxPass), QStringList{"Anna Bo:  --> hemmelig"});
  EXPECT_TRUE(w->EditOpretNavn->text().isEmpty());
  // Only pupils with a settings file are counted. Ole and Anna Bo make 2, and Bo without a file is
  // left out.
  EXPECT_EQ(w->LbSumAntalBrugere_2->text().toStdString(), "Antal brugere i alle klasserne = 2");
}

TEST(FormAdministrator, ChangingAPasswordShowsTheNewOneInTheList) {
  School school;
  const auto w = school.window();
  choose(w->ComboBoxPassKlasse, QStringLiteral("6A"));
  // Reached with Tab, the list marks the line its cursor is on.
  QApplication::setActiveWindow(w.get());
  // Focus given with TabFocusReason makes the list select the line its cursor is on, which is Bo's
  // line.
  w->ListBoxPass->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w->ListBoxPass->selectedItems().size(), 1);
  // Down moves from Bo to Ole, so the change applies to Ole. The prompt quotes Ole's whole line.
  QTest::keyClick(w->ListBoxPass, Qt::Key_Down);
  school.prompter.inputs.enqueue(QStringLiteral("måne"));
  w->BitBtnSkiftPassword->click();
  ASSERT_EQ(school.prompter.prompts.size(), 1);
  EXPECT_EQ(school.prompter.prompts[0].text,
            QStringLiteral("Angiv nyt password for: Ole:  --> sol"));
  EXPECT_EQ(itemsOf(w->ListBoxPass), (QStringList{"Bo:  --> FEJL i PASSWORD", "Ole:  --> måne"}));
  const PupilFiles files(school.classFolder(QStringLiteral("6A")), QStringLiteral("Ole"),
                         QStringLiteral("6A"));
  // The settings file is rewritten as class defaults with the new password.
  EXPECT_EQ(readWholeFile(files.path(PupilFile::Settings)),
            formatClassDefaultSettings(QStringLiteral("måne"), {}));
}

TEST(FormAdministrator, WhatIsMissingIsSaid) {
  School school;
  const auto w = school.window();
  const QString title = QStringLiteral("Administrator Tools");
  struct Case {
    const char* what;
    std::function<void()> act;
    QString text;
  };
  // Each case runs one action with something missing and names the single message it must give.
  const Case cases[] = {
      {"change a password without a pupil", [&] { w->BitBtnSkiftPassword->click(); },
       QStringLiteral("Der skal først markeres en bruger")},
      {"create a pupil without a class", [&] { w->BitBtnOpret->click(); },
       QStringLiteral("Der skal først vælges en klasse")},
      {"change thresholds without a class", [&] { w->BitBtnSkift->click(); },
       QStringLiteral("Der skal først vælges en klasse")},
      {"create a class without a name", [&] { w->BitBtnOpretNyKlasse->click(); },
       QStringLiteral("Du skal først angive et klassenavn")},
      {"show every class's values without the file", [&] { w->BitBtnVis->click(); },
       QStringLiteral("Filen ") + school.start.programFolder +
           QStringLiteral("TastoTools.Ini findes ikke")},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so every action is held to exactly one message of its own.
    school.prompter.prompts.clear();
    c.act();
    ASSERT_EQ(school.prompter.prompts.size(), 1) << c.what;
    EXPECT_EQ(school.prompter.prompts[0].text, c.text) << c.what;
    // Only the texts that begin with D are checked for the caption, so the caption of the
    // missing-file message is not checked.
    if (c.text.startsWith(u'D')) {
      EXPECT_EQ(school.prompter.prompts[0].caption, title) << c.what;
    }
  }
  // A refused pupil name leaves the name for correcting.
  choose(w->ComboBoxOpretKlasse, QStringLiteral("6A"));
  school.prompter.prompts.clear();
  QTest::keyClicks(w->EditOpretNavn, QStringLiteral("Ole."));
  QTest::keyClick(w->EditOpretNavn, Qt::Key_Return);
  EXPECT_EQ(school.prompter.texts(),
            QStringList{QStringLiteral("     Brugernavnet må ikke indeholde punktum     ")});
  EXPECT_EQ(w->EditOpretNavn->text(), QStringLiteral("Ole."));
}

// F1 opens the help topic of the focused control's tab. On the tab bar it opens the topic of the
// tab shown. helpTopicShown reports the last topic opened.
TEST(FormAdministrator, F1OpensTheTopicOfTheControlWithTheFocus) {
  School school;
  const auto w = school.window();
  QApplication::setActiveWindow(w.get());
  w->PageControl1->setCurrentWidget(w->TabSheetOpret);
  w->EditOpretNavn->setFocus();
  QTest::keyClick(w->EditOpretNavn, Qt::Key_F1);
  EXPECT_EQ(w->helpTopicShown(), 930);
  w->PageControl1->setCurrentWidget(w->TabSheetSlet);
  w->ComboBoxSletKlasse->setFocus();
  QTest::keyClick(w->ComboBoxSletKlasse, Qt::Key_F1);
  EXPECT_EQ(w->helpTopicShown(), 940);
  // On the tab captions: the topic of the tab shown.
  w->PageControl1->setCurrentWidget(w->TabSheetFlyt);
  w->PageControl1->tabBar()->setFocus();
  QTest::keyClick(w->PageControl1->tabBar(), Qt::Key_F1);
  EXPECT_EQ(w->helpTopicShown(), 950);
}

TEST(FormAdministrator, AnUnreadablePupilEndsTheProgramWhenRepairIsDeclined) {
  School school;
  // A folder is made with the name Bo$6A.fjl inside 6A, so that entry cannot be read as a file.
  QDir().mkpath(school.classFolder(QStringLiteral("6A")) + QStringLiteral("Bo$6A.fjl"));
  const auto w = school.window();
  // No answers the question that offers repair. The window then requests the end once and hides
  // itself.
  school.prompter.answers.enqueue(PromptButton::No);
  choose(w->ComboBoxPassKlasse, QStringLiteral("6A"));
  EXPECT_EQ(w->endRequested(), 1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(school.prompter.texts().first(), QStringLiteral("Der er en fejl i statistikkerne..."));
}

TEST(FormAdministrator, LukClosesTheWindow) {
  School school;
  const auto w = school.window();
  // Luk on the fourth tab hides the window without requesting the program's end.
  w->lukButtons[3]->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->endRequested());
}

}  // namespace
}  // namespace fd::admin

namespace fd::admin {
namespace {

using test::choose;
using test::School;

// Pictures of every tab and dialog for a person to look at; written only when asked for.
TEST(AdminPictures, WrittenWhenAFolderIsGiven) {
  // Without the environment variable the test is skipped, so normal runs write no files.
  const QString folder = qEnvironmentVariable("FINGERDANS_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    GTEST_SKIP() << "set FINGERDANS_SCREENSHOT_DIR to write the pictures";
  }
  School school;
  // Written before the window is built, so the pictures show 6A's stored values instead of the " -
  // " placeholders.
  ASSERT_TRUE(ThresholdsFile(school.start.programFolder)
                  .write(QStringLiteral("6A"), ClassThresholds{40, 60, 30, 20}));
  const auto w = school.window();
  choose(w->ComboBoxPassKlasse, QStringLiteral("6A"));
  for (int i = 0; i < w->PageControl1->count(); ++i) {
    w->PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/admin-tab-%1.png").arg(i));
  }
  // The access and password dialogs are built on their own. The others belong to the window.
  FormAdmPassword access;
  PasswordDlg1 password(school.prompter);
  QWidget* list = w->thresholdList();
  const QList<QWidget*> dialogs = {&access, &password, w->aboutBox(), w->thresholdDialog(), list};
  for (QWidget* dialog : dialogs) {
    // The threshold list is opened through showValues instead of show.
    if (dialog == list) {
      w->thresholdList()->showValues();
    } else {
      dialog->show();
    }
    QApplication::processEvents();
    // Each file is named after the dialog's objectName.
    dialog->grab().save(folder + u'/' + dialog->objectName() + QStringLiteral(".png"));
    dialog->hide();
  }
}

}  // namespace
}  // namespace fd::admin
