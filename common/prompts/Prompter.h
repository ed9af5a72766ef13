// Every message box, question and input box of the programs goes through a Prompter, so the
// windows show them and the tests read and answer them.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace fd {

// The caption of messages that have no caption of their own.
inline constexpr char kProgramTitle[] = "Fingerdans";

enum class PromptIcon { None, Information, Warning, Critical, Question };
enum class PromptButton { Ok, Cancel, Yes, No };

class Prompter {
 public:
  virtual ~Prompter() = default;

  virtual void message(const QString& text, const QString& caption,
                       PromptIcon icon = PromptIcon::None) = 0;

  virtual PromptButton question(const QString& text, const QString& caption,
                                const QList<PromptButton>& buttons, PromptButton defaultButton,
                                PromptIcon icon = PromptIcon::Question) = 0;

  // std::nullopt when the user cancels.
  virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                       const QString& initial) = 0;
};

// Thrown by endProgram() and caught in main(): the program ends after a message.
struct ProgramEnd {
  int exitCode = 0;
};

[[noreturn]] void endProgram(int exitCode = 0);

}  // namespace fd
