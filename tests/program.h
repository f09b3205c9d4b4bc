#pragma once

#include <optional>
#include <string>

// How one run of the built program ended.
struct ProgramRun {
  std::string output;
  int exitStatus = -1;          // -1 when it did not exit normally
  double processorSeconds = 0;  // user and system time the run consumed
};

// Replaces this process with the built program, started through the build's emulator where it has
// one; exits with 127 when it cannot be started.
[[noreturn]] void execProgram();

// Runs the program in a fresh folder, holding logo as its Logo.txt when given, with typed as its
// whole standard input and a stand-in "clear" first on PATH.
ProgramRun runProgram(const std::string& typed, const std::optional<std::string>& logo);
