/*
 * Runs the main game window: it builds a fixed-size area of labels, word plates, error boxes and a
 * typing box, and keeps them in step with the FallingWordsGame rules object. Five QTimers drive
 * it. startTimer_ shows the class list and decides the hints. When the list is first closed,
 * beginGame starts the fall, miss-check, game-clock and time-of-day timers, and each of these
 * calls into the rules and then redraws through showGame. Keys typed in the typing box are caught
 * by eventFilter and submitted; the rules report back through the GameObserver callbacks, where
 * gameEnded stops the game timers and queues showResult. Every way of ending passes through
 * closeEvent, which emits programEnded with the first exit code recorded.
 */
#include "game/GameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"
#include "common/widgets/DotMatrixLabel.h"
#include "common/widgets/GradientBackground.h"
#include "game/ErrorSound.h"
#include "game/GameTexts.h"
#include "game/GameWidgets.h"
#include "game/TAboutBox.h"
#include "game/TFormHelp.h"
#include "game/TFormTop20.h"

namespace fd::game {
namespace {

// Where the error label stands: four characters wide at first, six from the second error.
constexpr int kErrorLabelY = 478;
// The label's left edge is 354 while its text is shorter than kErrorLabelWideFrom characters, and
// 330 once it reaches that length; showGame picks between the two.
constexpr int kErrorLabelNarrowX = 354;
constexpr int kErrorLabelWideX = 330;
constexpr int kErrorLabelWideFrom = 6;  // characters

// Size of each falling word plate; the typing box uses the same 89 by 27.
constexpr int kSlotWidth = 89;
constexpr int kSlotHeight = 27;

const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kLabelColour(255, 255, 255);
const QColor kValueColour(255, 226, 110);

struct PlateColours {
  QColor face;
  QColor text;
};
// Normal, and any value not listed, falls through to the light face with dark blue text, the same
// pair WordPlate starts with.
PlateColours slotColours(SlotColour colour) {
  switch (colour) {
    case SlotColour::Yellow:
      return {QColor(255, 213, 79), QColor(50, 35, 0)};
    case SlotColour::Red:
      return {QColor(229, 57, 53), QColor(255, 255, 255)};
    case SlotColour::Normal:
      break;
  }
  return {QColor(244, 244, 244), QColor(16, 32, 96)};
}

// Creates a child label at an absolute geometry; its text colour is set through the palette's
// WindowText role.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  const QColor& colour, const QRect& geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
  label->setGeometry(geometry);
  label->setAlignment(alignment);
  return label;
}

// Like makeLabel, but for a push button; TabFocus keeps it reachable with the Tab key, which the
// tab order set at the end of buildControls relies on.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QFont& font, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(font);
  button->setGeometry(geometry);
  // A click must not take the focus from the typing box.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

// Members are initialised in their declaration order in the header, which matches this list:
// game_, top20Folder_ and handover_ read programFolder_, prompter_, start_ and options_, so those
// must stay declared before them.
GameWindow::GameWindow(StartData start, QString programFolder, Prompter& prompter,
                       GameWindowOptions options)
    : start_(std::move(start)),
      programFolder_(std::move(programFolder)),
      prompter_(prompter),
      options_(std::move(options)),
      fallbackFont_(fallbackFontNeeded()),
      game_(WordTable::load(programFolder_, prompter_)),
      top20Folder_(classTop20Folder(start_, programFolder_, prompter_)),
      handover_(programFolder_, start_.pupilName, start_.captionText, prompter_,
                options_.launcher ? options_.launcher : detachedLauncher()),
      sound_(new ErrorSound(this)) {
  // The default must be in place before timeOfDayTick below calls it, since calling an empty
  // std::function throws std::bad_function_call.
  if (!options_.timeOfDay) {
    options_.timeOfDay = [] { return QTime::currentTime(); };
  }
  setObjectName(QStringLiteral("GameWindow"));
  setWindowTitle(start_.captionText);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  // The rules call back into this window for sounds, the end of the game and Escape; the
  // destructor clears the observer again so no callback reaches a window being destroyed.
  game_.setObserver(this);
  game_.setSound(start_.soundOn, start_.soundKind);

  buildMenu();
  buildControls();
  // After buildControls has fixed the central widget's size, this makes the window take exactly
  // that size plus the menu bar, and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  showSoundButtons();
  // Draws the rules' initial state so the plates and labels match it before any timer runs;
  // timeOfDayTick fills the clock label at once rather than a second later.
  showGame();
  timeOfDayTick();

  const QString listPath = top20Folder_ + kGameListName.toString();
  list_ = new TFormTop20(listPath, start_.className, fallbackFont_, this);
  help_ = new TFormHelp(fallbackFont_, this);
  // Reads LbVersion, so it must follow buildControls.
  about_ = new TAboutBox(LbVersion->text(), fallbackFont_, this);
  // finished fires on every closing of the class list, including later ones from the menu and at
  // the result; listClosed begins the game only on the first.
  connect(list_, &QDialog::finished, this, &GameWindow::listClosed);
  connect(list_, &TFormTop20::internetRequested, this,
          [this] { handover_.startWithScore(game_.score()); });
  // showModal switches help off while a dialog is open; closing the help or about box switches it
  // back on.
  for (QDialog* dialog : {static_cast<QDialog*>(help_), static_cast<QDialog*>(about_)}) {
    connect(dialog, &QDialog::finished, this, [this] { helpAllowed_ = true; });
  }

  // The fall is what the eye follows: it keeps an even pace.
  fallTimer_.setTimerType(Qt::PreciseTimer);
  fallTimer_.setInterval(FallingWordsGame::kFallIntervalMs);
  missTimer_.setInterval(FallingWordsGame::kMissCheckIntervalMs);
  clockTimer_.setInterval(FallingWordsGame::kClockIntervalMs);
  timeOfDayTimer_.setInterval(1000);
  startTimer_.setInterval(1000);
  connect(&fallTimer_, &QTimer::timeout, this, &GameWindow::fallTick);
  connect(&missTimer_, &QTimer::timeout, this, &GameWindow::missCheck);
  connect(&clockTimer_, &QTimer::timeout, this, &GameWindow::clockTick);
  connect(&timeOfDayTimer_, &QTimer::timeout, this, &GameWindow::timeOfDayTick);
  connect(&startTimer_, &QTimer::timeout, this, &GameWindow::startTick);
  // With runTimers false nothing ticks by itself: the caller invokes startTick, fallTick and the
  // others directly, and beginGame also leaves the game timers stopped.
  if (options_.runTimers) {
    startTimer_.start();
  }
  // Focus goes to the typing box so keys reach the event filter from the start.
  EditTekst->setFocus();
}

GameWindow::~GameWindow() {
  game_.setObserver(nullptr);
}

// The menu actions lead to the same slots as the buttons and the picture; the loop at the end
// makes the action tooltips visible in all three menus, since QMenu hides them by default.
void GameWindow::buildMenu() {
  QMenu* fil = menuBar()->addMenu(QStringLiteral("&Fil"));
  Luk1 = fil->addAction(QStringLiteral("&Luk"), this, &GameWindow::BitBtnLukClick);
  Luk1->setObjectName(QStringLiteral("Luk1"));
  Luk1->setToolTip(QStringLiteral("Luk Bogstavregn"));

  QMenu* top20 = menuBar()->addMenu(QStringLiteral("&Top20"));
  KlassensTop201 =
      top20->addAction(QStringLiteral("&Klassens Top20"), this, &GameWindow::KlassensTop201Click);
  KlassensTop201->setObjectName(QStringLiteral("KlassensTop201"));
  KlassensTop201->setToolTip(QStringLiteral("Se klassens Top20-liste"));
  InternettetsTop201 = top20->addAction(QStringLiteral("&Internettets Top20"), this,
                                        &GameWindow::InternettetsTop201Click);
  InternettetsTop201->setObjectName(QStringLiteral("InternettetsTop201"));
  InternettetsTop201->setToolTip(QStringLiteral("Se Internettets Top20-liste"));

  QMenu* hjaelp = menuBar()->addMenu(QStringLiteral("&Hjælp"));
  Regler1 = hjaelp->addAction(QStringLiteral("&Regler"), this, &GameWindow::Regler1Click);
  Regler1->setObjectName(QStringLiteral("Regler1"));
  Regler1->setToolTip(QStringLiteral("Læs spillets regler"));
  Om1 = hjaelp->addAction(QStringLiteral("&Om"), this, &GameWindow::Om1Click);
  Om1->setObjectName(QStringLiteral("Om1"));
  for (QMenu* menu : {fil, top20, hjaelp}) {
    menu->setToolTipsVisible(true);
  }
}

// Places every control at absolute pixel positions on the gradient background, which is the
// central widget with a fixed kClientWidth by kClientHeight size. Widgets that carry a hint are
// registered through addHint so their hints can later be switched off together.
void GameWindow::buildControls() {
  zNWBlendPaint1 = new fd::GradientBackground(this);
  zNWBlendPaint1->setObjectName(QStringLiteral("zNWBlendPaint1"));
  zNWBlendPaint1->setStartColour(kTeal);
  zNWBlendPaint1->setEndColour(kNavy);
  zNWBlendPaint1->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(zNWBlendPaint1);
  QWidget* area = zNWBlendPaint1;
  addHint(area, QStringLiteral("Skriv i det hvide felt"));

  // The left side: the game's name, the product and the picture.
  zAngleLabel1 = new AngleLabel(QStringLiteral("Bogstavregn"), area);
  zAngleLabel1->setObjectName(QStringLiteral("zAngleLabel1"));
  QFont title(QStringLiteral("Arial"));
  title.setPixelSize(48);
  title.setBold(true);
  zAngleLabel1->setTextFont(title);
  zAngleLabel1->setTextColour(QColor(255, 214, 79));
  zAngleLabel1->setShadow(true);
  zAngleLabel1->setRaised(true);
  zAngleLabel1->setGeometry(14, 14, 66, 330);
  addHint(zAngleLabel1, QStringLiteral("Spillets navn er Bogstavregn"));

  zAngleLabel2 = new AngleLabel(QStringLiteral("Fingerdans"), area);
  zAngleLabel2->setObjectName(QStringLiteral("zAngleLabel2"));
  zAngleLabel2->setTextFont(designFont(fallbackFont_, 37, true));
  zAngleLabel2->setTextColour(QColor(200, 236, 240));
  zAngleLabel2->setGeometry(86, 14, 52, 330);
  addHint(zAngleLabel2, QStringLiteral("Dette program er en del af Fingerdans"));

  Image1 = new PictureLabel(area);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAccessibleName(QStringLiteral("Læs mere om spillet i hjælpefunktionen i Fingerdans"));
  Image1->setGeometry(20, 356, 120, 105);
  connect(Image1, &PictureLabel::clicked, this, &GameWindow::Image1Click);
  addHint(Image1, QStringLiteral("Læs mere om spillet i hjælpefunktionen i Fingerdans"));

  // The right side: points, clocks, fall speed.
  const QFont caption = designFont(fallbackFont_, 13, true);
  const QFont value = designFont(fallbackFont_, 30, true);
  LbPointNavn = makeLabel(area, "LbPointNavn", QStringLiteral("Points"), caption, kLabelColour,
                          QRect(630, 14, 120, 20));
  LbPoints = makeLabel(area, "LbPoints", QStringLiteral("0"), value, kValueColour,
                       QRect(630, 34, 120, 38), Qt::AlignRight | Qt::AlignVCenter);
  PrBarPoints = new QProgressBar(area);
  PrBarPoints->setObjectName(QStringLiteral("PrBarPoints"));
  PrBarPoints->setAccessibleName(QStringLiteral("Dine points"));
  PrBarPoints->setOrientation(Qt::Vertical);
  // The bar's scale is 0 to 1000 points; showGame clamps the score into it.
  PrBarPoints->setRange(0, 1000);
  PrBarPoints->setValue(0);
  PrBarPoints->setTextVisible(false);
  PrBarPoints->setGeometry(764, 14, 22, 320);
  addHint(PrBarPoints, QStringLiteral("Dine points"));

  LbUrSkilt = makeLabel(area, "LbUrSkilt", QStringLiteral("Klokken:"), caption, kLabelColour,
                        QRect(630, 96, 126, 20));
  LbUr = makeLabel(area, "LbUr", QString(), designFont(fallbackFont_, 22, true), kLabelColour,
                   QRect(630, 116, 126, 30));
  LbUr->setToolTip(QStringLiteral("Klokken er nu..."));
  LbTidTilbage = makeLabel(area, "LbTidTilbage", QStringLiteral("Tid tilbage:"), caption,
                           kLabelColour, QRect(630, 170, 126, 20));
  LbTid = makeLabel(area, "LbTid", QStringLiteral("5:00"), value, kValueColour,
                    QRect(630, 190, 126, 38));
  LbHastNavn = makeLabel(area, "LbHastNavn", QStringLiteral("Faldehastighed:"), caption,
                         kLabelColour, QRect(630, 252, 126, 20));
  LbHast =
      makeLabel(area, "LbHast", QStringLiteral("1"), value, kValueColour, QRect(630, 272, 126, 38));
  LbHast->setToolTip(QStringLiteral("Faldehastighed fra 1 til 5"));
  LbVersion =
      makeLabel(area, "LbVersion", QString::fromLatin1(kGameVersion), designFont(fallbackFont_, 11),
                QColor(190, 210, 240), QRect(664, 512, 124, 18));
  addHint(LbVersion, QStringLiteral("Programmets version"));

  // The playing field.
  for (int i = 0; i < FallingWordsGame::kSlotCount; ++i) {
    // Plates start hidden at the top of their column; showGame gives each one its word, colour,
    // height and visibility from the matching slot of the rules.
    auto* plate = new WordPlate(area);
    plate->setObjectName(QStringLiteral("Bt%1").arg(i + 1));
    plate->resize(kSlotWidth, kSlotHeight);
    plate->move(FallingWordsGame::kSlotX[i], 0);
    plate->hide();
    wordSlots[i] = plate;
    // An empty hint leaves the falling words without a tooltip, but they are still kept in the
    // hint list.
    addHint(plate, QString());
  }
  EditTekst = new QLineEdit(area);
  EditTekst->setObjectName(QStringLiteral("EditTekst"));
  EditTekst->setAccessibleName(QStringLiteral("Skriv ordene her"));
  QFont typing(QStringLiteral("Arial"));
  typing.setPixelSize(16);
  typing.setBold(true);
  EditTekst->setFont(typing);
  // The typing box cannot hold more characters than the longest word the word table allows.
  EditTekst->setMaxLength(WordTable::kMaxWordLength);
  EditTekst->setAlignment(Qt::AlignCenter);
  EditTekst->setGeometry(352, 398, 89, 27);
  // Sends the typing box's key presses through GameWindow::eventFilter first, which takes Return,
  // Enter, Space and Escape away from it.
  EditTekst->installEventFilter(this);
  addHint(EditTekst, QStringLiteral("Skriv ordene her"));

  // One x position per error box; the loop indexes this array with k up to kMaxErrors, so the
  // array needs at least kMaxErrors entries.
  constexpr int kErrorBoxX[] = {168, 264, 360, 456, 552};
  for (int k = 0; k < FallingWordsGame::kMaxErrors; ++k) {
    auto* box = new WordPlate(area);
    box->setObjectName(QStringLiteral("BtFejl%1").arg(k + 1));
    box->setTextFamily(designFont(fallbackFont_, 13).family());
    box->setTextPixelSize(13);
    box->setFaceColour(QColor(255, 205, 210), QColor(150, 20, 20));
    box->setGeometry(kErrorBoxX[k], 440, 75, 25);
    box->hide();
    errorBoxes[k] = box;
    addHint(box, QStringLiteral("Fejl nr. %1").arg(k + 1));
  }

  // One label, six characters wide; until the second error only four of them are shown.
  errorLabelNarrowWidth_ = fd::DotMatrixLabel(4).sizeHint().width();
  LbFejlSkilt = new fd::DotMatrixLabel(kErrorLabelWideFrom, area);
  LbFejlSkilt->setObjectName(QStringLiteral("LbFejlSkilt"));
  LbFejlSkilt->setDotColour(QColor(255, 90, 70));
  LbFejlSkilt->setText(QStringLiteral("Fejl "));
  LbFejlSkilt->hide();
  addHint(LbFejlSkilt, QStringLiteral("Spillet er slut, da du har 5 fejl..."));

  LbTidenGaaet = new fd::DotMatrixLabel(10, area);
  LbTidenGaaet->setObjectName(QStringLiteral("LbTidenGaaet"));
  LbTidenGaaet->setText(QStringLiteral("Tiden gået"));
  // Centred on x 406: a label 200 pixels wide starts at x 306.
  LbTidenGaaet->move(406 - LbTidenGaaet->width() / 2, kErrorLabelY);
  LbTidenGaaet->hide();
  LbTidenGaaet->setToolTip(QStringLiteral("Spillet er slut, da der er gået 5 minutter"));

  // In the right column under the fall speed, where the messages and the list at the end of the
  // game leave it in view.
  LbHastEvaluer = makeLabel(area, "LbHastEvaluer", QString(), designFont(fallbackFont_, 16, true),
                            kValueColour, QRect(626, 346, 164, 104), Qt::AlignCenter);
  LbHastEvaluer->setWordWrap(true);
  LbHastEvaluer->setAutoFillBackground(true);
  QPalette evaluation = LbHastEvaluer->palette();
  evaluation.setColor(QPalette::Window, QColor(0, 0, 70));
  LbHastEvaluer->setPalette(evaluation);
  LbHastEvaluer->setFrameStyle(QFrame::Box | QFrame::Plain);
  LbHastEvaluer->setLineWidth(2);
  // Stays hidden until showGame sees the game over and fills it with the speed text.
  LbHastEvaluer->hide();

  // Stays hidden; showGame keeps its text equal to the rules' diagnostic text, so the text can be
  // read from the label without being shown.
  Label2 = new QLabel(area);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->hide();

  const QFont buttons = designFont(fallbackFont_, 13);
  // BtLyd and BtNoLyd share one rectangle; showSoundButtons shows only the one that changes the
  // current setting.
  BtLyd =
      makeButton(area, "BtLyd", QStringLiteral("Tænd for lyden"), buttons, QRect(24, 480, 118, 30));
  BtNoLyd = makeButton(area, "BtNoLyd", QStringLiteral("Slå lyden fra"), buttons,
                       QRect(24, 480, 118, 30));
  connect(BtLyd, &QPushButton::clicked, this, &GameWindow::BtLydClick);
  connect(BtNoLyd, &QPushButton::clicked, this, &GameWindow::BtNoLydClick);

  BitBtnLuk = makeButton(area, "BitBtnLuk", QStringLiteral("&Luk"), designFont(fallbackFont_, 14),
                         QRect(676, 466, 100, 32));
  connect(BitBtnLuk, &QPushButton::clicked, this, &GameWindow::BitBtnLukClick);
  addHint(BitBtnLuk, QStringLiteral("Tast her for afslutte"));

  // Tab moves from the typing box through the sound buttons to the close button; the hidden sound
  // button is skipped.
  setTabOrder(EditTekst, BtLyd);
  setTabOrder(BtLyd, BtNoLyd);
  setTabOrder(BtNoLyd, BitBtnLuk);
}

// The tooltip is shown at once, and the pair is kept in hints_ so setHintsShown can blank and
// restore it. The hint also becomes the accessible name, but only where none was set and the hint
// is not empty.
void GameWindow::addHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  if (widget->accessibleName().isEmpty() && !hint.isEmpty()) {
    widget->setAccessibleName(hint);
  }
  hints_.append({widget, hint});
}

// Only tooltips registered through addHint are affected; LbUr, LbHast and LbTidenGaaet set theirs
// directly and keep them.
void GameWindow::setHintsShown(bool shown) {
  hintsShown_ = shown;
  for (const auto& [widget, hint] : std::as_const(hints_)) {
    widget->setToolTip(shown ? hint : QString());
  }
}

// Copies the rules' whole state onto the widgets and runs right after each change to the rules.
// Text and position are set only when they differ, which spares repaints on the frequent ticks.
void GameWindow::showGame() {
  for (int i = 0; i < FallingWordsGame::kSlotCount; ++i) {
    const WordSlot& s = game_.slot(i);
    WordPlate* plate = wordSlots[i];
    if (plate->text() != s.word) {
      plate->setText(s.word);
    }
    const PlateColours colours = slotColours(s.colour);
    plate->setFaceColour(colours.face, colours.text);
    if (plate->y() != s.top) {
      plate->move(FallingWordsGame::kSlotX[i], s.top);
    }
    plate->setVisible(s.shown);
  }
  const QString points = QString::number(game_.score());
  if (LbPoints->text() != points) {
    LbPoints->setText(points);
    // A score of 1250 fills the bar at 1000, and a negative score leaves it empty.
    PrBarPoints->setValue(qBound(0, game_.score(), PrBarPoints->maximum()));
  }

  const QStringList& wrong = game_.errorWords();
  // Boxes are only ever shown here, never hidden: the first min(errorWords size, kMaxErrors) boxes
  // get a word each.
  for (int k = 0; k < wrong.size() && k < FallingWordsGame::kMaxErrors; ++k) {
    errorBoxes[k]->setText(wrong.at(k));
    errorBoxes[k]->show();
  }
  const QString errorText = game_.errorLabelText();
  if (LbFejlSkilt->text() != errorText) {
    LbFejlSkilt->setText(errorText);
  }
  // With a five-character text the label takes errorLabelNarrowWidth_ at x 354; with six or more
  // it takes its own size hint at x 330.
  const bool wide = errorText.size() >= kErrorLabelWideFrom;
  const int width = wide ? LbFejlSkilt->sizeHint().width() : errorLabelNarrowWidth_;
  if (LbFejlSkilt->width() != width) {
    LbFejlSkilt->setFixedWidth(width);
  }
  LbFejlSkilt->move(wide ? kErrorLabelWideX : kErrorLabelNarrowX, kErrorLabelY);
  LbFejlSkilt->setVisible(game_.errorLabelShown());
  LbTidenGaaet->setVisible(game_.timeUpShown());
  if (Label2->text() != game_.diagnosticText()) {
    Label2->setText(game_.diagnosticText());
  }
  // The evaluation label is shown once the game is over and is not hidden again.
  if (game_.gameOver()) {
    LbHastEvaluer->setText(game_.speedText());
    LbHastEvaluer->show();
  }
}

void GameWindow::showSoundButtons() {
  BtLyd->setVisible(!game_.soundOn());
  BtNoLyd->setVisible(game_.soundOn());
}

void GameWindow::fallTick() {
  game_.fallTick();
  showGame();
}

void GameWindow::clockTick() {
  game_.clockTick();
  // The clock labels change with the game clock only: "5:00" stands until its first tick.
  LbTid->setText(game_.remainingTimeText());
  LbHast->setText(QString::number(game_.fallStep()));
  showGame();
}

void GameWindow::missCheck() {
  game_.missCheck();
  showGame();
}

// The time comes from options_.timeOfDay, so a caller can supply a fixed time; it is shown as
// 24-hour hours, minutes and seconds, for example 14:05:09.
void GameWindow::timeOfDayTick() {
  LbUr->setText(options_.timeOfDay().toString(QStringLiteral("HH:mm:ss")));
}

// Runs once a second from construction. While showListAtStart_ holds, the class list is shown if
// it is not visible. The hints are decided once: on if the game has ended, off as soon as the
// score passes five, so a score of 6 switches them off. The timer stops once the hints are decided
// and the list has been closed once.
void GameWindow::startTick() {
  if (showListAtStart_ && !list_->isVisible()) {
    helpAllowed_ = false;
    list_->show();
  }
  if (!hintsDecided_) {
    if (game_.gameOver()) {
      setHintsShown(true);
      hintsDecided_ = true;
    } else if (game_.score() > 5) {
      setHintsShown(false);
      hintsDecided_ = true;
    }
  }
  if (hintsDecided_ && !showListAtStart_) {
    startTimer_.stop();
  }
}

// Runs only once, and not after the game has ended; the time-of-day clock also starts only here,
// so LbUr keeps the constructor's reading until then.
void GameWindow::beginGame() {
  if (gameBegun_ || game_.gameOver()) {
    return;
  }
  gameBegun_ = true;
  if (options_.runTimers) {
    fallTimer_.start();
    missTimer_.start();
    clockTimer_.start();
    timeOfDayTimer_.start();
  }
  // Brings the window forward after the modal list has closed, so the typing box gets the
  // keyboard.
  activateWindow();
  EditTekst->setFocus();
}

// Also runs when the list closes later; only the first closing begins the game.
void GameWindow::listClosed() {
  helpAllowed_ = true;
  if (showListAtStart_) {
    showListAtStart_ = false;
    beginGame();
  }
}

// Returning true consumes the key, so the typing box never inserts a space or sees Return, and a
// Space ends a word just as Return does. Every other key, and every event of other objects, goes
// to the base class.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EditTekst && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Escape:
        game_.escape();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        game_.submit(EditTekst->text());
        // The box is cleared whatever the rules made of the word, and showGame shows the outcome
        // at once rather than at the next tick.
        EditTekst->clear();
        showGame();
        return true;
      default:
        break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void GameWindow::playErrorSound(SoundKind kind) {
  sound_->play(kind);
}

// Stops only the three game timers; the time-of-day clock and startTimer_ run on until closeEvent.
void GameWindow::gameEnded(GameEnd) {
  fallTimer_.stop();
  missTimer_.stop();
  clockTimer_.stop();
  // The end runs after the rule that caused it has finished, not inside it.
  QMetaObject::invokeMethod(this, &GameWindow::showResult, Qt::QueuedConnection);
}

// closeEvent records exit code 0 when no other code was set first.
void GameWindow::escapePressed() {
  close();
}

// resultShown_ keeps a second queued call from entering the result twice, and endedWith_ skips the
// result when the program is already ending. If enterGameResult throws ProgramEnd, guarded ends
// with that code, and neither the list nor finish(0) runs.
void GameWindow::showResult() {
  if (resultShown_ || endedWith_) {
    return;
  }
  resultShown_ = true;
  showGame();
  guarded([this] {
    const ResultMessage result =
        enterGameResult(top20Folder_, start_.pupilName, game_.score(), prompter_);
    if (result.offerInternet) {
      list_->offerInternet();
    }
    // Blocks here until the list closes; its finished signal also reaches listClosed.
    showModal(list_);
    finish(0);
  });
}

// helpAllowed_ is set back to true by the finished connections made in the constructor, so the
// picture cannot open the rules while one of these dialogs is up.
void GameWindow::showModal(QDialog* dialog) {
  helpAllowed_ = false;
  // A window shown without blocking becomes modal only when it is shown anew.
  dialog->hide();
  dialog->exec();
}

void GameWindow::BitBtnLukClick() {
  close();
}

void GameWindow::BtLydClick() {
  game_.setSoundOn(true);
  showSoundButtons();
  EditTekst->setFocus();
}

void GameWindow::BtNoLydClick() {
  game_.setSoundOn(false);
  showSoundButtons();
  EditTekst->setFocus();
}

// The picture opens the rules only while no dialog opened through showModal or startTick is up.
void GameWindow::Image1Click() {
  if (helpAllowed_) {
    Regler1Click();
  }
}

void GameWindow::KlassensTop201Click() {
  showModal(list_);
}

// Hands the list file's path to the viewer, whereas the list dialog's own request hands over the
// current score.
void GameWindow::InternettetsTop201Click() {
  handover_.startFromList(top20Folder_ + kGameListName.toString());
}

void GameWindow::Regler1Click() {
  showModal(help_);
}

void GameWindow::Om1Click() {
  showModal(about_);
}

// Only ProgramEnd is caught; any other exception passes on to the caller.
void GameWindow::guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProgramEnd& ending) {
    finish(ending.exitCode);
  }
}

// The first code recorded wins: finish(2) followed by a later finish(0) or close still ends with
// 2.
void GameWindow::finish(int exitCode) {
  if (!endedWith_) {
    endedWith_ = exitCode;
  }
  close();
}

// Every way out ends here: the close button, the menu, Escape, the window's close box and finish.
// All five timers stop and the three dialogs are hidden before programEnded carries the recorded
// code, or 0 when none was recorded.
void GameWindow::closeEvent(QCloseEvent* event) {
  if (!endedWith_) {
    endedWith_ = 0;
  }
  for (QTimer* timer : {&fallTimer_, &missTimer_, &clockTimer_, &timeOfDayTimer_, &startTimer_}) {
    timer->stop();
  }
  for (QDialog* dialog : {static_cast<QDialog*>(list_), static_cast<QDialog*>(help_),
                          static_cast<QDialog*>(about_)}) {
    dialog->hide();
  }
  event->accept();
  Q_EMIT programEnded(*endedWith_);
}

}  // namespace fd::game
