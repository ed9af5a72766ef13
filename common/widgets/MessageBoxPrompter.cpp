/*
 * Carries out the Prompter calls with modal QMessageBox and QInputDialog dialogs parented to
 * parent_. The two helpers translate the program's icon and button enums into Qt's.
 */
#include "common/widgets/MessageBoxPrompter.h"

#include <QInputDialog>
#include <QMessageBox>

namespace fd {
namespace {

// None, and any value outside the listed cases, gives no icon.
QMessageBox::Icon boxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Critical:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// No, and any value outside the listed cases, map to QMessageBox::No.
QMessageBox::StandardButton boxButton(PromptButton b) {
  switch (b) {
    case PromptButton::Ok:
      return QMessageBox::Ok;
    case PromptButton::Cancel:
      return QMessageBox::Cancel;
    case PromptButton::Yes:
      return QMessageBox::Yes;
    case PromptButton::No:
      break;
  }
  return QMessageBox::No;
}

}  // namespace

void MessageBoxPrompter::message(const QString& text, const QString& caption, PromptIcon icon) {
  QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, parent_);
  box.exec();
}

PromptButton MessageBoxPrompter::question(const QString& text, const QString& caption,
                                          const QList<PromptButton>& buttons,
                                          PromptButton defaultButton, PromptIcon icon) {
  // Starts with no buttons, so only the requested ones are added, in the order given.
  QMessageBox box(boxIcon(icon), caption, text, QMessageBox::NoButton, parent_);
  for (PromptButton b : buttons) {
    box.addButton(boxButton(b));
  }
  box.setDefaultButton(boxButton(defaultButton));
  // With standard buttons, exec returns the code of the pressed one, which is then matched back
  // against the requested list.
  const int answer = box.exec();
  for (PromptButton b : buttons) {
    if (answer == boxButton(b)) {
      return b;
    }
  }
  // Closed with Esc or the close box: the Cancel or No button when there is one.
  return buttons.contains(PromptButton::Cancel) ? PromptButton::Cancel
         : buttons.contains(PromptButton::No)   ? PromptButton::No
                                                : defaultButton;
}

// An accepted dialog yields its text even when empty; cancelling yields std::nullopt, so the two
// cases stay distinct.
std::optional<QString> MessageBoxPrompter::input(const QString& caption, const QString& prompt,
                                                 const QString& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, initial, &ok);
  return ok ? std::optional<QString>(text) : std::nullopt;
}

}  // namespace fd
