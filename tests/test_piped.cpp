// Every prompt driven through pipes, as when another program drives this one: standard output is
// then fully buffered, and the prompt must still be readable before the answer is read.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "capture.h"
#include "clear.h"
#include "expected.h"
#include "menu.h"
#include "samples.h"
#include "tools.h"

namespace {

struct PipedCase {
  const char* name;
  std::function<int()> body;  // its status is the child's exit status
  std::string prompt;
  const char* answer;
  const char* after;  // what it prints once answered
  int status;
};

void PrintTo(const PipedCase& c, std::ostream* os) { *os << c.name; }

const PipedCase kPrompts[] = {
    {"getMenu", [] { return getMenu(kMenuTitle, kTwoEntries, 2); }, kTwoEntryScreen, "2\n", "", 2},
    {"askYesOrNo", [] { return askYesOrNo(kQuestion.c_str()); }, kQuestion, "j\n", "", 1},
    {"waitForEnter",
     [] {
       waitForEnter();
       std::printf("after");
       return 0;
     },
     expectedOutput("enter-prompt.txt"), "\n", "after", 0},
};

class PipedPrompt : public testing::TestWithParam<PipedCase> {};

TEST_P(PipedPrompt, ShowsItselfBeforeWaiting) {
  const StandInClearOnPath clear;
  const PipedRun run = runThroughPipes(GetParam().body, GetParam().prompt, GetParam().answer);
  EXPECT_EQ(run.beforeAnswer, GetParam().prompt);
  EXPECT_EQ(run.afterAnswer, GetParam().after);
  EXPECT_EQ(run.exitStatus, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Prompts, PipedPrompt, testing::ValuesIn(kPrompts),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
