#include "datetime.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace {

constexpr int kTrue = -1;
constexpr int kFalse = 0;

int truth(bool value) { return value ? kTrue : kFalse; }

// Reads a number with atoi's syntax, clamped to int; end is left just behind its last digit, or
// at text when there are none.
int readNumber(const char* text, const char** end) {
  const char* p = text;
  while (std::isspace(static_cast<unsigned char>(*p)) != 0) {
    ++p;
  }
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') {
    ++p;
  }
  const char* digits = p;
  // Growth stops just past INT_MAX, so the 64-bit value can neither overflow nor lose the clamp.
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (value <= INT_MAX) {
      value = value * 10 + (*p - '0');
    }
  }
  *end = p == digits ? text : p;
  if (negative) {
    return value > -static_cast<long long>(INT_MIN) ? INT_MIN : static_cast<int>(-value);
  }
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

int readNumber(const char* text) {
  const char* end = nullptr;
  return readNumber(text, &end);
}

// The first character that a separator scan looks at: index 1, or the NUL of an empty text.
const char* scanStart(const char* text) { return *text == '\0' ? text : text + 1; }

// The n-th '.' (from 1) of the text from its second character on, or nullptr.
const char* nthSeparator(const char* text, int n) {
  const char* p = scanStart(text);
  for (; (p = std::strchr(p, '.')) != nullptr; ++p) {
    if (--n == 0) {
      return p;
    }
  }
  return nullptr;
}

// The number after the n-th separator, or 0 without one.
int numberAfterSeparator(const char* text, int n) {
  const char* separator = nthSeparator(text, n);
  return separator == nullptr ? 0 : readNumber(separator + 1);
}

}  // namespace

int isLeapYear(int year) { return truth((year % 4 == 0 && year % 100 != 0) || year % 400 == 0); }

int CheckYear(int year) { return truth(year >= 1000 && year <= 9999); }

int CheckMonth(int month) { return truth(month >= 1 && month <= 12); }

int Checkday(int day, int month, int year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return truth(day >= 1 && day <= 31);
    case 4:
    case 6:
    case 9:
    case 11:
      return truth(day >= 1 && day <= 30);
    case 2:
      return truth((day >= 1 && day <= 28) || (day == 29 && isLeapYear(year) != 0));
    default:
      return kFalse;
  }
}

int isDateValid(Date date) {
  return truth(CheckYear(date.year) != 0 && CheckMonth(date.month) != 0 &&
               Checkday(date.day, date.month, date.year) != 0);
}

int getDay(const char* text) { return readNumber(text); }

int getMonth(const char* text) { return numberAfterSeparator(text, 1); }

int getYear(const char* text) { return numberAfterSeparator(text, 2); }

int brake_points_check(const char* text) { return truth(nthSeparator(text, 3) == nullptr); }

int getDateFromString(const char* text, Date* date) {
  // One pass: a number's own characters hold no '.', so each search for a separator starts where
  // the number before it ended (the first one no earlier than index 1).
  const char* end = nullptr;
  *date = Date{readNumber(text, &end), 0, 0};
  const char* first = std::strchr(std::max(end, scanStart(text)), '.');
  if (first == nullptr) {
    return kFalse;
  }
  date->month = readNumber(first + 1, &end);
  const char* second = std::strchr(end, '.');
  if (second == nullptr) {
    return kFalse;
  }
  date->year = readNumber(second + 1, &end);
  if (isDateValid(*date) == 0) {
    return kFalse;
  }
  return truth(std::strchr(end, '.') == nullptr);
}
