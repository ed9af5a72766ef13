// The game's windows on a school's 1024 x 768 screen: none larger than the screen, no control
// outside its window, every text inside its control. The pictures are written when
// FINGERDANS_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QTest>

#include "common/prompts/ScriptedPrompter.h"
#include "game/GameWindow.h"
#include "game/TAboutBox.h"
#include "game/TFormHelp.h"
#include "game/TFormTop20.h"
#include "tests/game/GameFolder.h"
#include "tests/support/WindowFit.h"

namespace fd::game {
namespace {

TEST(GameWindowFit, EveryWindowOfTheGame) {
  fixture::GameFolder folder;
  folder.writeList(QStringLiteral("High/4A/Tumle20.dat"),
                   {{QStringLiteral("Mads Emil Kristensen"), 12345}, {QStringLiteral("Ole"), 80}});
  ScriptedPrompter prompter;
  const StartData start = checkStart(
      {"Fingerdans 4A", "1", "Mads Emil Kristensen", "4A", "TASTO.INI"}, folder.folder(), prompter);
  GameWindowOptions options;
  options.runTimers = false;
  options.timeOfDay = [] { return QTime(9, 5, 7); };
  options.launcher = [](const QString&, const QStringList&, const QString&) { return true; };
  GameWindow window(start, folder.folder(), prompter, options);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const std::vector<std::pair<QWidget*, const char*>> windows = {
      {&window, "game"},
      {window.listWindow(), "game-top20"},
      {window.helpWindow(), "game-rules"},
      {window.aboutBox(), "game-about"},
  };
  for (const auto& [shown, name] : windows) {
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown)) << name;
    test::savePicture(shown, QString::fromLatin1(name));
    EXPECT_EQ(test::fitProblems(shown).join(u'\n').toStdString(), "") << name;
    if (shown != &window) {
      shown->hide();
    }
  }
}

}  // namespace
}  // namespace fd::game
