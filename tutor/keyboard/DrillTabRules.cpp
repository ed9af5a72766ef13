// Rules of the correction drills tab.
#include "tutor/keyboard/DrillTabRules.h"

#include <QHash>

#include "tutor/exercises/Catalogue.h"

namespace fd {
namespace {

// drillKeyOfButton strips this prefix; names without it never map to a drill.
const QString kDrillPrefix = QStringLiteral("zColorBtn");

// Drill keys that are not a single letter or digit, by the picture key's name after "zColorBtn".
const QHash<QString, int>& namedDrillKeys() {
  // The table is built once, on first use. Both Shift keys map to the same drill, and "Plus" maps
  // to the number drill, like the digits.
  static const QHash<QString, int> keys = {
      {QStringLiteral("AE"), 27},
      {QStringLiteral("OE"), 28},
      {QStringLiteral("AA"), 29},
      {QStringLiteral("KOMMA"), 30},
      {QStringLiteral("PUNKTUM"), 31},
      {QStringLiteral("STREG"), 32},
      {QStringLiteral("LShift"), catalogue::kShiftDrill},
      {QStringLiteral("RShift"), catalogue::kShiftDrill},
      {QStringLiteral("Plus"), catalogue::kNumberDrill},
  };
  return keys;
}

}  // namespace

// Each setting is written to the selection first. Line number and line text are then read back, so
// the view shows what the selection made of them, not the values passed in.
DrillTabView DrillTabRules::shown() {
  selection_.setFamily(Family::Correction);
  selection_.setNumberDrill(false);
  selection_.setLineNumber(2);
  selection_.setDrillKey(1);
  selection_.setModeText(QStringLiteral("Kor"));
  DrillTabView view;
  view.panel0 = QString::fromUtf16(catalogue::kCorrectionPanel);
  view.panel1 = catalogue::drillShortName(1);
  view.lineNumber = selection_.lineNumber();
  view.lineText = selection_.currentLine();
  view.numericPad = false;
  return view;
}

void DrillTabRules::entered() {
  selection_.setFamily(Family::Correction);
  selection_.setModeText(QStringLiteral("Kor"));
}

// The method is static and leaves the selection alone; the size is always the large text layout's,
// for the given screen kind.
int DrillTabRules::fontSizeAfterLeaving(bool largeFontScreen) {
  return catalogue::textLayout(catalogue::TextSize::Large, largeFontScreen).fontSize;
}

DrillStart DrillTabRules::start(int drillKey) {
  DrillStart start;
  start.view = selection_.startDrill(drillKey);
  // This is read after startDrill, so it reflects the drill just started.
  start.numericPad = selection_.numberDrill();
  return start;
}

// The order of the checks matters. Shift comes first. Main-keyboard digits come next, while keypad
// digits fail this test and also the text switch, so they give nothing. Letters map by key code,
// e.g. Qt::Key_C gives 3 - 1 + 1 = 3.
std::optional<int> DrillTabRules::drillKeyOfKeyPress(int qtKey, Qt::KeyboardModifiers modifiers,
                                                     const QString& text) {
  if (qtKey == Qt::Key_Shift) {
    return catalogue::kShiftDrill;
  }
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9 && !(modifiers & Qt::KeypadModifier)) {
    return catalogue::kNumberDrill;
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
    return qtKey - Qt::Key_A + 1;
  }
  // Other keys go by the one character they type, so both cases of Æ, Ø and Å reach the same
  // drill.
  if (text.size() != 1) {
    return std::nullopt;
  }
  switch (text.at(0).unicode()) {
    case u',':
      return 30;
    case u'.':
      return 31;
    case u'-':
      return 32;
    case u'Æ':
    case u'æ':
      return 27;
    case u'Ø':
    case u'ø':
      return 28;
    case u'Å':
    case u'å':
      return 29;
    default:
      return std::nullopt;
  }
}

std::optional<int> DrillTabRules::drillKeyOfButton(const QString& drillName) {
  if (!drillName.startsWith(kDrillPrefix)) {
    return std::nullopt;
  }
  // For example, "zColorBtnK" leaves "K", which gives 'K' - 'A' + 1 = 11. A single digit gives the
  // number drill. Longer names, and single characters outside A..Z and 0..9, are looked up in the
  // named table.
  const QString key = drillName.mid(kDrillPrefix.size());
  if (key.size() == 1) {
    const char16_t c = key.at(0).unicode();
    if (c >= u'A' && c <= u'Z') {
      return c - u'A' + 1;
    }
    if (c >= u'0' && c <= u'9') {
      return catalogue::kNumberDrill;
    }
  }
  const auto it = namedDrillKeys().constFind(key);
  if (it != namedDrillKeys().constEnd()) {
    return *it;
  }
  return std::nullopt;
}

QString DrillTabRules::hintOf(const QString& drillName) {
  const std::optional<int> drill = drillKeyOfButton(drillName);
  if (!drill) {
    // The space bar has no drill but gets an empty hint instead of the "no exercises" text.
    if (drillName == kDrillPrefix + QStringLiteral("Space")) {
      return {};
    }
    return QStringLiteral("Ingen øvelser til denne tast");
  }
  // Drills 1..29 are letters and 30..32 are signs. Any remaining drill other than the Shift drill
  // gets the number-drill hint.
  if (*drill <= 29) {
    return QStringLiteral("Bogstavet %1 øves").arg(catalogue::drillShortName(*drill));
  }
  if (*drill <= 32) {
    return QStringLiteral("Der øves tegn");
  }
  if (*drill == catalogue::kShiftDrill) {
    return QStringLiteral("Der øves store bogstaver");
  }
  return QStringLiteral("Taløvelser");
}

bool DrillTabRules::showsNotAllowedPointer(const QString& drillName) {
  // "Halv" has no drill but keeps the normal pointer.
  return !drillKeyOfButton(drillName) && drillName != kDrillPrefix + QStringLiteral("Halv");
}

}  // namespace fd
