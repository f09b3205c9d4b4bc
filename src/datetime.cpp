#include "datetime.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kTrue = -1;
constexpr int kFalse = 0;

int truth(bool value) { return value ? kTrue : kFalse; }

// White space as isspace knows it in the C locale, the only one this program runs in: blank, tab,
// newline, vertical tab, form feed and carriage return.
bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number read from text, and where its digits end: just behind the last, or at the start of the
// text when it has none.
struct Number {
  int value;
  const char* end;
};

// The number at the start of text, read as atoi reads it (white space, an optional sign, decimal
// digits up to the first other character, 0 without digits), but clamped to the range of int
// where atoi's result would be undefined.
Number readNumber(const char* text) {
  const char* p = text;
  while (isWhiteSpace(*p)) {
    ++p;
  }
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') {
    ++p;
  }
  const char* digits = p;
  // Beyond INT_MAX + 1 the exact value no longer matters, and stopping there keeps it far from
  // overflowing however many digits follow.
  constexpr long long kBeyondInt = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  for (; isDigit(*p); ++p) {
    value = std::min((value * 10) + (*p - '0'), kBeyondInt);
  }
  return {static_cast<int>(std::clamp<long long>(negative ? -value : value, INT_MIN, INT_MAX)),
          p == digits ? text : p};
}

// The first separator at or after p, or nullptr when the text ends before one (or p is nullptr).
const char* nextSeparator(const char* p) {
  for (; p != nullptr && *p != '\0'; ++p) {
    if (*p == '.') {
      return p;
    }
  }
  return nullptr;
}

// The text's first separator at or after from. The text's first character is never one.
const char* firstSeparator(const char* text, const char* from) {
  return *text == '\0' ? nullptr : nextSeparator(std::max(from, text + 1));
}

// The separator that follows the given one, or nullptr when there is none (or none was given).
const char* separatorAfter(const char* separator) {
  return separator == nullptr ? nullptr : nextSeparator(separator + 1);
}

// The number that follows the separator; 0, ending nowhere, when there is no separator.
Number numberAfter(const char* separator) {
  return separator == nullptr ? Number{0, nullptr} : readNumber(separator + 1);
}

// The days of the month in that year; 0 for a month outside 1 to 12.
int daysInMonth(int month, int year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return isLeapYear(year) != 0 ? 29 : 28;
    default:
      return 0;
  }
}

}  // namespace

int isLeapYear(int year) { return truth((year % 4 == 0 && year % 100 != 0) || year % 400 == 0); }

int CheckYear(int year) { return truth(year >= 1000 && year <= 9999); }

int CheckMonth(int month) { return truth(month >= 1 && month <= 12); }

int Checkday(int day, int month, int year) {
  return truth(day >= 1 && day <= daysInMonth(month, year));
}

int isDateValid(Date date) {
  return truth(CheckYear(date.year) != 0 && CheckMonth(date.month) != 0 &&
               Checkday(date.day, date.month, date.year) != 0);
}

int getDay(const char* text) { return readNumber(text).value; }

int getMonth(const char* text) { return numberAfter(firstSeparator(text, text)).value; }

int getYear(const char* text) {
  return numberAfter(separatorAfter(firstSeparator(text, text))).value;
}

int brake_points_check(const char* text) {
  return truth(separatorAfter(separatorAfter(firstSeparator(text, text))) == nullptr);
}

// The same steps as getDay, getMonth, getYear and brake_points_check, in one pass: a number holds
// no '.', so each separator is looked for behind the number in front of it.
int getDateFromString(const char* text, Date* date) {
  const Number day = readNumber(text);
  const char* first = firstSeparator(text, day.end);
  const Number month = numberAfter(first);
  const char* second = nextSeparator(month.end);
  const Number year = numberAfter(second);
  const char* third = nextSeparator(year.end);
  const Date read{day.value, month.value, year.value};
  const bool valid = isDateValid(read) != 0;
  *date = read;
  return truth(valid && third == nullptr);
}
