#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "capture.h"
#include "cds.h"
#include "expected.h"

namespace {

// The catalogue holds a hundred CDs, every byte of each zero at the start, as nothing has
// written to it yet.
TEST(Store, HoldsAHundredZeroFilledCDs) {
  static_assert(countCDs == 100);
  EXPECT_EQ(std::size(CDData), 100U);
  const CD empty{};
  EXPECT_TRUE(std::all_of(std::begin(CDData), std::end(CDData),
                          [&](const CD& cd) { return std::memcmp(&cd, &empty, sizeof cd) == 0; }));
}

struct ActionCase {
  const char* name;
  void (*action)();
  std::size_t entry;  // the menu's entry that leads to it
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

const ActionCase kActions[] = {
    {"createCD", createCD, 1},     {"editCd", editCd, 2},   {"deleteCD", deleteCD, 3},
    {"searchSong", searchSong, 4}, {"sortCDs", sortCDs, 5}, {"ListCDs", ListCDs, 6},
};

class Action : public testing::TestWithParam<ActionCase> {};

TEST_P(Action, NamesItselfAndWaitsForEnter) {
  // The action must take the whole first line, not just one character, and leave the second
  // unread.
  const ConsoleRun run = runAtConsole("typed before Enter\nnext\n", GetParam().action);
  EXPECT_EQ(run.output, actionOutput(GetParam().entry));
  EXPECT_EQ(run.unread, "next\n");
}

INSTANTIATE_TEST_SUITE_P(Placeholders, Action, testing::ValuesIn(kActions),
                         [](const auto& row) { return std::string(row.param.name); });

// Every entry of the menu but the last leads to an action: each has its row above, and each row a
// line of its own in actions.txt.
TEST(Placeholders, EveryEntryButTheLastHasARowAndALine) {
  std::set<std::size_t> rows;
  for (const ActionCase& c : kActions) {
    EXPECT_TRUE(rows.insert(c.entry).second) << "two rows of kActions name entry " << c.entry;
    EXPECT_TRUE(c.entry >= 1 && c.entry < lastEntry())
        << "the row " << c.name << " names entry " << c.entry
        << ", which menu.txt has no action for";
  }
  for (std::size_t entry = 1; entry < lastEntry(); ++entry) {
    EXPECT_EQ(rows.count(entry), 1U) << "entry " << entry << " of menu.txt has no row in kActions";
  }
  std::istringstream lines(expectedOutput("actions.txt"));
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line);) {
    ++count;
  }
  EXPECT_EQ(count, lastEntry() - 1) << "actions.txt has " << count << " lines, one for each of the "
                                    << lastEntry() - 1 << " actions that menu.txt has";
}

// Each action prints a name of its own, so that a person sees which one the menu reached.
TEST(Placeholders, PrintNamesOfTheirOwn) {
  std::set<std::string> printed;
  for (const ActionCase& c : kActions) {
    const std::string output = runAtConsole("\n", c.action).output;
    // Without a newline, find gives npos and substr keeps the whole output.
    const std::string name = output.substr(0, output.find('\n'));
    EXPECT_FALSE(name.empty()) << c.name << " printed no name";
    printed.insert(name);
  }
  // The set drops duplicates, so two actions sharing a name leave five, not six.
  EXPECT_EQ(printed.size(), std::size(kActions));
}

}  // namespace
