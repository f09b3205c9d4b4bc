#include "expected.h"

#include <sstream>

#include "files.h"

std::string expectedOutput(const std::string& name) { return readFile(EXPECTED_OUTPUT "/" + name); }

std::string choicePrompt() {
  const std::string menu = expectedOutput("menu.txt");
  return menu.substr(menu.rfind("\n\n") + 1);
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
