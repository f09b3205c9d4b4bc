#include "expected.h"

#include <sstream>

#include "files.h"

std::string expectedOutput(const std::string& name) { return readFile(EXPECTED_OUTPUT "/" + name); }

std::string choicePrompt() {
  const std::string menu = expectedOutput("menu.txt");
  return menu.substr(menu.rfind("\n\n") + 1);
}

std::size_t lastEntry() {
  std::istringstream lines(expectedOutput("menu.txt"));
  std::size_t entries = 0;
  for (std::string line; std::getline(lines, line);) {
    // An entry's line is its number, a dot and a blank, then its text.
    const std::size_t dot = line.find(". ");
    if (dot != std::string::npos && dot > 0 && line.find_first_not_of("0123456789") == dot) {
      ++entries;
    }
  }
  return entries;
}

namespace {

std::string actionLine(std::size_t entry) {
  std::istringstream lines(expectedOutput("actions.txt"));
  std::string line;
  for (std::size_t n = 1; std::getline(lines, line); ++n) {
    if (n == entry) {
      return line;
    }
  }
  return "(no line in actions.txt for entry " + std::to_string(entry) + ")";
}

}  // namespace

std::string actionOutput(std::size_t entry) {
  return actionLine(entry) + "\n" + expectedOutput("enter-prompt.txt");
}
