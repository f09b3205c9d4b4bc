#pragma once

#include <optional>
#include <string>

// How one run of the built program ended.
struct ProgramRun {
  std::string output;
  std::string errors;   // what it wrote to standard error
  int exitStatus = -1;  // -1 when it did not exit normally
  // A time that the start-up pause cannot have exceeded, on the clock that the pause counts: on
  // POSIX systems the processor time that the run used, with that of the commands it started
  // (the pause busy-waits, using processor time all the while); on Windows, whose clock() counts
  // wall time from the program's start, the wall time from its start until its output first
  // arrived, which nothing flushes before the pause is over.
  double pauseBoundSeconds = 0;
  // Whether the run was stopped at a limit, which its test has been told of already.
  bool stopped = false;
};

// How long the run's start-up pause lasted at most: on POSIX systems its pauseBoundSeconds, which
// the machine's load does not stretch; on Windows those less what wine and the load add before
// any program's first output arrives, as a command that prints at once shows it now.
double pauseAtMostSeconds(const ProgramRun& run);

// Replaces this process with the built program, started through the build's emulator where it has
// one; exits with 127 when it cannot be started. POSIX systems only.
[[noreturn]] void execProgram();

// Holds this process, a child about to become the program or the code under test, to the time
// limit: past it the system ends the process with SIGXCPU. POSIX systems only.
void limitProcessorTime();

// The limit that a child which ended with the wait status passed, in the words of run_limits.h; ""
// when it passed none. POSIX systems only.
std::string limitPassedAtExit(int status);

// Runs the program in a fresh folder, holding logo as its Logo.txt when given, with typed as its
// whole standard input and a stand-in "clear" first on PATH where the system lets one stand in.
ProgramRun runProgram(const std::string& typed, const std::optional<std::string>& logo);

// Runs the program in folder with its file "input" as standard input, "output" as standard output
// and "errors" as standard error, and the folder first on PATH; fills in all but what it wrote.
ProgramRun runInFolder(const std::string& folder);
