/*
 * Edits one class's four thresholds, either by stepping spin boxes or by choosing a suggested set,
 * and writes them when Gem is clicked. Each spin-box step goes to ThresholdFields, which clamps
 * and reorders the value; showFields then copies the corrected values back into the boxes with
 * their signals blocked. A click on a suggestion fills all four fields at once and emits
 * suggestionApplied. An application-wide focus watch tells ThresholdFields when focus leaves the
 * suggestion group, which turns the order corrections back on.
 */
#include "admin/thresholds/FormGraenser.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>
#include <utility>

#include "admin/AdminTexts.h"
#include "common/prompts/Prompter.h"
#include "common/widgets/DialogSupport.h"

namespace fd::admin {
namespace {

constexpr int kHelpContext = 925;

// Background colours for the fields holding the green and the yellow limits.
const QColor kGreenField(0x8C, 0xE0, 0x7A);
const QColor kYellowField(0xFF, 0xEB, 0x5A);

QLabel* redLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Plain text, so a class name shown in LbKlasse is never read as markup.
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(palette);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

FormGraenser::FormGraenser(QString programFolder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), file_(std::move(programFolder)), prompter_(prompter) {
  setObjectName(QStringLiteral("FormGraenser"));
  setWindowTitle(QStringLiteral("Nye grænseværdier...."));
  setHint(this, QStringLiteral("Grænseværdierne kan indtastes for klassen"));
  setHelpContext(this, kHelpContext);

  auto* classRow = new QHBoxLayout;
  classRow->addWidget(redLabel(QStringLiteral("Grænseværdierne for klasse: "), this));
  LbKlasse = redLabel(QString(), this);
  LbKlasse->setObjectName(QStringLiteral("LbKlasse"));
  LbKlasse->setAccessibleName(QStringLiteral("Klasse"));
  classRow->addWidget(LbKlasse);
  classRow->addStretch(1);

  auto* limits = new QGroupBox(QStringLiteral(" Indtast grænseværdier "), this);
  limits->setObjectName(QStringLiteral("GbIndtastGraenser"));
  setHint(limits, QStringLiteral(" Hvilken farve skal din statistik have? "));
  auto* limitsLayout = new QVBoxLayout(limits);
  // The spin boxes are created with the dialog as parent, and here they are reparented into their
  // group box.
  const auto pairBox = [&](const QString& caption, const char* name, QSpinBox* green,
                           QSpinBox* yellow) {
    auto* box = new QGroupBox(caption, limits);
    box->setObjectName(QString::fromLatin1(name));
    green->setParent(box);
    yellow->setParent(box);
    auto* row = new QHBoxLayout(box);
    row->addWidget(green);
    row->addSpacing(12);
    row->addWidget(yellow);
    row->addStretch(1);
    limitsLayout->addWidget(box);
  };
  // One statement each, so the tab order follows the reading order.
  SeHastGroen = makeField(ThresholdField::HastGroen, "SeHastGroen",
                          QStringLiteral("Mindste hastighed for at vise grønt..."), kGreenField);
  SeHastGul = makeField(ThresholdField::HastGul, "SeHastGul",
                        QStringLiteral("Mindste hastighed for at vise gult..."), kYellowField);
  pairBox(QStringLiteral(" Hastighed - minimum "), "GbHastighed", SeHastGroen, SeHastGul);
  SeFEjlGroen = makeField(ThresholdField::FejlGroen, "SeFEjlGroen",
                          QStringLiteral("Højeste fejlpromille for at vise grønt..."), kGreenField);
  SeFejlGul = makeField(ThresholdField::FejlGul, "SeFejlGul",
                        QStringLiteral("Højeste fejlpromille for at vise gult..."), kYellowField);
  pairBox(QStringLiteral(" Fejl - maximum promille "), "GbFejl", SeFEjlGroen, SeFejlGul);

  RgForeslaaVaerdi = new QGroupBox(QStringLiteral(" Foreslå værdi "), this);
  RgForeslaaVaerdi->setObjectName(QStringLiteral("RgForeslaaVaerdi"));
  auto* suggestionLayout = new QVBoxLayout(RgForeslaaVaerdi);
  suggestionGroup_ = new QButtonGroup(RgForeslaaVaerdi);
  // Each button's id equals its index in kSuggestions, which is the number applySuggestion
  // receives.
  for (int i = 0; i < int(kSuggestions.size()); ++i) {
    auto* button = new QRadioButton(QString::fromUtf16(kSuggestions[std::size_t(i)].caption),
                                    RgForeslaaVaerdi);
    button->setObjectName(QStringLiteral("RgForeslaaVaerdi_%1").arg(i));
    suggestionGroup_->addButton(button, i);
    suggestionLayout->addWidget(button);
  }
  // Marked, but the fields keep their start values until an item is chosen.
  suggestionGroup_->button(kMarkedSuggestion)->setChecked(true);
  // Every click counts, also on the item already marked (and arrow keys click the next item).
  connect(suggestionGroup_, &QButtonGroup::idClicked, this, &FormGraenser::RgForeslaaVaerdiClick);

  BitBtnFortryd = new QPushButton(QStringLiteral("&Fortryd"), this);
  BitBtnFortryd->setObjectName(QStringLiteral("BitBtnFortryd"));
  makeRoomyButton(BitBtnFortryd);
  BitBtnGem = new QPushButton(QStringLiteral("&Gem"), this);
  BitBtnGem->setObjectName(QStringLiteral("BitBtnGem"));
  makeRoomyButton(BitBtnGem);
  // Gem is the default button, so Enter saves.
  BitBtnGem->setDefault(true);
  connect(BitBtnFortryd, &QPushButton::clicked, this, &FormGraenser::BitBtnFortrydClick);
  connect(BitBtnGem, &QPushButton::clicked, this, &FormGraenser::BitBtnGemClick);
  // Kept as a member so placeButtons can reorder it later; the stretches on both sides keep the
  // buttons centred.
  buttonRow_ = new QHBoxLayout;
  buttonRow_->addStretch(1);
  buttonRow_->addWidget(BitBtnFortryd);
  buttonRow_->addWidget(BitBtnGem);
  buttonRow_->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  layout->addLayout(classRow);
  layout->addWidget(limits);
  layout->addWidget(RgForeslaaVaerdi);
  layout->addLayout(buttonRow_);
  // With a fixed size constraint the dialog takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The connection handle is kept so the destructor can disconnect it.
  focusWatch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Fires only when focus goes from inside the suggestion group to a widget outside it, or
        // to no widget. Moves between the radio buttons do not count.
        if (old != nullptr && RgForeslaaVaerdi->isAncestorOf(old) &&
            (now == nullptr || !RgForeslaaVaerdi->isAncestorOf(now))) {
          RgForeslaaVaerdiExit();
        }
      });
}

// The children go before the connection would: focus moving away from a dying radio button must
// not reach a group box that is already gone.
FormGraenser::~FormGraenser() {
  disconnect(focusWatch_);
}

QSpinBox* FormGraenser::makeField(ThresholdField field, const char* name, const QString& hint,
                                  const QColor& colour) {
  // Range and start value come from fieldRange; the box then shows the value fields_ holds.
  const FieldRange range = fieldRange(field);
  auto* box = new QSpinBox(this);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(range.minimum, range.maximum);
  // Set before the connection below exists, so the start value does not pass through change.
  box->setValue(fields_.value(field));
  // Stepped only: the arrows, the arrow keys and the wheel change the value, typing does not.
  if (auto* edit = box->findChild<QLineEdit*>()) {
    edit->setReadOnly(true);
  }
  box->setAlignment(Qt::AlignRight);
  // Wide enough for four digits plus a fixed allowance for the arrows.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 40);
  setHint(box, hint, hint);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, colour);
  // The text is made black because the background is always a light fixed colour, whatever the
  // palette.
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
  // A step may be clamped or corrected by change, and showFields then shows the stored values.
  // Example: with green at 60, stepping yellow from 59 to 60 makes fields_ store 59, and the box
  // shows 59 again.
  connect(box, &QSpinBox::valueChanged, this, [this, field](int value) {
    fields_.change(field, value);
    showFields();
  });
  return box;
}

void FormGraenser::showFields() {
  const std::array<std::pair<QSpinBox*, ThresholdField>, 4> shown = {{
      {SeHastGroen, ThresholdField::HastGroen},
      {SeHastGul, ThresholdField::HastGul},
      {SeFEjlGroen, ThresholdField::FejlGroen},
      {SeFejlGul, ThresholdField::FejlGul},
  }};
  for (const auto& [box, field] : shown) {
    // The signals are blocked so writing the values back does not call change again and loop.
    const QSignalBlocker blocker(box);
    box->setValue(fields_.value(field));
  }
}

void FormGraenser::placeButtons(bool afterCreation) {
  BitBtnFortryd->setVisible(!afterCreation);
  buttonRow_->removeWidget(BitBtnGem);
  // After creation Gem goes to Fortryd's index, in front of the hidden button; otherwise it goes
  // just after it. Removing it first keeps it in the row only once.
  buttonRow_->insertWidget(buttonRow_->indexOf(BitBtnFortryd) + (afterCreation ? 0 : 1), BitBtnGem);
}

void FormGraenser::editClass(const QString& className, bool afterCreation) {
  LbKlasse->setText(className);
  placeButtons(afterCreation);
  // Focus is set before exec, so the green-speed field is active when the dialog appears.
  SeHastGroen->setFocus(Qt::OtherFocusReason);
  // Blocks until accept or reject.
  exec();
  // Restores the normal button order for the next call.
  placeButtons(false);
}

void FormGraenser::RgForeslaaVaerdiClick(int item) {
  // applySuggestion ignores an id outside the list, but showFields and the signal still run.
  fields_.applySuggestion(item);
  showFields();
  // The values are emitted in stored order (see thresholds()), not in field order.
  Q_EMIT suggestionApplied(fields_.thresholds());
}

void FormGraenser::RgForeslaaVaerdiExit() {
  // From here on, stepped values are kept in order again.
  fields_.leaveSuggestionChoice();
}

void FormGraenser::BitBtnGemClick() {
  const QString className = LbKlasse->text();
  QString reason;
  // The class name comes from the label, so the section written is always the one editClass was
  // given.
  if (!file_.write(className, fields_.thresholds(), &reason)) {
    prompter_.message(
        QStringLiteral("Grænseværdierne for klasse %1 er ikke gemt.\n").arg(className) + reason,
        QString::fromUtf16(kErrorCaption), PromptIcon::Critical);
    // After a failed write the dialog stays open with its values, so the user can try again or
    // cancel.
    return;
  }
  // accept comes first, so saved is emitted with the dialog already hidden.
  accept();
  Q_EMIT saved(className);
}

void FormGraenser::BitBtnFortrydClick() {
  // Nothing is written, but fields_ keeps the stepped values for the next editClass.
  reject();
}

}  // namespace fd::admin
