// The Prompter of the real programs: QMessageBox and QInputDialog, parented to a window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "common/prompts/Prompter.h"

namespace fd {

// Holds only a weak parent pointer; each call builds and runs its own modal dialog.
class MessageBoxPrompter : public Prompter {
 public:
  explicit MessageBoxPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  // Takes effect for the next dialog; null opens dialogs without a parent.
  void setParent(QWidget* parent) { parent_ = parent; }

  void message(const QString& text, const QString& caption, PromptIcon icon) override;
  PromptButton question(const QString& text, const QString& caption,
                        const QList<PromptButton>& buttons, PromptButton defaultButton,
                        PromptIcon icon = PromptIcon::Question) override;
  std::optional<QString> input(const QString& caption, const QString& prompt,
                               const QString& initial) override;

 private:
  // QPointer turns null when the widget is destroyed, so dialogs then open unparented rather than
  // on a dangling pointer.
  QPointer<QWidget> parent_;
};

}  // namespace fd
