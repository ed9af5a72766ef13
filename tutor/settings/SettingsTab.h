// SettingsTab: the page `TabSheet4` ("     Indstillinger    ") of the main window's page
// control, where the pupil chooses keyboard, flashing, sound, screen, field count, background
// and threshold values. The rules live in PersonalSettings; this page shows them and tells the
// main window what changed.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "tutor/settings/PersonalSettings.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace fd {

class ColourCombo;
class DisplayModeSwitch;
class GradientBackground;
class Prompter;
class TFormOploesning;
class TestSound;

class SettingsTab : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 100;

  // `display` holds the screen mode recorded at start; the resolution question shows it.
  SettingsTab(Prompter& prompter, const DisplayModeSwitch& display, QWidget* parent = nullptr);
  ~SettingsTab() override;

  // --- Sign-in ---
  // The pupil whose settings file the save rewrites, and the password written with it (set it
  // again whenever the password changes, before pressing KnGem).
  void setPupil(const PupilFiles& files);
  void setCurrentPassword(const QString& password);
  // The settings file just read: the controls, the threshold set and the remembered background
  // type take its values; the signals below report what changed.
  void applySignIn(const SettingsRead& read);
  // The settings file of a new pupil (also "SetResu=FirstRun" and a missing file); may show the
  // resolution question. screenAnswer() then says "Yes" when the screen is to be switched.
  QByteArray newPupilSettings(const QString& password);
  QString screenAnswer() const { return logic_.screenAnswer(); }

  // --- What the main window reads ---
  const PersonalSettings& logic() const { return logic_; }
  const ThresholdSet& thresholds() const { return logic_.thresholds(); }
  bool showKeyboard() const { return logic_.controls().showKeyboard; }
  bool flashKeys() const { return logic_.controls().flashKeys; }
  SoundChoice soundChoice() const { return logic_.controls().sound; }
  bool oneField() const { return logic_.oneField(); }
  // The background type of settings line 3, applied by the main window after sign-in.
  bool backgroundTypePlain() const { return logic_.backgroundTypePlain(); }
  QColor topColour() const;
  QColor bottomColour() const;
  TestSound& testSound() { return *testSound_; }

  // --- Controls, named as in the window's design ---
  QGroupBox* GroupBox1;  // " Startindstillinger "
  QCheckBox* ChBoxTastatur;
  QCheckBox* ChBoxAktiverTast;
  QGroupBox* RadioGroupLyd;  // " Lyd "
  QToolButton* Image3;       // "Test lyden"
  QGroupBox* RgVideo;        // "Start i 1024 x 768 "
  QGroupBox* RgOneLine;      // "Læse / Skrivefelt"
  QGroupBox* GbBaggrundsFarve;
  ColourCombo* zcColorComboFarveTop;
  ColourCombo* zcColorComboFarveBund;
  QCheckBox* ChBoxDefaultFarve;  // " Ingen farve"
  GradientBackground* zGradBtnVisBaggrund;
  QGroupBox* GbGraensVaerdier;  // " Indtast grænseværdier "
  QGroupBox* GbHastighed;       // " Hastighed - minimum "
  QSpinBox* SeHastGroen;
  QSpinBox* SeHastGul;
  QGroupBox* GbFejl;  // " Fejl - maximum promille "
  QSpinBox* SeFEjlGroen;
  QSpinBox* SeFejlGul;
  QGroupBox* RgForeslaaVaerdi;  // " Foreslå værdi "
  QPushButton* KnGem;
  TFormOploesning* FormOploesning;

  // The radio buttons of the groups, by item index.
  QButtonGroup* soundButtons() const { return soundGroup_; }
  QButtonGroup* videoButtons() const { return videoGroup_; }
  QButtonGroup* oneLineButtons() const { return oneLineGroup_; }
  QButtonGroup* suggestionButtons() const { return suggestionGroup_; }

 public Q_SLOTS:
  // Saves (also pressed by the password change); in every case the first page is asked for.
  void KnGemClick();
  void Image3Click();
  void RgForeslaaVaerdiClick(int item);
  void RgForeslaaVaerdiExit();
  void GbHastighedClick();
  void GbFejlClick();

 Q_SIGNALS:
  // The main window's background: gradient from `top` to `bottom`, or plain.
  void backgroundChanged(const QColor& top, const QColor& bottom, bool plain);
  void keyboardShownChanged(bool shown);
  void flashKeysChanged(bool on);
  // One-field mode is switched at once when the settings are saved.
  void oneFieldChanged(bool on);
  void soundChoiceChanged(fd::SoundChoice choice);
  // The threshold set in use changed: at sign-in, on a suggestion, on a save.
  void thresholdsChanged(const fd::ThresholdSet& thresholds);
  // After a save: the main window makes its first page active.
  void firstPageRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QSpinBox* makeSpin(Spin spin, const QString& name, const QString& hint, const QColor& colour);
  // Radio buttons named after the group box and their index ("RgVideo_0").
  QButtonGroup* makeRadioGroup(QGroupBox* box, QBoxLayout* layout, const QStringList& items);
  // Runs a change of the rules, shows the result in the controls and reports what changed.
  template <typename Change>
  void act(Change change);
  void showControls();

  Prompter& prompter_;
  const DisplayModeSwitch& display_;
  PersonalSettings logic_;
  std::optional<PupilFiles> pupil_;
  QString password_;
  TestSound* testSound_;
  QButtonGroup* soundGroup_ = nullptr;
  QButtonGroup* videoGroup_ = nullptr;
  QButtonGroup* oneLineGroup_ = nullptr;
  QButtonGroup* suggestionGroup_ = nullptr;
  QSpinBox* spins_[4] = {};
  QMetaObject::Connection focusWatch_;
};

}  // namespace fd
