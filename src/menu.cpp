#include "menu.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "tools.h"

namespace {

// The ruler under every menu's title.
constexpr char kRulerCharacter = '=';
constexpr unsigned int kRulerWidth = 50;

// Any magnitude at this cap or above is out of range for a 32-bit int, so it needs no exact value.
constexpr unsigned long long kSaturated = 1ULL << 32;

// The value of c as a digit, or 36 when c is no digit in any base.
unsigned digitValue(int c) {
  if (c >= '0' && c <= '9') {
    return static_cast<unsigned>(c - '0');
  }
  if (c >= 'a' && c <= 'z') {
    return static_cast<unsigned>(c - 'a' + 10);
  }
  if (c >= 'A' && c <= 'Z') {
    return static_cast<unsigned>(c - 'A' + 10);
  }
  return 36;
}

// Reads digits of the base and leaves the first other character unread.
unsigned long long readDigits(std::FILE* in, unsigned base) {
  unsigned long long value = 0;
  int c = std::getc(in);
  for (; c != EOF && digitValue(c) < base; c = std::getc(in)) {
    value = std::min((value * base) + digitValue(c), kSaturated);
  }
  std::ungetc(c, in);
  return value;
}

// Reads the digits of a "%i" number after its sign: decimal, octal after 0, hexadecimal after 0x.
// Returns false when no digit follows.
bool readMagnitude(std::FILE* in, unsigned long long* magnitude) {
  const int first = std::getc(in);
  if (first == '0') {
    const int next = std::getc(in);
    if (next == 'x' || next == 'X') {
      *magnitude = readDigits(in, 16);
      return true;
    }
    std::ungetc(next, in);
    *magnitude = readDigits(in, 8);
    return true;
  }
  std::ungetc(first, in);
  if (first == EOF || digitValue(first) > 9) {
    return false;
  }
  *magnitude = readDigits(in, 10);
  return true;
}

}  // namespace

int readChoice(std::FILE* in, std::uint16_t count) {
  std::fflush(stdout);
  int c = std::getc(in);
  while (c != EOF && std::isspace(c) != 0) {
    c = std::getc(in);
  }
  if (c == EOF) {
    return EOF;
  }
  const bool negative = c == '-';
  if (c != '-' && c != '+') {
    std::ungetc(c, in);
  }
  unsigned long long magnitude = 0;
  const bool read = readMagnitude(in, &magnitude);
  discardLine(in);
  // A negative number, as unsigned, lies far above any count.
  if (!read || negative || magnitude == 0 || magnitude > count) {
    return 0;
  }
  return static_cast<int>(magnitude);
}

int getMenu(const char* title, const char* const entries[], std::uint16_t count) {
  for (;;) {
    clearScreen();
    std::puts(title);
    printLine(kRulerCharacter, kRulerWidth);
    for (unsigned int n = 1; n <= count; ++n) {
      std::printf("%u. %s\n", n, entries[n - 1]);
    }
    std::putchar('\n');
    std::puts("Your choice:");
    const int choice = readChoice(stdin, count);
    if (choice == EOF) {
      // Nobody is left to answer: end as the last entry does.
      std::exit(1);
    }
    if (choice != 0) {
      return choice;
    }
  }
}
