#include "console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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

ConsoleRun runAtConsole(const std::string& input, const std::function<void()>& body) {
  const std::string dir = makeTempDir();
  const std::string inPath = dir + "/input";
  const std::string outPath = dir + "/output";
  writeFile(inPath, input);
  // freopen gives stdin a clean buffer, so nothing of an earlier run's input lingers. It reads in
  // text mode, as a console program's standard input does.
  EXPECT_NE(std::freopen(inPath.c_str(), "r", stdin), nullptr);
  sendOutputTo(outPath, body);
  ConsoleRun run{readFile(outPath), readRest(stdin)};
  // Windows removes no file that is still open.
  EXPECT_NE(std::freopen(kNullDevice, "r", stdin), nullptr);
  removeTree(dir);
  return run;
}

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
