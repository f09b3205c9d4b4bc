#pragma once

#include <optional>
#include <string>

// How one run of the built program ended.
struct ProgramRun {
  std::string output;
  int exitStatus = -1;          // -1 when it did not exit normally
  double processorSeconds = 0;  // user and system time the run consumed
};

// Runs the program in a fresh folder, holding logo as its Logo.txt when given, with typed as its
// whole standard input and a stand-in "clear" first on PATH.
ProgramRun runProgram(const std::string& typed, const std::optional<std::string>& logo);
