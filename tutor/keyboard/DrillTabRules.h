// DrillTabRules: the correction drills tab. Which key starts which drill (1..34), the hints of the
// drill keyboard's keys, and what showing, entering, leaving the tab and starting a drill do.
#pragma once

#include <QString>
#include <Qt>

#include <optional>

#include "tutor/exercises/SelectionState.h"

namespace fd {

// What the window shows when the drill tab appears.
struct DrillTabView {
  QString panel0;  // "Korrektionsøvelser"
  QString panel1;  // the first drill's short name, "A"
  int lineNumber = 0;
  QString lineText;  // for the text label `LbTekst`
  // The letter keyboard stands ready, the numeric pad is put away.
  bool numericPad = false;
};

// What the window does when a drill starts.
struct DrillStart {
  StartView view;  // status bar panels 0 and 1, the text label's line
  // The number drill (34): the numeric pad stands in for the keyboard.
  bool numericPad = false;
};

class DrillTabRules {
 public:
  explicit DrillTabRules(SelectionState& selection) : selection_(selection) {}

  // `TabSheet3` shown: correction family, no number drill, drill key 1 at line 2, mode text "Kor".
  DrillTabView shown();
  // `TabSheet3` entered: correction family, mode text "Kor" (the window hides the version label
  // and gives `BitBtnStatistik` the focus).
  void entered();
  // `TabSheet3` left: the font size of the text label and the typing field (18, or 16 on a
  // large-font screen); their places stay.
  static int fontSizeAfterLeaving(bool largeFontScreen);
  // A drill key 1..34 was clicked or pressed: the drill becomes the exercise in hand. The window
  // then shows the typing tab and puts the focus in the typing field.
  DrillStart start(int drillKey);

  // The drill of a key pressed while `BitBtnStatistik` has the focus: Shift, the digits of the
  // main keyboard and A..Z by their key; "," "." "-" and Æ Ø Å by the character they type.
  static std::optional<int> drillKeyOfKeyPress(int qtKey, Qt::KeyboardModifiers modifiers,
                                               const QString& text);
  // The drill of a key of the drill tab's picture (`zColorBtn...`); none for keys without drills.
  static std::optional<int> drillKeyOfButton(const QString& drillName);
  // The tool tip of a picture key: "Bogstavet A øves", "Der øves tegn", ..., "Ingen øvelser til
  // denne tast"; empty for the space bar.
  static QString hintOf(const QString& drillName);
  // Keys without a drill show the not-allowed pointer, all but "½".
  static bool showsNotAllowedPointer(const QString& drillName);

 private:
  SelectionState& selection_;
};

}  // namespace fd
