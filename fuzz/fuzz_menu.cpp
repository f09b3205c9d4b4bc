// Feeds any bytes to the menu's reading of a choice, answer after answer until input ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "choice_reference.h"
#include "menu.h"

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
    // The model of C17's "%i", which no C library changes.
    const std::string_view rest(input.data() + before,
                                input.size() - static_cast<std::size_t>(before));
    const int expected = referenceChoice(rest, count).choice;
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
