#pragma once

// A model of how the menu reads an answer, written from C17's definition of "%i" (that of strtol
// with base 0) rather than taken from a C library: C libraries that follow C23 read 0b1 as binary
// 1, where C17 and Windows' C library read the number 0 followed by the rest of the line, as the
// menu always has.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

// What the model makes of an answer: the choice (0 when the menu is drawn again, EOF when input
// ended) and how many bytes of the typed text the reading consumed.
struct ReferenceAnswer {
  int choice;
  std::size_t consumed;
};

namespace reference {

// White space as "%i" skips it in the "C" locale.
constexpr bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The value of c as a digit of the base, or -1 when it is none.
constexpr int digit(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

}  // namespace reference

// The answer at the start of typed: white space, empty lines included, is skipped; then comes an
// integer constant with an optional sign (hexadecimal after 0x or 0X and a hexadecimal digit,
// octal after 0, decimal after 1 to 9), of which the longest initial part counts. The rest of its
// line is discarded. A number from 1 to count is the choice; anything else, a negative or huge
// number included, draws the menu again.
inline ReferenceAnswer referenceChoice(std::string_view typed, std::uint16_t count) {
  std::size_t at = 0;
  while (at < typed.size() && reference::isSpace(typed[at])) {
    ++at;
  }
  if (at == typed.size()) {
    return {EOF, typed.size()};
  }
  const std::size_t newline = typed.find('\n', at);
  const std::size_t lineEnd = newline == std::string_view::npos ? typed.size() : newline;
  const std::size_t consumed = newline == std::string_view::npos ? typed.size() : newline + 1;
  std::string_view number = typed.substr(at, lineEnd - at);
  const bool negative = !number.empty() && number.front() == '-';
  if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
    number.remove_prefix(1);
  }
  int base = 10;
  if (number.size() >= 3 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X') &&
      reference::digit(number[2], 16) >= 0) {
    base = 16;
    number.remove_prefix(2);
  } else if (!number.empty() && number[0] == '0') {
    base = 8;
  } else if (number.empty() || reference::digit(number[0], 10) < 0) {
    return {0, consumed};
  }
  // Past 2^32 the exact value no longer matters: no such number is a choice.
  constexpr std::uint64_t kHuge = std::uint64_t{1} << 32;
  std::uint64_t value = 0;
  for (const char c : number) {
    const int d = reference::digit(c, base);
    if (d < 0) {
      break;
    }
    value = (value * static_cast<std::uint64_t>(base)) + static_cast<std::uint64_t>(d);
    value = value > kHuge ? kHuge : value;
  }
  const bool chosen = !negative && value >= 1 && value <= count;
  return {chosen ? static_cast<int>(value) : 0, consumed};
}
