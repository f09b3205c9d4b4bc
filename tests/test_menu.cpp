#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "capture.h"
#include "choice_reference.h"
#include "clear.h"
#include "expected.h"
#include "files.h"
#include "menu.h"
#include "samples.h"
#include "text_mode.h"

namespace {

struct ChoiceCase {
  const char* typed;
  int choice;  // 0: the menu is drawn again; EOF: input ended
  const char* unread;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << testing::PrintToString(c.typed); }

// What one answer gave, and what the reading left behind.
struct Answer {
  int choice;
  std::string unread;
};

// Reads from a stream of exactly the typed bytes, so that what the reading left behind can be
// checked exactly.
Answer answer(const std::string& typed, std::uint16_t count) {
  std::FILE* in = openReading(typed);
  EXPECT_NE(in, nullptr);
  if (in == nullptr) {
    return {EOF, typed};
  }
  Answer given{readChoice(in, count), ""};
  given.unread = readRest(in);
  std::fclose(in);
  return given;
}

class ReadChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ReadChoice, ReadsLikePercentIWithinRange) {
  const Answer given = answer(GetParam().typed, 7);
  EXPECT_EQ(given.choice, GetParam().choice);
  EXPECT_EQ(given.unread, GetParam().unread);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadChoice,
    testing::Values(
        ChoiceCase{"1\n", 1, ""}, ChoiceCase{"7\nnext\n", 7, "next\n"}, ChoiceCase{"07\n", 7, ""},
        ChoiceCase{"0x7\n", 7, ""}, ChoiceCase{"0X7\n", 7, ""}, ChoiceCase{"+4\n", 4, ""},
        ChoiceCase{"   5\n", 5, ""}, ChoiceCase{"\t\t6\n", 6, ""}, ChoiceCase{"\n\n \n2\n", 2, ""},
        ChoiceCase{"3abc\n4\n", 3, "4\n"}, ChoiceCase{"3 4\n", 3, ""},
        ChoiceCase{"3\r\n5\n", 3, "5\n"}, ChoiceCase{"0x00000000000000000000000000007\n", 7, ""},
        ChoiceCase{"3", 3, ""},
        // Out of range, or not a number at all: the menu is drawn again.
        ChoiceCase{"0\n", 0, ""}, ChoiceCase{"8\n", 0, ""}, ChoiceCase{"-1\n", 0, ""},
        ChoiceCase{"-0\n", 0, ""}, ChoiceCase{"010\n", 0, ""}, ChoiceCase{"09\n", 0, ""},
        ChoiceCase{"abc\n1\n", 0, "1\n"}, ChoiceCase{"-\n", 0, ""}, ChoiceCase{"+\n", 0, ""},
        ChoiceCase{"- 3\n", 0, ""}, ChoiceCase{"0x\n", 0, ""}, ChoiceCase{"0xg\n", 0, ""},
        ChoiceCase{"x7\n", 0, ""}, ChoiceCase{"0b1\n", 0, ""}, ChoiceCase{"0B11\n", 0, ""},
        // Numbers that do not fit 32 bits must not wrap into the range.
        ChoiceCase{"4294967297\n", 0, ""}, ChoiceCase{"4294967303\n", 0, ""},
        ChoiceCase{"-4294967295\n", 0, ""}, ChoiceCase{"0x100000001\n", 0, ""},
        ChoiceCase{"040000000001\n", 0, ""}, ChoiceCase{"18446744073709551617\n", 0, ""},
        ChoiceCase{"2147483648\n", 0, ""},
        ChoiceCase{"99999999999999999999999999999999999999999999999999\n", 0, ""},
        // End of input.
        ChoiceCase{"", EOF, ""}, ChoiceCase{"\n \n", EOF, ""}, ChoiceCase{"abc", 0, ""}));

TEST(ReadChoiceCount, AcceptsExactlyOneToCount) {
  for (const std::uint16_t count : std::initializer_list<std::uint16_t>{1, 2, 65535}) {
    for (const unsigned long typed : {0UL, 1UL, count - 1UL, 1UL * count, count + 1UL}) {
      const int expected = typed >= 1 && typed <= count ? static_cast<int>(typed) : 0;
      EXPECT_EQ(answer(std::to_string(typed) + "\n", count).choice, expected)
          << typed << " of " << count;
    }
  }
}

// What the model of C17's "%i" makes of an answer, and what of the input stays unread.
Answer percentI(const std::string& typed, std::uint16_t count) {
  const ReferenceAnswer expected = referenceChoice(typed, count);
  return {expected.choice, typed.substr(expected.consumed)};
}

// Every byte after prefixes that open each kind of number, with a digit after it or not, read as
// the model of C17's %i in choice_reference.h reads it. 0b and 0B open a binary number in C23,
// not in C17.
TEST(ReadChoiceEveryByte, AgreesWithTheModelOfC17sPercentI) {
  const char* const prefixes[] = {"", "0", "0x", "0X", "0x1", "0b", "0B", "+", "-", "1", "7", " "};
  const char* const suffixes[] = {"\nrest\n", "9\nrest\n"};
  for (const std::uint16_t count : {std::uint16_t{7}, std::uint16_t{65535}}) {
    for (const char* prefix : prefixes) {
      for (int byte = 0; byte < 256; ++byte) {
        for (const char* suffix : suffixes) {
          const std::string typed = prefix + std::string(1, static_cast<char>(byte)) + suffix;
          const Answer given = answer(typed, count);
          const Answer expected = percentI(typed, count);
          ASSERT_EQ(given.choice, expected.choice)
              << testing::PrintToString(typed) << " of " << count;
          ASSERT_EQ(given.unread, expected.unread) << testing::PrintToString(typed);
        }
      }
    }
  }
}

// Any title and number of entries: the screen is redrawn after each invalid answer.
TEST(GetMenu, DrawsTitleAndEntriesUntilTheChoiceIsValid) {
  const StandInClearOnPath clear;
  int choice = 0;
  const ConsoleRun run =
      runAtConsole("3\n\n2\nrest\n", [&] { choice = getMenu(kMenuTitle, kTwoEntries, 2); });
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(run.output, kTwoEntryScreen + kTwoEntryScreen);
  EXPECT_EQ(run.unread, "rest\n");
}

// Entries from 10 on are numbered in decimal like the others.
TEST(GetMenu, NumbersMoreThanNineEntriesInDecimal) {
  const StandInClearOnPath clear;
  std::vector<std::string> names;
  std::vector<const char*> entries;
  std::string screen = kClearMarker + "Titel\n" + kRuler + "\n\n";
  for (int n = 1; n <= 12; ++n) {
    names.push_back("Eintrag " + std::to_string(n));
    screen += std::to_string(n) + ". " + names.back() + "\n";
  }
  entries.reserve(names.size());
  for (const std::string& name : names) {
    entries.push_back(name.c_str());
  }
  screen += choicePrompt();
  int choice = 0;
  const ConsoleRun run =
      runAtConsole("13\n9\n", [&] { choice = getMenu("Titel", entries.data(), 12); });
  EXPECT_EQ(choice, 9);
  EXPECT_EQ(run.output, screen + screen);
}

// getMenu itself ends the process at end of input, whatever its caller would do with a value.
TEST(GetMenuDeathTest, EndsTheProcessWithStatusOneAtEndOfInput) {
  const StandInClearOnPath clear;
  EXPECT_EXIT(
      {
        if (std::freopen(kNullDevice, "r", stdin) == nullptr) {
          std::_Exit(2);
        }
        captureOutput([] { getMenu(kMenuTitle, kTwoEntries, 2); });
      },
      testing::ExitedWithCode(1), "");
}

}  // namespace
