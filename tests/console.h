#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

// The limits of every run under test, past which it is stopped as a runaway and its test fails:
// far above what any test prints (some KiB) and above the program's three-second pause, and well
// below CTest's own time limits. The time limit counts the processor time that the run uses, which
// no number of runs sharing few processors stretches; a run that waits uses none and fills no
// disk, and is held to a wall limit of its own. The build sets them, for the test scripts too.
constexpr std::size_t kOutputLimit = SCHEIBENHORT_OUTPUT_LIMIT;
constexpr std::chrono::seconds kTimeLimit{SCHEIBENHORT_TIME_LIMIT};
constexpr std::chrono::seconds kWaitLimit{SCHEIBENHORT_WAIT_LIMIT};

// What a test says of a run that passed each limit.
inline const std::string kPastOutputLimit =
    "it printed more than " + std::to_string(kOutputLimit) + " bytes";
inline const std::string kPastTimeLimit =
    "it used more than " + std::to_string(kTimeLimit.count()) + " s of processor time";
inline const std::string kPastWaitLimit =
    "it ran for more than " + std::to_string(kWaitLimit.count()) + " s";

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
// is mostly the same again.
constexpr std::size_t kRunawayShown = 300;

// What a test says of a run stopped at a limit: which one, and how its output began.
std::string runawayReport(const std::string& limit, const std::string& printed);

// Ends this test program with the report and the status 125, which no code under test ends with:
// code that runs away inside it cannot be stopped otherwise.
[[noreturn]] void stopRunaway(const std::string& limit, const std::string& printed);

// Appends what the descriptor gives until it closes; returns the limit the run passed first, if
// any, and "" once it has closed within both.
std::string readUntilClosed(int fd, std::string* text);

// What a piece of code did at the console: what it printed and what it left of its input.
struct ConsoleRun {
  std::string output;
  std::string unread;
};

// Runs body with standard input reading exactly input and standard output captured.
ConsoleRun runAtConsole(const std::string& input, const std::function<void()>& body);

// Appends what the descriptor gives within 100 ms, if anything; false once it is closed.
bool readAvailable(int fd, std::string* text);

// What a child process showed on a pipe while it waited for its answer, and what it showed after.
struct PipedRun {
  std::string beforeAnswer;
  std::string afterAnswer;
  int exitStatus = -1;  // -1 when it did not exit normally
};

// Runs body in a child process whose standard input and output are pipes, as when another program
// drives this one. Reads what it prints until that ends with prompt (or 10 s pass) before sending
// answer; the child exits with what body returns.
PipedRun runThroughPipes(const std::function<int()>& body, const std::string& prompt,
                         const std::string& answer);

// A fresh, empty folder under the system's temporary folder; removed with its files by removeTree.
std::string makeTempDir();

// Removes a folder made by makeTempDir, with everything in it.
void removeTree(const std::string& path);

// Writes text to a file, replacing what it held.
void writeFile(const std::string& path, const std::string& text);

// The whole content of a file.
std::string readFile(const std::string& path);

// Everything the stream still holds, read to its end.
std::string readRest(std::FILE* in);

// Writes a "clear" into folder that prints kClearMarker in place of clearing the terminal, where
// the system lets one stand in; on Windows it says that the test cannot see the screen cleared.
void writeStandInClear(const std::string& folder);

// The PATH the tests were started with ("" when there is none).
std::string searchPath();

// Puts a stand-in "clear" first on PATH for as long as it lives.
class StandInClearOnPath {
 public:
  StandInClearOnPath();
  ~StandInClearOnPath();
  StandInClearOnPath(const StandInClearOnPath&) = delete;
  StandInClearOnPath& operator=(const StandInClearOnPath&) = delete;

 private:
  std::string dir_;
  std::string savedPath_;
};

// What the stand-in "clear" prints: a marker, or nothing on Windows, where "cls" is built into the
// command processor and no stand-in can take its place.
std::string clearMarker();
inline const std::string kClearMarker = clearMarker();

// Appends what the descriptor gives until text ends with suffix, it closes, the time is up, or it
// has given more than kOutputLimit.
void readUntil(int fd, const std::string& suffix, int milliseconds, std::string* text);

// A stream that reads exactly text, byte for byte.
std::FILE* openReading(const std::string& text);

// Runs body with standard output going into a pipe, and returns the bytes it wrote there. A body
// that passes a limit ends this test program with the report.
std::string captureOutput(const std::function<void()>& body);

// Makes a pipe whose ends pass bytes unchanged; false when the system cannot.
bool openPipe(int ends[2]);

// The name of the device that reads as empty and swallows what is written.
extern const char* const kNullDevice;

// What printLogo prints where Logo.txt is a folder: POSIX opens it and fails at the first read;
// Windows cannot open it.
extern const char* const kPrintedForLogoFolder;

// What reading a file in text mode gives of its bytes: the bytes themselves on POSIX systems; on
// Windows each CR before a LF is dropped and the text ends at a Ctrl-Z.
std::string readAsText(const std::string& bytes);

// The text as a console program prints it in text mode, with the platform's line ends: "\r\n" on
// Windows, "\n" elsewhere.
std::string withLineEnds(const std::string& text);

// Memory that ends where a page begins that no read may touch, so that a read past it faults.
class GuardedMemory {
 public:
  GuardedMemory();
  ~GuardedMemory();
  GuardedMemory(const GuardedMemory&) = delete;
  GuardedMemory& operator=(const GuardedMemory&) = delete;

  // The first byte that may not be read; the page in front of it may be written.
  char* end() const { return end_; }

 private:
  void* area_ = nullptr;
  char* end_ = nullptr;
};
