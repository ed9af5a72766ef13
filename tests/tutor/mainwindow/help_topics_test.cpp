// Every help topic the tutor can open has its page among the installed help pages. The topics are
// read from the live windows, so a window added later is covered as soon as the tutor makes it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>

#include "common/prompts/ScriptedPrompter.h"
#include "common/text/TextLines.h"
#include "common/widgets/HelpWindow.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tutor/mainwindow/MainWindowRules.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/users/TFormBrugere.h"

namespace fd {
namespace {

const QString kHelpPages = QStringLiteral(FINGERDANS_SOURCE_DIR "/data/help/tasto/");

bool pageExists(int topic) {
  return QFileInfo::exists(kHelpPages + HelpWindow::pageName(topic));
}

using HelpTopicsTest = test::ProgramFolderTest;

TEST_F(HelpTopicsTest, EveryTopicOfAWindowOrControlHasAPage) {
  TForm1 window(folder, QStringLiteral("TASTO.INI"), prompter);
  // The sign-in dialog makes its pupil list only when asked; it is made here the same way.
  TFormBrugere pupilList(window.session(), {}, &window);

  QMap<int, QString> topics;  // topic -> the first control that names it
  for (QWidget* widget : QApplication::allWidgets()) {
    const QVariant topic = widget->property(mainwindow::kHelpTopicProperty);
    if (topic.isValid() && !topics.contains(topic.toInt())) {
      topics.insert(topic.toInt(), QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                       widget->objectName());
    }
  }
  ASSERT_TRUE(topics.contains(mainwindow::kGeneralHelpTopic))
      << "the walk found none of the main window's topics";
  for (auto it = topics.cbegin(); it != topics.cend(); ++it) {
    EXPECT_TRUE(pageExists(it.key()))
        << "topic " << it.key() << " of " << it.value().toStdString() << " has no page "
        << HelpWindow::pageName(it.key()).toStdString();
  }
}

// The help commands open a page that exists: the tool button, the status bar's last panel and
// every "Hjælp" menu entry of the tutor's windows.
TEST_F(HelpTopicsTest, HelpCommandsOpenPagesThatExist) {
  TForm1 window(folder, QStringLiteral("TASTO.INI"), prompter);
  QList<std::pair<std::string, std::function<void()>>> commands = {
      {"zIconColBtnHelp", [&] { window.zIconColBtnHelp->click(); }},
      {"the status bar", [&] { window.StatusBar1Click(mainwindow::kHelpPanel); }}};
  for (QWidget* widget : QApplication::allWidgets()) {
    for (QAction* action : widget->actions()) {
      if (!action->menu() && QString(action->text()).remove(u'&') == u"Hjælp") {
        commands.append({"\"Hjælp\" of " + widget->window()->objectName().toStdString(),
                         [action] { action->trigger(); }});
      }
    }
  }
  ASSERT_GT(commands.size(), 2) << "no help menu entries found";

  for (const auto& [name, run] : commands) {
    if (auto* shown = window.findChild<HelpWindow*>()) {
      shown->hide();
    }
    run();
    const HelpWindow* help = window.findChild<HelpWindow*>();
    ASSERT_TRUE(help && help->isVisible()) << name << " opens no help";
    EXPECT_TRUE(QFileInfo::exists(kHelpPages + help->currentPage()))
        << name << " opens " << help->currentPage().toStdString() << ", which does not exist";
  }
}

}  // namespace
}  // namespace fd
