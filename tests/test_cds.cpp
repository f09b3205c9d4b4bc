#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <set>
#include <string>

#include "cds.h"
#include "console.h"

namespace {

struct ActionCase {
  const char* name;
  void (*action)();
  const char* line;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

const ActionCase kActions[] = {
    {"createCD", createCD, "CreateCD"}, {"editCd", editCd, "editCd"},
    {"deleteCD", deleteCD, "deleteCd"}, {"searchSong", searchSong, "SearchSong"},
    {"sortCDs", sortCDs, "SortCd"},     {"ListCDs", ListCDs, "ListCd"},
};

class Action : public testing::TestWithParam<ActionCase> {};

TEST_P(Action, NamesItselfAndWaitsForEnter) {
  const ConsoleRun run = runAtConsole("typed before Enter\nnext\n", GetParam().action);
  EXPECT_EQ(run.output, std::string(GetParam().line) + "\n\nBitte Eingabetaste druecken ...");
  EXPECT_EQ(run.unread, "next\n");
}

INSTANTIATE_TEST_SUITE_P(Placeholders, Action, testing::ValuesIn(kActions),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Placeholders, EachActionHasALineOfItsOwn) {
  std::set<std::string> lines;
  for (const ActionCase& c : kActions) {
    lines.insert(c.line);
  }
  EXPECT_EQ(lines.size(), std::size(kActions));
}

TEST(Store, HoldsCountCDsZeroFilledEntries) {
  EXPECT_EQ(countCDs, 100);
  EXPECT_EQ(std::size(CDData), static_cast<std::size_t>(countCDs));
  const auto* bytes = reinterpret_cast<const unsigned char*>(CDData);
  for (std::size_t i = 0; i < sizeof CDData; ++i) {
    ASSERT_EQ(bytes[i], 0) << "byte " << i;
  }
}

}  // namespace
