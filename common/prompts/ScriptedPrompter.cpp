/*
 * Records each call in prompts, in call order, and answers questions and input boxes from the
 * front of their queues; texts() and captions() read the recorded prompts back in that same order.
 */
#include "common/prompts/ScriptedPrompter.h"

namespace fd {

void ScriptedPrompter::message(const QString& text, const QString& caption, PromptIcon icon) {
  prompts.append({Kind::Message, text, caption, icon, {PromptButton::Ok}});
}

PromptButton ScriptedPrompter::question(const QString& text, const QString& caption,
                                        const QList<PromptButton>& buttons,
                                        PromptButton defaultButton, PromptIcon icon) {
  // The question is recorded before an answer is taken, so a test that runs out of answers still
  // sees it; with answers empty the default comes back, e.g. a Yes/No question with default No
  // yields No.
  prompts.append({Kind::Question, text, caption, icon, buttons});
  return answers.isEmpty() ? defaultButton : answers.dequeue();
}

std::optional<QString> ScriptedPrompter::input(const QString& caption, const QString& prompt,
                                               const QString& /*initial*/) {
  // An input box records its prompt as the text; the initial value is neither recorded nor
  // returned.
  prompts.append({Kind::Input, prompt, caption, PromptIcon::None, {}});
  return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

QStringList ScriptedPrompter::texts() const {
  QStringList out;
  for (const Prompt& p : prompts) {
    out.append(p.text);
  }
  return out;
}

QStringList ScriptedPrompter::captions() const {
  QStringList out;
  for (const Prompt& p : prompts) {
    out.append(p.caption);
  }
  return out;
}

}  // namespace fd
