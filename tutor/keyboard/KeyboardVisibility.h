// Which parts of the typing tab's keyboard area are visible: the keyboard or, in the number drill,
// the numeric pad, with the finger legend and the hide button; or only the show button.
#pragma once

namespace fd {

struct KeyboardVisibility {
  bool keyboardPanel = false;  // `PanelTastatur`
  bool numericPad = false;     // `PanelNumerisk`
  bool legend = false;         // `LbNum1`..`LbNum6`
  bool hideButton = false;     // `zBitColBtnOn`
  bool showButton = false;     // `zBitColBtnOff`

  bool operator==(const KeyboardVisibility&) const = default;
};

// `shown`: the keyboard is wanted (the check box "Vis &tastatur", the show and hide buttons);
// `numberDrill`: the numeric pad stands in for the keyboard.
constexpr KeyboardVisibility keyboardVisibility(bool shown, bool numberDrill) {
  return KeyboardVisibility{shown && !numberDrill, shown && numberDrill, shown, shown, !shown};
}

}  // namespace fd
