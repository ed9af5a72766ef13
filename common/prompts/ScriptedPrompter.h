// A Prompter for tests: records every prompt and answers from queues.
#pragma once

#include <QList>
#include <QQueue>
#include <QString>

#include "common/prompts/Prompter.h"

namespace fd {

class ScriptedPrompter : public Prompter {
 public:
  enum class Kind { Message, Question, Input };
  struct Prompt {
    Kind kind;
    QString text;
    QString caption;
    PromptIcon icon = PromptIcon::None;
    QList<PromptButton> buttons;
  };

  void message(const QString& text, const QString& caption, PromptIcon icon) override;
  PromptButton question(const QString& text, const QString& caption,
                        const QList<PromptButton>& buttons, PromptButton defaultButton,
                        PromptIcon icon = PromptIcon::Question) override;
  std::optional<QString> input(const QString& caption, const QString& prompt,
                               const QString& initial) override;

  // Answers for questions; when empty, a question gets its default button.
  QQueue<PromptButton> answers;
  // Answers for input boxes; when empty, an input box is cancelled.
  QQueue<std::optional<QString>> inputs;

  QList<Prompt> prompts;

  QStringList texts() const;
  QStringList captions() const;
};

}  // namespace fd
