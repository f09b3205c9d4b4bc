#include "capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <thread>

#include "files.h"
#include "run_limits.h"
#include "text_mode.h"

std::string readUntilClosed(int fd, std::string* text) {
  const RunLimits limits;
  while (readAvailable(fd, text)) {
    std::string passed = limits.passed(text->size());
    if (!passed.empty()) {
      return passed;
    }
  }
  return "";
}

std::string captureOutput(const std::function<void()>& body) {
  int ends[2] = {-1, -1};
  if (!openPipe(ends)) {
    ADD_FAILURE() << "could not make a pipe for the output";
    return "";
  }
  std::fflush(stdout);
  const int savedOut = dup(STDOUT_FILENO);
  dup2(ends[1], STDOUT_FILENO);
  close(ends[1]);
  // Read while body writes, so that a pipe that is full never holds it up, and so that a body that
  // runs away is seen doing so.
  std::string output;
  std::thread reader([&] {
    const std::string passed = readUntilClosed(ends[0], &output);
    if (!passed.empty()) {
      stopRunaway(passed, output);
    }
  });
  body();
  std::fflush(stdout);
  // Once standard output is back, nothing holds the pipe's writing end, and the reader sees it end.
  dup2(savedOut, STDOUT_FILENO);
  close(savedOut);
  reader.join();
  close(ends[0]);
  return output;
}

ConsoleRun runAtConsole(const std::string& input, const std::function<void()>& body) {
  const std::string dir = makeTempDir();
  const std::string inPath = dir + "/input";
  writeFile(inPath, input);
  // freopen gives stdin a clean buffer, so nothing of an earlier run's input lingers. It reads in
  // text mode, as a console program's standard input does.
  EXPECT_NE(std::freopen(inPath.c_str(), "r", stdin), nullptr);
  ConsoleRun run;
  run.output = captureOutput(body);
  run.unread = readRest(stdin);
  // Windows removes no file that is still open.
  EXPECT_NE(std::freopen(kNullDevice, "r", stdin), nullptr);
  removeTree(dir);
  return run;
}

void readUntil(int fd, const std::string& suffix, std::string* text) {
  const auto ends = [&] {
    return text->size() >= suffix.size() &&
           text->compare(text->size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  auto lastNews = std::chrono::steady_clock::now();
  while (!ends() && text->size() <= kOutputLimit &&
         std::chrono::steady_clock::now() - lastNews < kQuietLimit) {
    const std::size_t before = text->size();
    if (!readAvailable(fd, text)) {
      return;
    }
    if (text->size() != before) {
      lastNews = std::chrono::steady_clock::now();
    }
  }
}
