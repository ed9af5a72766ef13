// The game's main window: the falling words over a colour blend, the points, the clocks, the
// error boxes and the menu. It forwards its timers and the typing to the game rules, shows
// their state, and runs the class list, the result and the hand-over to the top-20 viewer.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QString>
#include <QTime>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

#include "game/GameResult.h"
#include "game/GameRules.h"
#include "game/StartArguments.h"

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace fd {
class DotMatrixLabel;
class GradientBackground;
class Prompter;
}  // namespace fd

namespace fd::game {

class AngleLabel;
class ErrorSound;
class PictureLabel;
class TAboutBox;
class TFormHelp;
class TFormTop20;
class WordPlate;

struct GameWindowOptions {
  std::function<QTime()> timeOfDay;  // empty: the system clock
  ProgramLauncher launcher;          // empty: a detached start
  bool runTimers = true;             // false: the caller drives the ticks (tests)
};

class GameWindow : public QMainWindow, private GameObserver {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 799;
  static constexpr int kClientHeight = 538;

  // Loads the word list and reads the configuration; either may end the program
  // (endProgram()) after its messages.
  GameWindow(StartData start, QString programFolder, Prompter& prompter,
             GameWindowOptions options = {});
  ~GameWindow() override;

  FallingWordsGame& game() { return game_; }
  const QString& top20Folder() const { return top20Folder_; }
  bool gameBegun() const { return gameBegun_; }
  bool helpAllowed() const { return helpAllowed_; }
  bool hintsShown() const { return hintsShown_; }
  // Set when the program is to end, with its exit code.
  std::optional<int> endedWith() const { return endedWith_; }

  TFormTop20* listWindow() const { return list_; }
  TFormHelp* helpWindow() const { return help_; }
  TAboutBox* aboutBox() const { return about_; }

  // What the timers call.
  void fallTick();
  void clockTick();
  void missCheck();
  void timeOfDayTick();
  // Every second from the start: the class list until it has been closed once, and the hints
  // switched off once the pupil is under way.
  void startTick();

  fd::GradientBackground* zNWBlendPaint1;
  AngleLabel* zAngleLabel1;
  AngleLabel* zAngleLabel2;
  PictureLabel* Image1;
  QLabel* LbPointNavn;
  QLabel* LbPoints;
  QProgressBar* PrBarPoints;
  QLabel* LbUrSkilt;
  QLabel* LbUr;
  QLabel* LbTidTilbage;
  QLabel* LbTid;
  QLabel* LbHastNavn;
  QLabel* LbHast;
  QLabel* LbHastEvaluer;
  QLabel* LbVersion;
  QLabel* Label2;
  std::array<WordPlate*, FallingWordsGame::kSlotCount> wordSlots{};   // Bt1, Bt2, Bt3
  std::array<WordPlate*, FallingWordsGame::kMaxErrors> errorBoxes{};  // BtFejl1..BtFejl5
  QLineEdit* EditTekst;
  fd::DotMatrixLabel* LbFejlSkilt;
  fd::DotMatrixLabel* LbTidenGaaet;
  QPushButton* BtLyd;
  QPushButton* BtNoLyd;
  QPushButton* BitBtnLuk;
  QAction* Luk1;
  QAction* KlassensTop201;
  QAction* InternettetsTop201;
  QAction* Regler1;
  QAction* Om1;

 Q_SIGNALS:
  // The window has closed and the program is to end with `exitCode`.
  void programEnded(int exitCode);

 public Q_SLOTS:
  void BitBtnLukClick();
  void BtLydClick();
  void BtNoLydClick();
  void Image1Click();
  void KlassensTop201Click();
  void InternettetsTop201Click();
  void Regler1Click();
  void Om1Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void playErrorSound(SoundKind kind) override;
  void gameEnded(GameEnd reason) override;
  void escapePressed() override;

  void buildControls();
  void buildMenu();
  void showGame();
  void showSoundButtons();
  void beginGame();
  void listClosed();
  void showResult();
  void showModal(QDialog* dialog);
  void setHintsShown(bool shown);
  void addHint(QWidget* widget, const QString& hint);
  void finish(int exitCode);
  // Runs an action that may end the program, and ends it when it does.
  void guarded(const std::function<void()>& action);

  StartData start_;
  QString programFolder_;
  Prompter& prompter_;
  GameWindowOptions options_;
  bool fallbackFont_;
  FallingWordsGame game_;
  QString top20Folder_;
  ViewerHandover handover_;

  ErrorSound* sound_;
  TFormTop20* list_ = nullptr;
  TFormHelp* help_ = nullptr;
  TAboutBox* about_ = nullptr;

  QTimer fallTimer_;
  QTimer missTimer_;
  QTimer clockTimer_;
  QTimer timeOfDayTimer_;
  QTimer startTimer_;

  bool helpAllowed_ = true;
  bool showListAtStart_ = true;
  bool gameBegun_ = false;
  bool hintsDecided_ = false;
  bool hintsShown_ = true;
  bool resultShown_ = false;
  int errorLabelNarrowWidth_ = 0;
  std::optional<int> endedWith_;
  QList<QPair<QWidget*, QString>> hints_;
};

}  // namespace fd::game
