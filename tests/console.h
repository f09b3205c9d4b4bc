#pragma once

#include <cstdio>
#include <functional>
#include <string>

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

// Appends what the descriptor gives until text ends with suffix, it closes, or the time is up.
void readUntil(int fd, const std::string& suffix, int milliseconds, std::string* text);

// A stream that reads exactly text, byte for byte; texts of up to 64 KiB.
std::FILE* openReading(const std::string& text);

// Runs body with standard output going to the file at path, as the bytes it writes.
void sendOutputTo(const std::string& path, const std::function<void()>& body);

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
