#include "datetime.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kTrue = -1;
constexpr int kFalse = 0;

int truth(bool value) { return value ? kTrue : kFalse; }

// White space as isspace knows it in the C locale, the only one this program runs in.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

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
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = std::min(value * 10 + (*p - '0'), kCap);
  }
  const char* end = p == digits ? text : p;
  return {static_cast<int>(negative ? -value : std::min(value, kCap - 1)), end};
}

// The first character that a separator scan looks at: index 1, or the NUL of an empty text.
const char* scanStart(const char* text) { return *text == '\0' ? text : text + 1; }

// The first '.' at or after p, or nullptr at the end of the text. Behind a number the '.' is
// mostly the very next character, where a plain loop beats a library call.
const char* nextSeparator(const char* p) {
  while (*p != '.' && *p != '\0') {
    ++p;
  }
  return *p == '.' ? p : nullptr;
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

}  // namespace

int isLeapYear(int year) { return truth((year % 4 == 0 && year % 100 != 0) || year % 400 == 0); }

int CheckYear(int year) { return truth(year >= 1000 && year <= 9999); }

int CheckMonth(int month) { return truth(month >= 1 && month <= 12); }

int Checkday(int day, int month, int year) {
  // Days of each month in a common year; a lookup, since a switch on a month mispredicts.
  static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (CheckMonth(month) == 0 || day < 1) {
    return kFalse;
  }
  if (day <= kDaysInMonth[month - 1]) {
    return kTrue;
  }
  return truth(day == 29 && month == 2 && isLeapYear(year) != 0);
}

int isDateValid(Date date) {
  return truth(CheckYear(date.year) != 0 && CheckMonth(date.month) != 0 &&
               Checkday(date.day, date.month, date.year) != 0);
}

int getDay(const char* text) { return readNumber(text).value; }

int getMonth(const char* text) { return numberAfterSeparator(text, 1); }

int getYear(const char* text) { return numberAfterSeparator(text, 2); }

int brake_points_check(const char* text) { return truth(nthSeparator(text, 3) == nullptr); }

int getDateFromString(const char* text, Date* date) {
  // One pass: a number's own characters hold no '.', so each search for a separator starts where
  // the number before it ended (the first one no earlier than index 1).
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
  const Number year = readNumber(second + 1);
  date->year = year.value;
  if (isDateValid(*date) == 0) {
    return kFalse;
  }
  return truth(nextSeparator(year.end) == nullptr);
}
