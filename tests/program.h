#pragma once

#include <optional>
#include <string>

// How one run of the built program ended.
struct ProgramRun {
  std::string output;
  std::string errors;   // what it wrote to standard error
  int exitStatus = -1;  // -1 when it did not exit normally
  // How long the run took on the clock that the start-up pause counts: the processor time it
  // consumed on POSIX systems; on Windows, whose clock() counts wall time from the program's
  // start, the wall time from its start until its output first arrived, at the pause's end.
  double pauseClockSeconds = 0;
  // Whether the run was stopped at a limit, which its test has been told of already.
  bool stopped = false;
};

// Replaces this process with the built program, started through the build's emulator where it has
// one; exits with 127 when it cannot be started. POSIX systems only.
[[noreturn]] void execProgram();

// Runs the program in a fresh folder, holding logo as its Logo.txt when given, with typed as its
// whole standard input and a stand-in "clear" first on PATH where the system lets one stand in.
ProgramRun runProgram(const std::string& typed, const std::optional<std::string>& logo);

// Runs the program in folder with its file "input" as standard input, "output" as standard output
// and "errors" as standard error, and the folder first on PATH; fills in all but what it wrote.
ProgramRun runInFolder(const std::string& folder);
