#pragma once
// The date reader's results worked out from their definition with the C library, apart from the
// module: strtol for each number, clamped to int; separators searched from the second character
// on; the calendar from <chrono>.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>

struct DateReference {
  int day;
  int month;
  int year;
  int fewSeparators;  // brake_points_check: -1 for at most two '.' after the first character
  int verdict;        // getDateFromString: -1 for a valid date
};

// The number at the start of text, as atoi reads it, clamped to the range of int.
inline int referenceNumber(const char* text) {
  return static_cast<int>(std::clamp<long>(std::strtol(text, nullptr, 10), INT_MIN, INT_MAX));
}

// The n-th '.' (from 1) after the first character, or nullptr.
inline const char* referenceSeparator(const char* text, int n) {
  if (*text == '\0') {
    return nullptr;
  }
  for (const char* p = text + 1; *p != '\0'; ++p) {
    if (*p == '.' && --n == 0) {
      return p;
    }
  }
  return nullptr;
}

inline int referenceNumberAfter(const char* text, int n) {
  const char* separator = referenceSeparator(text, n);
  return separator == nullptr ? 0 : referenceNumber(separator + 1);
}

// Whether the numbers name a day of the Gregorian calendar with a year from 1000 to 9999.
inline bool referenceCalendar(int day, int month, int year) {
  if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    return false;
  }
  return std::chrono::year_month_day{std::chrono::year{year},
                                     std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}}
      .ok();
}

inline DateReference referenceReading(const char* text) {
  DateReference r{referenceNumber(text), referenceNumberAfter(text, 1),
                  referenceNumberAfter(text, 2), 0, 0};
  r.fewSeparators = referenceSeparator(text, 3) == nullptr ? -1 : 0;
  r.verdict = referenceCalendar(r.day, r.month, r.year) && r.fewSeparators != 0 ? -1 : 0;
  return r;
}
