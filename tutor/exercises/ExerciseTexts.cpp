// Loading of the three exercise text files.
#include "tutor/exercises/ExerciseTexts.h"

#include <QFileInfo>

#include "common/fs/FileLookup.h"
#include "common/prompts/Prompter.h"

#include <utility>

namespace fd {

const TextStore& ExerciseTexts::store(Family family) const {
  switch (family) {
    case Family::A:
      return a;
    case Family::B:
      return b;
    case Family::Correction:
      break;
  }
  return correction;
}

void ExerciseTexts::load(const QString& folder, Prompter& prompter) {
  const std::pair<TextStore*, const char*> files[] = {
      {&a, kExerciseFileA}, {&b, kExerciseFileB}, {&correction, kCorrectionFile}};
  for (const auto& [store, name] : files) {
    const QString path = resolveEntry(folder, QString::fromLatin1(name));
    QString problem;
    if (!store->loadFile(path, &problem)) {
      // Something that is there but is no text file (a folder, a pipe, a huge file) is named.
      const QFileInfo entry(path);
      const bool there = entry.exists() || entry.isSymLink();
      prompter.message(there ? problem : QStringLiteral("Filen findes ikke"),
                       QStringLiteral("Fejl"), PromptIcon::Critical);
    }
  }
}

}  // namespace fd
