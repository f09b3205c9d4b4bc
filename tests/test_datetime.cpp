#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "date_reference.h"
#include "datetime.h"
#include "guarded_memory.h"

// Outside the unnamed namespace, beside DateReference, so that GoogleTest finds them.
bool operator==(const DateReference& a, const DateReference& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year &&
         a.fewSeparators == b.fewSeparators && a.verdict == b.verdict;
}

std::ostream& operator<<(std::ostream& os, const DateReference& r) {
  return os << "{" << r.day << ", " << r.month << ", " << r.year << "} separators "
            << r.fewSeparators << " verdict " << r.verdict;
}

namespace {

struct Reading {
  int verdict;
  Date date;
};

bool operator==(const Reading& a, const Reading& b) {
  return a.verdict == b.verdict && a.date.day == b.date.day && a.date.month == b.date.month &&
         a.date.year == b.date.year;
}

std::ostream& operator<<(std::ostream& os, const Reading& r) {
  return os << r.verdict << " {" << r.date.day << ", " << r.date.month << ", " << r.date.year
            << "}";
}

// The text in a buffer of exactly its length and the NUL, so that a read past it is caught.
std::vector<char> exactBuffer(const std::string& text) {
  return std::vector<char>(text.c_str(), text.c_str() + text.size() + 1);
}

Reading readDate(const std::string& text) {
  const std::vector<char> buffer = exactBuffer(text);
  Reading r{1, {-7, -7, -7}};
  r.verdict = getDateFromString(buffer.data(), &r.date);
  return r;
}

// The same reading, composed step by step from the single readers and checks.
Reading composeDate(const std::string& text) {
  const std::vector<char> buffer = exactBuffer(text);
  const Date date{getDay(buffer.data()), getMonth(buffer.data()), getYear(buffer.data())};
  const int verdict = isDateValid(date) != 0 ? brake_points_check(buffer.data()) : 0;
  return {verdict, date};
}

struct DateCase {
  const char* text;
  Reading expected;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class DateFromString : public testing::TestWithParam<DateCase> {};

TEST_P(DateFromString, GivesVerdictAndRecord) {
  EXPECT_EQ(readDate(GetParam().text), GetParam().expected);
  EXPECT_EQ(composeDate(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateFromString,
    testing::Values(
        DateCase{"24.12.2021", {-1, {24, 12, 2021}}}, DateCase{"29.02.2000", {-1, {29, 2, 2000}}},
        DateCase{"29.02.1900", {0, {29, 2, 1900}}}, DateCase{"29.2.2024", {-1, {29, 2, 2024}}},
        DateCase{"31.04.2021", {0, {31, 4, 2021}}}, DateCase{"30.04.2021", {-1, {30, 4, 2021}}},
        DateCase{"31.12.9999", {-1, {31, 12, 9999}}}, DateCase{"1.1.1000", {-1, {1, 1, 1000}}},
        DateCase{"1.1.999", {0, {1, 1, 999}}}, DateCase{"1.1.10000", {0, {1, 1, 10000}}},
        DateCase{"01.01.2000", {-1, {1, 1, 2000}}}, DateCase{"  1.1.2000", {-1, {1, 1, 2000}}},
        DateCase{"1. 1. 2000", {-1, {1, 1, 2000}}},
        DateCase{"\t\n\v\f\r 1.+1.\t+02000", {-1, {1, 1, 2000}}},
        DateCase{"1.1.2000abc", {-1, {1, 1, 2000}}}, DateCase{"1.1.2000.5", {0, {1, 1, 2000}}},
        DateCase{"1.1.2000.", {0, {1, 1, 2000}}}, DateCase{"1.1", {0, {1, 1, 0}}},
        DateCase{"", {0, {0, 0, 0}}}, DateCase{".", {0, {0, 0, 0}}},
        DateCase{".1.1.2000", {0, {0, 1, 2000}}}, DateCase{"-1.1.2000", {0, {-1, 1, 2000}}},
        DateCase{"1.-1.2000", {0, {1, -1, 2000}}}, DateCase{"1.13.2000", {0, {1, 13, 2000}}},
        DateCase{"1..2000", {0, {1, 0, 2000}}}, DateCase{"1.2.", {0, {1, 2, 0}}},
        DateCase{"1x.2.2000", {-1, {1, 2, 2000}}}, DateCase{"1 2.3.2000", {-1, {1, 3, 2000}}},
        DateCase{"- 1.1.2000", {0, {0, 1, 2000}}}, DateCase{"x.y.z", {0, {0, 0, 0}}},
        // Numbers beyond int are clamped, never wrapped into a valid date.
        DateCase{"1.1.4294969296", {0, {1, 1, INT_MAX}}},
        DateCase{"4294967297.1.2000", {0, {INT_MAX, 1, 2000}}},
        DateCase{"1.4294967297.2000", {0, {1, INT_MAX, 2000}}},
        DateCase{"1.1.-4294965296", {0, {1, 1, INT_MIN}}},
        DateCase{"1.1.000000000000000000002000", {-1, {1, 1, 2000}}},
        DateCase{"1.1.99999999999999999999999", {0, {1, 1, INT_MAX}}}));

struct ReaderCase {
  const char* text;
  int day;
  int month;
  int year;
  int fewSeparators;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class Readers : public testing::TestWithParam<ReaderCase> {};

TEST_P(Readers, ReadEachPartOfTheText) {
  const ReaderCase& c = GetParam();
  const std::vector<char> buffer = exactBuffer(c.text);
  EXPECT_EQ(getDay(buffer.data()), c.day);
  EXPECT_EQ(getMonth(buffer.data()), c.month);
  EXPECT_EQ(getYear(buffer.data()), c.year);
  EXPECT_EQ(brake_points_check(buffer.data()), c.fewSeparators);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Readers,
    testing::Values(ReaderCase{"1.2.3", 1, 2, 3, -1}, ReaderCase{"...", 0, 0, 0, -1},
                    ReaderCase{"....", 0, 0, 0, 0}, ReaderCase{"1.2.3.4", 1, 2, 3, 0},
                    ReaderCase{"", 0, 0, 0, -1}, ReaderCase{"7", 7, 0, 0, -1},
                    ReaderCase{".", 0, 0, 0, -1}, ReaderCase{"..", 0, 0, 0, -1},
                    ReaderCase{"5.", 5, 0, 0, -1}, ReaderCase{"+-3.--4.-+5", 0, 0, 0, -1},
                    ReaderCase{"2147483647.-2147483648.2147483648", INT_MAX, INT_MIN, INT_MAX, -1},
                    ReaderCase{"-2147483649.99999999999.-99999999999", INT_MIN, INT_MAX, INT_MIN,
                               -1}));

TEST(Predicates, AnswerMinusOneOrZero) {
  for (const int year : {2000, 2024, 1996, 0, -4, -400}) {
    EXPECT_EQ(isLeapYear(year), -1) << year;
  }
  for (const int year : {1900, 2100, 2023, -1, -100, INT_MAX, INT_MIN + 1}) {
    EXPECT_EQ(isLeapYear(year), 0) << year;
  }
  EXPECT_EQ(Checkday(29, 2, 2023), 0);
  EXPECT_EQ(Checkday(29, 2, 2024), -1);
  EXPECT_EQ(Checkday(0, 1, 2000), 0);
  EXPECT_EQ(Checkday(32, 1, 2000), 0);
  EXPECT_EQ(Checkday(INT_MIN, INT_MIN, INT_MIN), 0);
  EXPECT_EQ(CheckYear(INT_MAX), 0);
  EXPECT_EQ(CheckMonth(INT_MIN), 0);
}

// Every day, month and year of a wide grid around the valid window, checked against <chrono>'s
// calendar, and written as "d.m.y" text for the reader.
TEST(Calendar, AgreesWithChronoOverAWideGrid) {
  std::vector<int> years;
  for (const auto& [from, to] : {std::pair{-5, 5}, {990, 1010}, {1580, 2420}, {9990, 10010}}) {
    for (int y = from; y <= to; ++y) {
      years.push_back(y);
    }
  }
  for (const int y : years) {
    const std::chrono::year year{y};
    ASSERT_EQ(isLeapYear(y), year.is_leap() ? -1 : 0) << y;
    ASSERT_EQ(CheckYear(y), y >= 1000 && y <= 9999 ? -1 : 0) << y;
    for (int m = -1; m <= 14; ++m) {
      const bool monthOk = m >= 1 && std::chrono::month{static_cast<unsigned>(m)}.ok();
      ASSERT_EQ(CheckMonth(m), monthOk ? -1 : 0) << m;
      for (int d = -1; d <= 33; ++d) {
        const bool dayOk =
            monthOk && d >= 1 &&
            std::chrono::year_month_day{year, std::chrono::month{static_cast<unsigned>(m)},
                                        std::chrono::day{static_cast<unsigned>(d)}}
                .ok();
        ASSERT_EQ(Checkday(d, m, y), dayOk ? -1 : 0) << d << "." << m << "." << y;
        const int valid = dayOk && CheckYear(y) != 0 ? -1 : 0;
        ASSERT_EQ(isDateValid(Date{d, m, y}), valid) << d << "." << m << "." << y;

        const std::string text =
            std::to_string(d) + "." + std::to_string(m) + "." + std::to_string(y);
        const Reading expected{valid, {d, m, y}};
        ASSERT_EQ(readDate(text), expected) << text;
        ASSERT_EQ(composeDate(text), expected) << text;
      }
    }
  }
}

// Each single reader and the whole reading of text against the reference.
testing::AssertionResult agreesWithReference(const char* text) {
  const DateReference expected = referenceReading(text);
  Date date{-7, -7, -7};
  const int verdict = getDateFromString(text, &date);
  const DateReference singles{getDay(text), getMonth(text), getYear(text), brake_points_check(text),
                              verdict};
  const DateReference whole{date.day, date.month, date.year, singles.fewSeparators, verdict};
  if (singles == expected && whole == expected) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << testing::PrintToString(std::string(text)) << ": readers " << singles << ", record "
         << whole << ", reference " << expected;
}

// Every byte value but NUL at every place of short texts: a character of each text replaced, or
// the byte put at its end.
TEST(DateReading, AgreesWithTheModelOnEveryByteAtEveryPlaceOfShortTexts) {
  const char* const texts[] = {"24.12.2021", "1.2.2000", "01.1.2000",      "1.01.2000", "29.2.2024",
                               "1.1.1000",   "1.2.3.4",  "+1. -2.\t+2000", "12",        ""};
  for (const std::string text : texts) {
    for (std::size_t at = 0; at <= text.size(); ++at) {
      for (int byte = 1; byte < 256; ++byte) {
        std::string changed = text;
        if (at == text.size()) {
          changed += static_cast<char>(byte);
        } else {
          changed[at] = static_cast<char>(byte);
        }
        ASSERT_TRUE(agreesWithReference(exactBuffer(changed).data()));
      }
    }
  }
}

// Random texts of the pieces that the readers tell apart, and of the bytes just beside them:
// numbers with leading zeros and beyond int, '.', blanks, signs, '/' and ':' around the digits,
// the controls around the blanks, ',' and '*' around the signs, and bytes of 0x80 and above.
TEST(DateReading, AgreesWithTheModelOnRandomTexts) {
  const std::string neighbours = "/:\b\x0e\x1f\x7f,*#\x80\xa0\xff";
  const std::string blanks = " \t\n\v\f\r";
  std::mt19937 random(1224);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same texts every run
  const auto pick = [&](std::size_t from, std::size_t to) {
    return std::uniform_int_distribution<std::size_t>(from, to)(random);
  };
  // In 64 bits even where std::size_t has 32, so that numbers beyond int are drawn there too.
  const auto number = [&](std::uint64_t to) {
    return std::uniform_int_distribution<std::uint64_t>(0, to)(random);
  };
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    for (std::size_t pieces = pick(1, 8); pieces > 0; --pieces) {
      switch (pick(0, 6)) {
        case 0:
        case 1:
          text += std::string(pick(0, 1) == 0 ? 0 : pick(1, 12), '0') +
                  std::to_string(pick(0, 1) == 0 ? number(40) : number(99999999999));
          break;
        case 2:
        case 3:
          text += '.';
          break;
        case 4:
          text += blanks[pick(0, blanks.size() - 1)];
          break;
        case 5:
          text += "+-"[pick(0, 1)];
          break;
        default:
          text += neighbours[pick(0, neighbours.size() - 1)];
          break;
      }
    }
    ASSERT_TRUE(agreesWithReference(exactBuffer(text).data()));
  }
}

// Texts of the common shapes, and cut short inside them, with their NUL as the last byte of a
// buffer: on the heap at every alignment, where the sanitizer pass sees a read past it, and in
// front of a page that no build may read.
TEST(DateReading, ReadsNothingPastTheNulOfCommonShapes) {
  const char* const texts[] = {"1.2.2000", "12.1.2000", "1.12.2000", "12.12.2000", "12.12.200",
                               "12.12.",   "12.12",     "12.1",      "12.",        "1.",
                               "12",       "1",         ""};
  const GuardedMemory memory;
  char* guard = memory.end();
  ASSERT_NE(guard, nullptr);
  for (const std::string text : texts) {
    for (std::size_t offset = 0; offset < 16; ++offset) {
      const std::vector<char> buffer = exactBuffer(std::string(offset, '7') + text);
      ASSERT_TRUE(agreesWithReference(buffer.data() + offset)) << "at offset " << offset;
    }
    char* beforeGuard = guard - text.size() - 1;
    std::memcpy(beforeGuard, text.c_str(), text.size() + 1);
    ASSERT_TRUE(agreesWithReference(beforeGuard)) << "before the guard page";
  }
}

}  // namespace
