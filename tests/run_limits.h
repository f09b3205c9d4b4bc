#pragma once

#include <chrono>
#include <cstddef>
#include <string>

// The limits of every run under test, past which it is stopped and its test fails:
// far above what any test prints (some KiB) and above the program's start-up pause, and well
// below CTest's own time limits. The time limit counts the processor time that the run uses, which
// no number of runs sharing few processors stretches; a run that waits uses none and fills no
// disk, and is held to a wall limit of its own. The build sets them, for the test scripts too.
constexpr std::size_t kOutputLimit = SCHEIBENHORT_OUTPUT_LIMIT;
constexpr std::chrono::seconds kTimeLimit{SCHEIBENHORT_TIME_LIMIT};
constexpr std::chrono::seconds kWaitLimit{SCHEIBENHORT_WAIT_LIMIT};
// How long a run that waits for input, shows nothing new and uses no processor time is given
// before a test that waits for something else gives up on it: the program's start-up pause busies
// the processor, and it sleeps nowhere else.
constexpr std::chrono::seconds kQuietLimit{SCHEIBENHORT_QUIET_LIMIT};

// What a test says of a run that passed each limit, in the build's words.
inline const std::string kPastOutputLimit = SCHEIBENHORT_PAST_OUTPUT_LIMIT;
inline const std::string kPastTimeLimit = SCHEIBENHORT_PAST_TIME_LIMIT;
inline const std::string kPastWaitLimit = SCHEIBENHORT_PAST_WAIT_LIMIT;

// The processor time this process has used so far, in seconds: 0 where the system does not count
// it, as wine does not.
double processorSeconds();

// Holds a run under test to those limits, counting its time from when it is made. The processor
// time it counts is this process's, as a capture of code under test in this process needs; a
// child process is held to the time limit by its system (see limitProcessorTime).
class RunLimits {
 public:
  // Which limit a run that has printed so many bytes has passed, in the words above; "" within
  // all three.
  std::string passed(std::size_t printed) const;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double startProcessor_ = processorSeconds();
};

// How much of a stopped run's output its test shows: the start shows what ran away, and the rest
// is mostly the same again; the end shows where a run waited.
constexpr std::size_t kReportBytes = SCHEIBENHORT_REPORT_BYTES;

// What a test says of a run stopped at a limit: which one, and how its output began, or for a run
// that waited, how it ended.
std::string limitReport(const std::string& limit, const std::string& printed);

// Ends this test program with the report and the build's status for a stopped run, with which no
// code under test ends: code that runs away inside it cannot be stopped otherwise.
[[noreturn]] void stopRunaway(const std::string& limit, const std::string& printed);
