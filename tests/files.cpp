/*
 * Moves whole files and streams into and out of strings; files opened here by path are binary,
 * which keeps their line ends unchanged.
 */
#include "files.h"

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
  // c stays an int so that a 0xFF byte is not taken for EOF.
  for (int c = std::getc(in); c != EOF; c = std::getc(in)) {
    rest += static_cast<char>(c);
  }
  return rest;
}
