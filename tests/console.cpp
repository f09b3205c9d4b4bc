#include "console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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
