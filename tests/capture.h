#pragma once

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
// drives this one. Reads what it prints until that ends with prompt (or nothing new comes for
// kQuietLimit) before sending answer; the child exits with what body returns.
PipedRun runThroughPipes(const std::function<int()>& body, const std::string& prompt,
                         const std::string& answer);

// Appends what the descriptor gives until text ends with suffix, it closes, it gives nothing new
// for kQuietLimit, or it has given more than kOutputLimit.
void readUntil(int fd, const std::string& suffix, std::string* text);

// Runs body with standard output going into a pipe, and returns the bytes it wrote there. A body
// that passes a limit ends this test program with the report.
std::string captureOutput(const std::function<void()>& body);

// Makes a pipe whose ends pass bytes unchanged; false when the system cannot.
bool openPipe(int ends[2]);

// Appends what the descriptor gives until it closes; returns the limit the run passed first, if
// any, and "" once it has closed within both.
std::string readUntilClosed(int fd, std::string* text);
