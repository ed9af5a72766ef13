#include "tutor/stats/ErrorStatsReset.h"

#include "common/prompts/Prompter.h"
#include "common/pupil/PupilTables.h"

namespace fd {

bool resetErrorStatistics(KeyTally& tally, ConfusionCounts& confusion, Prompter& prompter) {
  const QList<PromptButton> yesNo{PromptButton::Yes, PromptButton::No};
  // The first question carries the stop sign.
  if (prompter.question(QStringLiteral(" Skal dine tidligere optællinger over fejl slettes? "),
                        QStringLiteral(" Nulstil oversigt over fejltyper "), yesNo,
                        PromptButton::No, PromptIcon::Critical) != PromptButton::Yes) {
    return false;
  }
  // The second question offers a way back: only No goes on.
  if (prompter.question(
          QStringLiteral(" Vil du fortryde, at du er ved at nulstille dine optællinger? "),
          QStringLiteral(" Fortryd? "), yesNo, PromptButton::Yes) != PromptButton::No) {
    return false;
  }
  tally.records.fill(KeyTallyRecord{});
  confusion.values.fill(0);
  return true;
}

}  // namespace fd
