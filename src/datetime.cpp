#include "datetime.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstring>

namespace {

constexpr int kTrue = -1;
constexpr int kFalse = 0;

int truth(bool value) { return value ? kTrue : kFalse; }

// White space as isspace knows it in the C locale, the only one this program runs in.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of the character if it is a digit; above 9 for any other character.
unsigned digitValue(char c) { return static_cast<unsigned>(c - '0'); }

bool isDigit(char c) { return digitValue(c) <= 9; }

// A number read from text, and where its digits end: just behind the last, or at the start of
// the text when there are none.
struct Number {
  int value;
  const char* end;
};

// Reads a number with atoi's syntax, clamped to the range of int. Marked inline because the
// whole-text reader calls it three times and gains most from having it inlined.
inline Number readNumber(const char* text) {
  const char* p = text;
  while (isBlank(*p)) {
    ++p;
  }
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') {
    ++p;
  }
  const char* digits = p;
  // Capped at -INT_MIN: past it the value only matters as "too large", and the cap keeps
  // value * 10 far inside 64 bits.
  constexpr long long kCap = -static_cast<long long>(INT_MIN);
  long long value = 0;
  for (; isDigit(*p); ++p) {
    value = std::min(value * 10 + digitValue(*p), kCap);
  }
  const char* end = p == digits ? text : p;
  return {static_cast<int>(negative ? -value : std::min(value, kCap - 1)), end};
}

// The first character that a separator scan looks at: index 1, or the NUL of an empty text.
const char* scanStart(const char* text) { return *text == '\0' ? text : text + 1; }

// The first '.' at or after p, or nullptr at the end of the text. Behind a number the '.' is
// mostly the very next character, or the NUL behind the year, so that one is looked at first;
// strchr takes a longer search many bytes a step.
const char* nextSeparator(const char* p) {
  if (*p == '.' || *p == '\0') {
    return *p == '.' ? p : nullptr;
  }
  return std::strchr(p + 1, '.');
}

// The n-th '.' (from 1) of the text from its second character on, or nullptr.
const char* nthSeparator(const char* text, int n) {
  const char* p = nextSeparator(scanStart(text));
  while (p != nullptr && --n > 0) {
    p = nextSeparator(p + 1);
  }
  return p;
}

// The number after the n-th separator, or 0 without one.
int numberAfterSeparator(const char* text, int n) {
  const char* separator = nthSeparator(text, n);
  return separator == nullptr ? 0 : readNumber(separator + 1).value;
}

// isDateValid on the numbers themselves: a record passed by value can be packed into a register
// through memory, and loading what was just stored stalls. Truth values are -1 or 0, so & combines
// them without a branch for each. Checkday is false in every month outside 1 to 12, so it answers
// for CheckMonth too; asked apart, CheckMonth gives g++ an early way out that it takes as a
// branch. Marked inline, as is readYearOn, because both lie on the path of every common date,
// where g++ would otherwise leave a call.
inline int isValid(int day, int month, int year) {
  return CheckYear(year) & Checkday(day, month, year);
}

// The width of a number whose second character is c: 1 when that is the '.' behind it, else 2.
// A look-up, since from a comparison the compiler would learn the width and branch on it.
constexpr auto kWidthBefore = [] {
  std::array<unsigned char, 256> widths{};
  widths.fill(2);
  widths['.'] = 1;
  return widths;
}();

std::size_t widthBefore(char c) { return kWidthBefore[static_cast<unsigned char>(c)]; }

// A number of one or two digits that starts at text; width tells which.
unsigned smallNumber(const char* text, std::size_t width) {
  // With one digit, the number's first digit and its last are the same character.
  return static_cast<unsigned>(width - 1) * 10 * digitValue(text[0]) + digitValue(text[width - 1]);
}

// The day and month of a text that starts the way people type dates most: one or two digits, a
// '.', one or two digits, a '.'. Returns where the year starts, or nullptr (leaving date alone)
// for any other text. For such a start the general reading finds these very numbers, and its
// second separator is the '.' behind the month, so reading on from there is the general reading
// itself. Each character is looked at only once those before it are known not to be the NUL, and
// the widths come from whether a '.' follows a first digit, not from a loop whose end the
// processor would have to guess.
const char* readCommonStart(const char* text, Date* date) {
  if (!isDigit(text[0])) {
    return nullptr;
  }
  const std::size_t dayWidth = widthBefore(text[1]);
  if (!(isDigit(text[dayWidth - 1]) && text[dayWidth] == '.')) {
    return nullptr;
  }
  const char* month = text + dayWidth + 1;
  if (!isDigit(month[0])) {
    return nullptr;
  }
  const std::size_t monthWidth = widthBefore(month[1]);
  if (!(isDigit(month[monthWidth - 1]) && month[monthWidth] == '.')) {
    return nullptr;
  }
  *date = Date{static_cast<int>(smallNumber(text, dayWidth)),
               static_cast<int>(smallNumber(month, monthWidth)), 0};
  return month + monthWidth + 1;
}

// Reads on from the year, which starts at text, into a date that holds its day and month. Nearly
// every year is four digits that end the text: those are taken in fixed places, where the number
// reader would come to the same value and the separator scan to the NUL.
inline int readYearOn(const char* text, Date* date) {
  if (isDigit(text[0]) && isDigit(text[1]) && isDigit(text[2]) && isDigit(text[3]) &&
      text[4] == '\0') {
    date->year = static_cast<int>(smallNumber(text, 2) * 100 + smallNumber(text + 2, 2));
    return isValid(date->day, date->month, date->year);
  }
  const Number year = readNumber(text);
  date->year = year.value;
  // Years outside 1000 to 9999 are common among such texts, and for them the day needs no look.
  if (CheckYear(year.value) == 0 || Checkday(date->day, date->month, year.value) == 0) {
    return kFalse;
  }
  return truth(nextSeparator(year.end) == nullptr);
}

// Reads any text, in one pass: a number's own characters hold no '.', so each search for a
// separator starts where the number before it ended (the first one no earlier than index 1).
int readAnyText(const char* text, Date* date) {
  const Number day = readNumber(text);
  *date = Date{day.value, 0, 0};
  const char* first = nextSeparator(std::max(day.end, scanStart(text)));
  if (first == nullptr) {
    return kFalse;
  }
  const Number month = readNumber(first + 1);
  date->month = month.value;
  const char* second = nextSeparator(month.end);
  if (second == nullptr) {
    return kFalse;
  }
  return readYearOn(second + 1, date);
}

}  // namespace

int isLeapYear(int year) { return truth((year % 4 == 0 && year % 100 != 0) || year % 400 == 0); }

int CheckYear(int year) { return truth(year >= 1000 && year <= 9999); }

int CheckMonth(int month) { return truth(month >= 1 && month <= 12); }

int Checkday(int day, int month, int year) {
  // Only 29 February depends on the year. Hardly any date is that day, so the branch is as good
  // as always predicted.
  if (day == 29 && month == 2) {
    return isLeapYear(year);
  }
  // The last day of each month in a common year, behind a 0 that every month outside 1 to 12
  // looks up. No branch: whether a date is valid is as good as random, and a mispredicted branch
  // would cost more than the look-up.
  static constexpr int kLastDay[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int lastDay = kLastDay[CheckMonth(month) & month];
  // Counted from 1 as unsigned, day 0 and every negative day lie above any last day, so that one
  // comparison stands for both ends of the month; it is quicker on every date than two.
  return truth(static_cast<unsigned>(day) - 1 < static_cast<unsigned>(lastDay));
}

int isDateValid(Date date) { return isValid(date.day, date.month, date.year); }

int getDay(const char* text) { return readNumber(text).value; }

int getMonth(const char* text) { return numberAfterSeparator(text, 1); }

int getYear(const char* text) { return numberAfterSeparator(text, 2); }

int brake_points_check(const char* text) { return truth(nthSeparator(text, 3) == nullptr); }

int getDateFromString(const char* text, Date* date) {
  const char* year = readCommonStart(text, date);
  return year != nullptr ? readYearOn(year, date) : readAnyText(text, date);
}
