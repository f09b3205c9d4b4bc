#include "console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "scheibenhort-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp failed";
  }
  return pattern;
}

void removeTree(const std::string& path) { std::filesystem::remove_all(path); }

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string readRest(std::FILE* in) {
  std::string rest;
  for (int c = std::getc(in); c != EOF; c = std::getc(in)) {
    rest += static_cast<char>(c);
  }
  return rest;
}

std::string searchPath() {
  const char* path = std::getenv("PATH");
  return path == nullptr ? "" : path;
}

void writeStandInClear(const std::string& folder) {
  const std::string path = folder + "/clear";
  writeFile(path, "#!/bin/sh\nprintf '[clear]\\n'\n");
  chmod(path.c_str(), 0755);
}

StandInClearOnPath::StandInClearOnPath() : dir_(makeTempDir()), savedPath_(searchPath()) {
  writeStandInClear(dir_);
  setenv("PATH", (dir_ + ":" + savedPath_).c_str(), 1);
}

StandInClearOnPath::~StandInClearOnPath() {
  setenv("PATH", savedPath_.c_str(), 1);
  removeTree(dir_);
}

ConsoleRun runAtConsole(const std::string& input, const std::function<void()>& body) {
  const std::string dir = makeTempDir();
  const std::string inPath = dir + "/input";
  const std::string outPath = dir + "/output";
  writeFile(inPath, input);
  // freopen gives stdin a clean buffer, so nothing of an earlier run's input lingers.
  EXPECT_NE(std::freopen(inPath.c_str(), "r", stdin), nullptr);

  std::fflush(stdout);
  const int savedOut = dup(STDOUT_FILENO);
  const int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(outFd, STDOUT_FILENO);
  close(outFd);
  body();
  std::fflush(stdout);
  dup2(savedOut, STDOUT_FILENO);
  close(savedOut);

  ConsoleRun run{readFile(outPath), readRest(stdin)};
  removeTree(dir);
  return run;
}

bool readAvailable(int fd, std::string* text) {
  pollfd ready{fd, POLLIN, 0};
  if (poll(&ready, 1, 100) <= 0) {
    return true;
  }
  char chunk[256];
  const ssize_t n = read(fd, chunk, sizeof chunk);
  if (n <= 0) {
    return false;
  }
  text->append(chunk, static_cast<std::size_t>(n));
  return true;
}

namespace {

// Appends what the pipe gives until text ends with suffix, the pipe closes, or the time is up.
void readUntil(int fd, const std::string& suffix, int milliseconds, std::string* text) {
  const auto ends = [&] {
    return text->size() >= suffix.size() &&
           text->compare(text->size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  for (int waited = 0; waited < milliseconds && !ends(); waited += 100) {
    if (!readAvailable(fd, text)) {
      return;
    }
  }
}

}  // namespace

PipedRun runThroughPipes(const std::function<int()>& body, const std::string& prompt,
                         const std::string& answer) {
  int toChild[2] = {-1, -1};
  int fromChild[2] = {-1, -1};
  PipedRun run;
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
    ADD_FAILURE() << "pipe failed";
    return run;
  }
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
      close(fd);
    }
    // An earlier test may have read standard input to its end; this one starts afresh.
    std::clearerr(stdin);
    const int status = body();
    std::fflush(stdout);
    _exit(status);
  }
  close(toChild[0]);
  close(fromChild[1]);
  readUntil(fromChild[0], prompt, 10000, &run.beforeAnswer);
  if (write(toChild[1], answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) {
    ADD_FAILURE() << "could not send the answer";
  }
  close(toChild[1]);
  // With its input closed the child answers end of input and exits, closing the pipe.
  while (readAvailable(fromChild[0], &run.afterAnswer)) {
  }
  close(fromChild[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
