/*
 * Ends the program by throwing a ProgramEnd that carries the exit code.
 */
#include "common/prompts/Prompter.h"

namespace fd {

void endProgram(int exitCode) {
  throw ProgramEnd{exitCode};
}

}  // namespace fd
