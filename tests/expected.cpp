#include "expected.h"

#include <sstream>
#include <string>
#include <vector>

#include "files.h"

std::string expectedOutput(const std::string& name) { return readFile(EXPECTED_OUTPUT "/" + name); }

std::string choicePrompt() {
  const std::string menu = expectedOutput("menu.txt");
  return menu.substr(menu.rfind("\n\n") + 1);
}

std::string ruler() {
  const std::string menu = expectedOutput("menu.txt");
  const std::size_t start = menu.find('\n') + 1;
  return menu.substr(start, menu.find('\n', start) - start);
}

int pauseSeconds() { return std::stoi(expectedOutput("pause-seconds.txt")); }

namespace {

// The texts of menu.txt's entries, in order.
std::vector<std::string> entryTexts() {
  std::istringstream lines(expectedOutput("menu.txt"));
  std::vector<std::string> texts;
  for (std::string line; std::getline(lines, line);) {
    // An entry's line is its number, a dot and a blank, then its text.
    const std::size_t dot = line.find(". ");
    if (dot != std::string::npos && dot > 0 && line.find_first_not_of("0123456789") == dot) {
      texts.push_back(line.substr(dot + 2));
    }
  }
  return texts;
}

std::string actionLine(std::size_t entry) {
  std::istringstream lines(expectedOutput("actions.txt"));
  std::string line;
  // Entries count from 1, so entry 0 or one past the last line ends in the message below.
  for (std::size_t n = 1; std::getline(lines, line); ++n) {
    if (n == entry) {
      return line;
    }
  }
  return "(no line in actions.txt for entry " + std::to_string(entry) + ")";
}

}  // namespace

std::size_t lastEntry() { return entryTexts().size(); }

std::string entryText(std::size_t entry) {
  const std::vector<std::string> texts = entryTexts();
  return entry >= 1 && entry <= texts.size() ? texts[entry - 1] : "";
}

std::string actionOutput(std::size_t entry) {
  return actionLine(entry) + "\n" + expectedOutput("enter-prompt.txt");
}
