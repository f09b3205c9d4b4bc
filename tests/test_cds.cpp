#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <set>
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
  const ConsoleRun run = runAtConsole("typed before Enter\nnext\n", GetParam().action);
  EXPECT_EQ(run.output, actionOutput(GetParam().entry));
  EXPECT_EQ(run.unread, "next\n");
}

INSTANTIATE_TEST_SUITE_P(Placeholders, Action, testing::ValuesIn(kActions),
                         [](const auto& row) { return std::string(row.param.name); });

// Each action prints a name of its own, so that a person sees which one the menu reached.
TEST(Placeholders, PrintNamesOfTheirOwn) {
  std::set<std::string> printed;
  for (const ActionCase& c : kActions) {
    const std::string output = runAtConsole("\n", c.action).output;
    const std::string name = output.substr(0, output.find('\n'));
    EXPECT_FALSE(name.empty()) << c.name << " printed no name";
    printed.insert(name);
  }
  EXPECT_EQ(printed.size(), std::size(kActions));
}

}  // namespace
