// Test helper: Setup's save ("Gem") as a separate process, under whatever account it is started
// as and, like Setup, in the program folder it is started in: the two storage roots stored in
// TASTO.INI there and the six empty lists in the top-20 root, a missing root made after a "Ja".
// Exits 0 after Setup's saved message.
//   setup_save <statistics root> <top-20 root>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

#include "common/prompts/ScriptedPrompter.h"
#include "setup/StorageSetup.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() != 2) {
    std::fputs("usage: setup_save <statistics root> <top-20 root>\n", stderr);
    return 1;
  }
  fd::ScriptedPrompter prompter;
  fd::setup::StorageSetup setup(QDir::currentPath(), prompter);
  fd::setup::SetupChoice choice;
  choice.statisticsPath = args[0];
  choice.top20Path = args[1];
  int code = 0;
  try {
    setup.save(choice);
  } catch (const fd::ProgramEnd& end) {
    code = end.exitCode == 0 ? 2 : end.exitCode;
  }
  if (code != 0 || prompter.prompts.isEmpty() ||
      prompter.prompts.last().text != u"Oplysningerne er gemt i Tasto.ini") {
    std::fprintf(stderr, "setup_save: %s\n", qPrintable(prompter.texts().join(u" | ")));
    return code == 0 ? 2 : code;
  }
  return 0;
}
