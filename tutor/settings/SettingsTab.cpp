/*
 * Builds the settings page and keeps it in step with the rules object logic_. Every pupil action
 * on a control is passed to act(), which copies the controls, the threshold set and the one-field
 * flag before the change. Afterwards it redraws the widgets with showControls() and emits one
 * signal for each part that differs. showControls() writes values back with signals blocked, so a
 * redraw never re-enters act(). The constructor has to build the widgets before showControls()
 * runs and before the focus watch is connected, and the destructor drops that connection first.
 */
#include "tutor/settings/SettingsTab.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/platform/DisplayMode.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/Thresholds.h"
#include "common/widgets/ColourCombo.h"
#include "common/widgets/GradientBackground.h"
#include "tutor/settings/TFormOploesning.h"
#include "tutor/settings/TestSound.h"

namespace fd {
namespace {

// Base colours of the spin boxes: the first of each pair sets the limit for showing green, the
// second the limit for yellow.
const QColor kGreenField(0x8C, 0xE0, 0x7A);
const QColor kYellowField(0xFF, 0xEB, 0x5A);

// Maps a choice to the radio id in the order the sound group is built (Normal, Windows, Ingen
// lyd); None, and any value the switch does not name, give 2.
int soundIndex(SoundChoice s) {
  switch (s) {
    case SoundChoice::Normal:
      return 0;
    case SoundChoice::Windows:
      return 1;
    case SoundChoice::None:
      break;
  }
  return 2;
}

// Inverse of soundIndex(): any index other than 0 or 1 gives None, so id 2 ("Ingen lyd") maps to
// None.
SoundChoice soundAt(int index) {
  return index == 0 ? SoundChoice::Normal : index == 1 ? SoundChoice::Windows : SoundChoice::None;
}

// A loudspeaker with two sound waves, drawn so that no picture file is needed.
QIcon speakerIcon(int size) {
  // All coordinates are on a 32-unit grid scaled by s. For size 48, s is 1.5, so the cone's x
  // range of 4..17 becomes 6..25.5 pixels.
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size / 32.0;
  QPainterPath body;
  body.moveTo(4 * s, 12 * s);
  body.lineTo(10 * s, 12 * s);
  body.lineTo(17 * s, 5 * s);
  body.lineTo(17 * s, 27 * s);
  body.lineTo(10 * s, 20 * s);
  body.lineTo(4 * s, 20 * s);
  body.closeSubpath();
  p.setPen(QPen(QColor(0x20, 0x20, 0x40), 1.5 * s));
  p.setBrush(QColor(0x3A, 0x6E, 0xD8));
  p.drawPath(body);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x3A, 0x6E, 0xD8), 2.2 * s, Qt::SolidLine, Qt::RoundCap));
  // Arc angles are in sixteenths of a degree: each wave starts 50° below the horizontal and sweeps
  // 100°, so both open to the right of the cone; the second arc is larger and sits further out.
  p.drawArc(QRectF(13 * s, 9 * s, 10 * s, 14 * s), -50 * 16, 100 * 16);
  p.drawArc(QRectF(13 * s, 4 * s, 16 * s, 24 * s), -50 * 16, 100 * 16);
  return QIcon(pixmap);
}

}  // namespace

// build() must come first, because showControls() dereferences every control and the focus lambda
// uses RgForeslaaVaerdi; showControls() then fills the widgets from logic_'s initial state.
SettingsTab::SettingsTab(Prompter& prompter, const DisplayModeSwitch& display, QWidget* parent)
    : QWidget(parent), prompter_(prompter), display_(display), testSound_(new TestSound(this)) {
  setObjectName(QStringLiteral("TabSheet4"));
  setToolTip(QStringLiteral("Hvordan skal programmet starte?"));
  setAccessibleName(QStringLiteral("Indstillinger"));
  setProperty("helpTopic", kHelpTopic);
  build();
  FormOploesning = new TFormOploesning(prompter_, this);
  showControls();

  focusWatch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a move from inside the suggestion box to a widget outside it, or to no widget,
        // counts. Moves between its own radio buttons, and focus arriving from elsewhere, do
        // nothing.
        if (old != nullptr && RgForeslaaVaerdi->isAncestorOf(old) &&
            (now == nullptr || !RgForeslaaVaerdi->isAncestorOf(now))) {
          RgForeslaaVaerdiExit();
        }
      });
}

// The children go before the connection would: focus moving away from a dying child must not
// reach a group box that is already gone.
SettingsTab::~SettingsTab() {
  disconnect(focusWatch_);
}

QSpinBox* SettingsTab::makeSpin(Spin spin, const QString& name, const QString& hint,
                                const QColor& colour) {
  // Range and starting value come from the rules, so the widget never allows a number the rules do
  // not define for this spin.
  const SpinRange range = spinRange(spin);
  auto* box = new QSpinBox(this);
  box->setObjectName(name);
  box->setRange(range.minimum, range.maximum);
  box->setValue(range.start);
  // A typed number counts when it is complete (Enter or leaving the field), so that typing 150
  // is not judged at the 1 and the 15 on the way.
  box->setKeyboardTracking(false);
  box->setToolTip(hint);
  box->setAccessibleName(hint);
  box->setMinimumWidth(90);
  box->setAlignment(Qt::AlignRight);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
  // spins_ is indexed by the enum value. showControls() pairs spins_[i] with c.spins[i] for i
  // 0..3, so the enum order and that array must agree, and all four boxes must exist before the
  // first redraw.
  spins_[std::size_t(spin)] = box;
  // act() redraws every control afterwards, so whatever value the rules keep after changeSpin() is
  // what the box ends up showing.
  connect(box, &QSpinBox::valueChanged, this,
          [this, spin](int value) { act([&] { logic_.changeSpin(spin, value); }); });
  return box;
}

QButtonGroup* SettingsTab::makeRadioGroup(QGroupBox* box, QBoxLayout* layout,
                                          const QStringList& items) {
  // The group is owned by the box, and each button's id is its item index. That index is what
  // soundAt(), the id == 0 tests and chooseSuggestion() receive.
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items.at(i), box);
    button->setObjectName(box->objectName() + QStringLiteral("_%1").arg(i));
    group->addButton(button, i);
    layout->addWidget(button);
  }
  // Only horizontal rows get a trailing stretch, which packs the buttons to the left; vertical
  // lists keep their natural spacing.
  if (qobject_cast<QHBoxLayout*>(layout) != nullptr) {
    layout->addStretch(1);
  }
  return group;
}

void SettingsTab::build() {
  // Large enough for young readers, whatever the page control uses.
  QFont readable = font();
  // Takes the larger of 11 points and 1.2 times the inherited size: 9 pt becomes 10.8, so 11 is
  // used, and 10 pt becomes 12. A font sized in pixels reports -1 here and also ends at 11.
  readable.setPointSizeF(std::max(11.0, readable.pointSizeF() * 1.2));
  setFont(readable);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(16, 14, 16, 14);
  page->setSpacing(12);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(14);
  page->addLayout(columns, 1);

  // " Startindstillinger "
  GroupBox1 = new QGroupBox(QStringLiteral(" Startindstillinger "), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* start = new QVBoxLayout(GroupBox1);
  start->setSpacing(10);
  ChBoxTastatur = new QCheckBox(QStringLiteral("Vis &tastatur"), GroupBox1);
  ChBoxTastatur->setObjectName(QStringLiteral("ChBoxTastatur"));
  ChBoxTastatur->setToolTip(QStringLiteral("Skal tastaturet vises, når programmet starter?"));
  ChBoxAktiverTast = new QCheckBox(QStringLiteral("&Aktiver tast"), GroupBox1);
  ChBoxAktiverTast->setObjectName(QStringLiteral("ChBoxAktiverTast"));
  ChBoxAktiverTast->setToolTip(QStringLiteral("Skal tasterne blinke, når de aktiveres?"));
  start->addWidget(ChBoxTastatur);
  start->addWidget(ChBoxAktiverTast);

  RadioGroupLyd = new QGroupBox(QStringLiteral(" Lyd "), GroupBox1);
  RadioGroupLyd->setObjectName(QStringLiteral("RadioGroupLyd"));
  auto* soundRow = new QHBoxLayout(RadioGroupLyd);
  auto* soundItems = new QVBoxLayout;
  soundRow->addLayout(soundItems, 1);
  soundGroup_ = makeRadioGroup(
      RadioGroupLyd, soundItems,
      {QStringLiteral("&Normal"), QStringLiteral("&Windows"), QStringLiteral("&Ingen lyd")});
  Image3 = new QToolButton(RadioGroupLyd);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setToolTip(QStringLiteral("Test lyden"));
  Image3->setAccessibleName(QStringLiteral("Test lyden"));
  Image3->setIcon(speakerIcon(48));
  Image3->setIconSize(QSize(48, 48));
  Image3->setAutoRaise(true);
  Image3->setCursor(Qt::PointingHandCursor);
  soundRow->addWidget(Image3, 0, Qt::AlignVCenter);
  start->addWidget(RadioGroupLyd);

  RgVideo = new QGroupBox(QStringLiteral("Start i 1024 x 768 "), GroupBox1);
  RgVideo->setObjectName(QStringLiteral("RgVideo"));
  videoGroup_ = makeRadioGroup(RgVideo, new QHBoxLayout(RgVideo),
                               {QStringLiteral("Ja"), QStringLiteral("Nej")});
  start->addWidget(RgVideo);

  RgOneLine = new QGroupBox(QStringLiteral("Læse / Skrivefelt"), GroupBox1);
  RgOneLine->setObjectName(QStringLiteral("RgOneLine"));
  oneLineGroup_ = makeRadioGroup(RgOneLine, new QHBoxLayout(RgOneLine),
                                 {QStringLiteral("1 stk."), QStringLiteral("2 stk.")});
  start->addWidget(RgOneLine);
  start->addStretch(1);
  // The stretch factors 10, 9 and 10 split spare width across the three columns as 10/29, 9/29 and
  // 10/29.
  columns->addWidget(GroupBox1, 10);

  // " Baggrundsfarve "
  GbBaggrundsFarve = new QGroupBox(QStringLiteral(" Baggrundsfarve "), this);
  GbBaggrundsFarve->setObjectName(QStringLiteral("GbBaggrundsFarve"));
  auto* colours = new QVBoxLayout(GbBaggrundsFarve);
  colours->setSpacing(8);
  auto addCombo = [&](const QString& caption, const QString& name) {
    auto* label = new QLabel(caption, GbBaggrundsFarve);
    auto* combo = new ColourCombo(GbBaggrundsFarve);
    combo->setObjectName(name);
    combo->setAccessibleName(caption);
    label->setBuddy(combo);
    colours->addWidget(label);
    colours->addWidget(combo);
    return combo;
  };
  zcColorComboFarveTop =
      addCombo(QStringLiteral("Farve top"), QStringLiteral("zcColorComboFarveTop"));
  colours->addSpacing(4);
  zcColorComboFarveBund =
      addCombo(QStringLiteral("Farve bund"), QStringLiteral("zcColorComboFarveBund"));
  colours->addSpacing(4);
  ChBoxDefaultFarve = new QCheckBox(QStringLiteral(" Ingen farve"), GbBaggrundsFarve);
  ChBoxDefaultFarve->setObjectName(QStringLiteral("ChBoxDefaultFarve"));
  colours->addWidget(ChBoxDefaultFarve);
  zGradBtnVisBaggrund = new GradientBackground(GbBaggrundsFarve);
  zGradBtnVisBaggrund->setObjectName(QStringLiteral("zGradBtnVisBaggrund"));
  zGradBtnVisBaggrund->setAccessibleName(QStringLiteral("Baggrundsfarve"));
  zGradBtnVisBaggrund->setFramed(true);
  zGradBtnVisBaggrund->setFixedHeight(130);
  colours->addWidget(zGradBtnVisBaggrund);
  colours->addStretch(1);
  columns->addWidget(GbBaggrundsFarve, 9);

  // " Indtast grænseværdier "
  GbGraensVaerdier = new QGroupBox(QStringLiteral(" Indtast grænseværdier "), this);
  GbGraensVaerdier->setObjectName(QStringLiteral("GbGraensVaerdier"));
  GbGraensVaerdier->setToolTip(QStringLiteral(" Hvilken farve skal din statistik have? "));
  auto* limits = new QVBoxLayout(GbGraensVaerdier);
  limits->setSpacing(10);
  // The spin boxes are made with this page as parent and moved into the pair's box here. The event
  // filter only sees presses delivered to the group box itself, and eventFilter() turns those into
  // GbHastighedClick() or GbFejlClick().
  auto pairBox = [&](const QString& caption, const QString& name, QSpinBox* green,
                     QSpinBox* yellow) {
    auto* box = new QGroupBox(caption, GbGraensVaerdier);
    box->setObjectName(name);
    box->installEventFilter(this);
    green->setParent(box);
    yellow->setParent(box);
    auto* row = new QHBoxLayout(box);
    row->addWidget(green);
    row->addSpacing(12);
    row->addWidget(yellow);
    row->addStretch(1);
    limits->addWidget(box);
    return box;
  };
  // One statement each, so the tab order follows the reading order.
  SeHastGroen = makeSpin(Spin::HastGroen, QStringLiteral("SeHastGroen"),
                         QStringLiteral("Mindste hastighed for at vise grønt..."), kGreenField);
  SeHastGul = makeSpin(Spin::HastGul, QStringLiteral("SeHastGul"),
                       QStringLiteral("Mindste hastighed for at vise gult..."), kYellowField);
  GbHastighed = pairBox(QStringLiteral(" Hastighed - minimum "), QStringLiteral("GbHastighed"),
                        SeHastGroen, SeHastGul);
  SeFEjlGroen = makeSpin(Spin::FejlGroen, QStringLiteral("SeFEjlGroen"),
                         QStringLiteral("Højeste fejlpromille for at vise grønt..."), kGreenField);
  SeFejlGul = makeSpin(Spin::FejlGul, QStringLiteral("SeFejlGul"),
                       QStringLiteral("Højeste fejlpromille for at vise gult..."), kYellowField);
  GbFejl = pairBox(QStringLiteral(" Fejl - maximum promille "), QStringLiteral("GbFejl"),
                   SeFEjlGroen, SeFejlGul);
  RgForeslaaVaerdi = new QGroupBox(QStringLiteral(" Foreslå værdi "), GbGraensVaerdier);
  RgForeslaaVaerdi->setObjectName(QStringLiteral("RgForeslaaVaerdi"));
  QStringList suggestions;
  // A caption's position in kSuggestions becomes its button id, which is the index later passed to
  // chooseSuggestion().
  for (const Suggestion& s : kSuggestions) {
    suggestions.append(QString::fromUtf16(s.caption));
  }
  suggestionGroup_ =
      makeRadioGroup(RgForeslaaVaerdi, new QVBoxLayout(RgForeslaaVaerdi), suggestions);
  limits->addWidget(RgForeslaaVaerdi);
  limits->addStretch(1);
  columns->addWidget(GbGraensVaerdier, 10);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  KnGem = new QPushButton(QStringLiteral("Gem indstillinger"), this);
  KnGem->setObjectName(QStringLiteral("KnGem"));
  KnGem->setToolTip(QStringLiteral("Der gemmes til brug for næste gang"));
  KnGem->setMinimumSize(200, 40);
  bottom->addWidget(KnGem);
  bottom->addStretch(1);
  page->addLayout(bottom);

  // The pupil's changes go to the rules.
  connect(ChBoxTastatur, &QCheckBox::toggled, this,
          [this](bool on) { act([&] { logic_.setShowKeyboard(on); }); });
  connect(ChBoxAktiverTast, &QCheckBox::toggled, this,
          [this](bool on) { act([&] { logic_.setFlashKeys(on); }); });
  // idToggled fires both for the button switched off and for the one switched on. Acting only on
  // "on" gives exactly one change per choice.
  connect(soundGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) {
      act([&] { logic_.setSound(soundAt(id)); });
    }
  });
  connect(videoGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) {
      // Id 0 is "Ja", so only that button asks for the 1024 x 768 start.
      act([&] { logic_.setStartIn1024x768(id == 0); });
    }
  });
  connect(oneLineGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) {
      // Id 0 is "1 stk.", meaning one read/write field.
      act([&] { logic_.setOneLine(id == 0); });
    }
  });
  connect(suggestionGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) {
      // Routed through the public slot, so a programmatic RgForeslaaVaerdiClick() and a click take
      // the same path.
      RgForeslaaVaerdiClick(id);
    }
  });
  connect(zcColorComboFarveTop, &ColourCombo::colourChanged, this,
          [this](ColourRef c) { act([&] { logic_.setTopColour(c); }); });
  connect(zcColorComboFarveBund, &ColourCombo::colourChanged, this,
          [this](ColourRef c) { act([&] { logic_.setBottomColour(c); }); });
  connect(ChBoxDefaultFarve, &QCheckBox::toggled, this,
          [this](bool on) { act([&] { logic_.setPlainBackground(on); }); });
  connect(Image3, &QToolButton::clicked, this, &SettingsTab::Image3Click);
  connect(KnGem, &QPushButton::clicked, this, &SettingsTab::KnGemClick);
}

template <typename Change>
void SettingsTab::act(Change change) {
  // These are copies, while `after` below is a reference to the live controls, so the comparison
  // sees the state from before the change.
  const SettingsControls before = logic_.controls();
  const ThresholdSet thresholdsBefore = logic_.thresholds();
  const bool oneFieldBefore = logic_.oneField();
  change();
  const SettingsControls& after = logic_.controls();
  if (!(after == before)) {
    // Redraws only when the controls differ. Toggling ChBoxDefaultFarve, for example, changes
    // plainBackground alone, so the page redraws and only backgroundChanged is emitted.
    showControls();
  }
  if (after.topColour != before.topColour || after.bottomColour != before.bottomColour ||
      after.plainBackground != before.plainBackground) {
    // Sends the converted QColor values, so both colours travel even when only the plain flag
    // changed.
    Q_EMIT backgroundChanged(topColour(), bottomColour(), after.plainBackground);
  }
  if (after.showKeyboard != before.showKeyboard) {
    Q_EMIT keyboardShownChanged(after.showKeyboard);
  }
  if (after.flashKeys != before.flashKeys) {
    Q_EMIT flashKeysChanged(after.flashKeys);
  }
  if (after.sound != before.sound) {
    Q_EMIT soundChoiceChanged(after.sound);
  }
  // Thresholds and one-field mode have their own snapshots and signals, so each is reported only
  // when its own value moved.
  if (!(logic_.thresholds() == thresholdsBefore)) {
    Q_EMIT thresholdsChanged(logic_.thresholds());
  }
  if (logic_.oneField() != oneFieldBefore) {
    Q_EMIT oneFieldChanged(logic_.oneField());
  }
}

void SettingsTab::showControls() {
  const SettingsControls& c = logic_.controls();
  // Blocking the group silences idToggled, which is the only button signal connected. A negative
  // id means no button should be checked.
  auto check = [](QButtonGroup* group, int id) {
    const QSignalBlocker blocker(group);
    if (id >= 0) {
      // The id must be a valid button index, because button() of an unknown id returns null.
      group->button(id)->setChecked(true);
    } else if (QAbstractButton* checked = group->checkedButton()) {
      // An exclusive group will not let its checked button be switched off, so exclusivity is
      // lifted just for the uncheck and then restored.
      group->setExclusive(false);
      checked->setChecked(false);
      group->setExclusive(true);
    }
  };
  {
    const QSignalBlocker a(ChBoxTastatur);
    const QSignalBlocker b(ChBoxAktiverTast);
    const QSignalBlocker d(ChBoxDefaultFarve);
    ChBoxTastatur->setChecked(c.showKeyboard);
    ChBoxAktiverTast->setChecked(c.flashKeys);
    ChBoxDefaultFarve->setChecked(c.plainBackground);
  }
  check(soundGroup_, soundIndex(c.sound));
  check(videoGroup_, c.startIn1024x768 ? 0 : 1);
  check(oneLineGroup_, c.oneLine ? 0 : 1);
  check(suggestionGroup_, c.suggestion);
  zcColorComboFarveTop->setColour(c.topColour);
  zcColorComboFarveBund->setColour(c.bottomColour);
  for (std::size_t i = 0; i < 4; ++i) {
    // Without the blocker, setValue() would emit valueChanged and start a nested act() from inside
    // the redraw.
    const QSignalBlocker blocker(spins_[i]);
    spins_[i]->setValue(c.spins[i]);
  }
  // The preview always shows the current colours and plain flag, even when they came from sign-in
  // rather than from the combos.
  zGradBtnVisBaggrund->setStartColour(topColour());
  zGradBtnVisBaggrund->setEndColour(bottomColour());
  zGradBtnVisBaggrund->setPlain(c.plainBackground);
}

QColor SettingsTab::topColour() const {
  return qColour(logic_.controls().topColour);
}

QColor SettingsTab::bottomColour() const {
  return qColour(logic_.controls().bottomColour);
}

void SettingsTab::setPupil(const PupilFiles& files) {
  pupil_ = files;
}

void SettingsTab::setCurrentPassword(const QString& password) {
  password_ = password;
}

void SettingsTab::applySignIn(const SettingsRead& read) {
  act([&] { logic_.applySignIn(read); });
}

QByteArray SettingsTab::newPupilSettings(const QString& password) {
  // The question shows the mode recorded at start, not the current screen size, since the program
  // may already have switched resolution.
  const DisplayMode& recorded = display_.recordedMode();
  const QSize screen(recorded.width, recorded.height);
  QByteArray file;
  act([&] {
    // The rules call this lambda only when they need an answer; it shows the dialog modally and
    // returns true for "Ja". `file` is assigned inside act(), so the change signals fire before
    // the bytes are returned.
    file = logic_.newPupilSettings(password, screen, [&] { return FormOploesning->ask(screen); });
  });
  return file;
}

void SettingsTab::KnGemClick() {
  // Nothing is saved until setPupil() has been called; the password written is the last one given
  // to setCurrentPassword().
  if (pupil_) {
    act([&] { logic_.save(*pupil_, password_, prompter_); });
  }
  // Emitted whether or not a save took place.
  Q_EMIT firstPageRequested();
}

void SettingsTab::Image3Click() {
  // Plays the choice currently shown, which may not have been saved yet.
  testSound_->play(logic_.controls().sound);
}

void SettingsTab::RgForeslaaVaerdiClick(int item) {
  act([&] { logic_.chooseSuggestion(item); });
}

void SettingsTab::RgForeslaaVaerdiExit() {
  // Goes straight to the rules without act(), so no redraw and no signal follows; the two
  // group-box clicks below do the same.
  logic_.clearSuggestionMark();
}

void SettingsTab::GbHastighedClick() {
  logic_.clearSuggestionMark();
}

void SettingsTab::GbFejlClick() {
  logic_.clearSuggestionMark();
}

bool SettingsTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == GbHastighed) {
      GbHastighedClick();
    } else if (watched == GbFejl) {
      GbFejlClick();
    }
  }
  // The press is never consumed, so the group box still handles it normally.
  return QWidget::eventFilter(watched, event);
}

}  // namespace fd
