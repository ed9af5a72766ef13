// KeyboardGuide: the typing tab's keyboard area (keyboard, numeric pad, finger legend, show and
// hide buttons); it shows on the keys what the typing engine asks for.
#pragma once

#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "tutor/keyboard/KeyPicture.h"
#include "tutor/keyboard/KeyboardModel.h"
#include "tutor/keyboard/KeyboardVisibility.h"

namespace fd {

class KeyboardGuide : public QWidget {
  Q_OBJECT

 public:
  // Starts with the keyboard shown, Danish captions, no number drill, both locks as in the model.
  explicit KeyboardGuide(QWidget* parent = nullptr);

  // Named controls.
  KeyPicture* PanelTastatur;   // the letter keyboard, keys `zBt...`
  KeyPicture* PanelNumerisk;   // the numeric pad, keys `zNumBtn...`; hint "Det numeriske tastatur"
  QLabel* LbNum1;              // "Fingerplacering:"
  QLabel* LbNum2;              // "Pegefinger  " (lime)
  QLabel* LbNum3;              // "Langemand" (yellow)
  QLabel* LbNum4;              // "Ringfinger   " (blue)
  QLabel* LbNum5;              // "Lillefinger    " (red)
  QLabel* LbNum6;              // "Tommeltot  " (fuchsia)
  QToolButton* zBitColBtnOn;   // hide button, hint " Skjul tastatur "; visible with the keyboard
  QToolButton* zBitColBtnOff;  // show button, hint " Vis tastatur "; visible without it

  // The engine's marks; each names a key by the character it types (no key: nothing happens).
  void markExpected(QChar c);
  void markWrong(QChar c);
  void restoreKey(QChar c);
  void showShiftHint(QChar expected);
  void restoreShiftKeys();
  // Shows the physical key of a typed character pressed for a moment.
  void flashKey(QChar c);

  // German captions (Ö Ä Ü ß and Y/Z exchanged) while the German exercise runs.
  void setGerman(bool on);
  // The number drill: the numeric pad stands in for the keyboard (both only while shown).
  void showNumericPad(bool numberDrill);
  bool numericPadMode() const { return numberDrill_; }
  // Lock indicators on `zBtCapsLock` and `zNumBtnNum` (the main window's one-second timer).
  void setCapsLock(bool on);
  void setNumLock(bool on);

  // The show-keyboard flag (the check box "Vis &tastatur", and whenever the typing tab is shown):
  // the keyboard or the pad, the legend and the hide button appear, or only the show button.
  void setKeyboardShown(bool shown);
  bool keyboardShown() const { return shown_; }
  KeyboardVisibility visibility() const { return keyboardVisibility(shown_, numberDrill_); }

  const KeyboardModel& model() const { return model_; }

  QSize sizeHint() const override;

 public Q_SLOTS:
  // The hide button: keyboard (or pad) and legend go, the show button comes.
  void zBitColBtnOnClick();
  // The show button: keyboard (or pad in the number drill) and legend come back.
  void zBitColBtnOffClick();

 Q_SIGNALS:
  // The pupil clicked the show or the hide button: the typing field should have the focus again.
  void keyboardToggled(bool shown);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void apply(const QStringList& changed);
  void applyVisibility();
  void placeChildren();

  KeyboardModel model_;
  bool shown_ = true;
  bool numberDrill_ = false;
};

}  // namespace fd
