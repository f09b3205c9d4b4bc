// Feeds any bytes to the menu's reading of a choice, answer after answer until input ends.
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "menu.h"

namespace {

// What an answer starting at from should give, worked out with strtoll, whose base-0 syntax
// is that of "%i": the choice, 0 for an invalid answer, or EOF when only white space is left.
int expectedChoice(const std::vector<char>& input, std::size_t from, std::uint16_t count) {
  while (from < input.size() && std::isspace(static_cast<unsigned char>(input[from])) != 0) {
    ++from;
  }
  if (from == input.size()) {
    return EOF;
  }
  std::string line;
  for (; from < input.size() && input[from] != '\n'; ++from) {
    line += input[from];
  }
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(line.c_str(), &end, 0);
  if (end == line.c_str() || errno == ERANGE || value < 1 || value > count) {
    return 0;
  }
  return static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) {
    return 0;
  }
  // The first byte picks the menu's size, the rest is what the user types.
  const auto count = static_cast<std::uint16_t>(data[0] == 0 ? 1 : data[0]);
  std::vector<char> input(data + 1, data + size);
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  if (in == nullptr) {
    std::abort();
  }
  for (;;) {
    const long before = std::ftell(in);
    const int expected = expectedChoice(input, static_cast<std::size_t>(before), count);
    const int choice = readChoice(in, count);
    if (choice != expected) {
      std::abort();
    }
    if (choice == EOF) {
      break;
    }
    // The answer's line is consumed up to its newline and not one byte further.
    const auto after = static_cast<std::size_t>(std::ftell(in));
    if (after <= static_cast<std::size_t>(before) ||
        (after < input.size() && input[after - 1] != '\n')) {
      std::abort();
    }
  }
  std::fclose(in);
  return 0;
}
