// Runs the built program the way a person would, with scripted keystrokes, and compares its whole
// output with the expected transcript.
#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string>

#include "clear.h"
#include "expected.h"
#include "files.h"
#include "program.h"
#include "text_mode.h"

namespace {

// A number written in a base from 2 to 36, in lower case.
std::string inBase(std::size_t number, int base) {
  char digits[std::numeric_limits<std::size_t>::digits];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), number, base).ptr};
}

// Answers that probe the menu's numbering, named for what they probe, made from the menu's size.
const std::size_t kLast = lastEntry();
const std::string kLastEntry = std::to_string(kLast);
const std::string kLastInHexadecimal = "0x" + inBase(kLast, 16);
const std::string kLastWithALeadingZero = "0" + inBase(kLast, 8);  // octal, and the same
const std::string kOnePastTheLast = std::to_string(kLast + 1);
const std::string kOnePastTheLastInOctal = "0" + inBase(kLast + 1, 8);

const std::string kNoLogo = expectedOutput("no-logo.txt");
const std::string kMenu = kClearMarker + expectedOutput("menu.txt");

// Where a run's whole output is not what tests/expected says, who is to blame.
const char* const kWhichDiffers =
    "The program's output (src/) is not what tests/expected/ says. For the menu's screen, the "
    "missing logo's message and the pause, documents_and_program_agree (built for Linux) names "
    "which of the program, tests/expected/ and README.md differs from the other two.";

// The first n bytes of text, or all of it, as a test's message shows them.
std::string shownStart(const std::string& text, std::size_t n) {
  return testing::PrintToString(text.substr(0, n));
}

// The menu drawn n times in a row, as after n invalid answers.
std::string menus(int n) {
  std::string screens;
  for (int i = 0; i < n; ++i) {
    screens += kMenu;
  }
  return screens;
}

TEST(Program, RunsEveryActionAndEndsOnTheLastEntry) {
  // Each action in turn, the second with text typed before Enter, which it ignores.
  std::string typed;
  std::string shown = kNoLogo + kMenu;
  for (std::size_t entry = 1; entry < kLast; ++entry) {
    typed += std::to_string(entry) + (entry == 2 ? "\ntyped before Enter\n" : "\n\n");
    shown += actionOutput(entry) + kMenu;
  }
  const ProgramRun run = runProgram(typed + kLastEntry + "\n", std::nullopt);
  EXPECT_EQ(run.output, withLineEnds(shown)) << kWhichDiffers;
  // Where the menu's screen is right, the first entry that the program does not answer with its
  // action's line is named, with what each side has there.
  std::string due = withLineEnds(kNoLogo + kMenu);
  for (std::size_t entry = 1; entry < kLast && run.output.starts_with(due); ++entry) {
    const std::string action = withLineEnds(actionOutput(entry));
    EXPECT_TRUE(run.output.substr(due.size()).starts_with(action + withLineEnds(kMenu)))
        << "Entry " << entry << ", \"" << entryText(entry) << "\", leads in the program "
        << "(src/main.cpp, src/cds.cpp, src/tools.cpp) to "
        << shownStart(run.output.substr(due.size()), action.size())
        << ", where tests/expected/actions.txt, line " << entry
        << ", and tests/expected/enter-prompt.txt say " << testing::PrintToString(action)
        << ", followed by the menu";
    due += action + withLineEnds(kMenu);
  }
  EXPECT_EQ(run.exitStatus, 1);
  // Nothing goes to standard error, where a system without the clearing command would complain.
  EXPECT_EQ(run.errors, "");
  // The start-up pause busy-waits on its clock, which the measured time bounds from above: a whole
  // pause fits under half a second more, and one cut short falls below it. That the pause ends as
  // soon as its time is up is the unit test of delay's to show.
  const int pause = pauseSeconds();
  EXPECT_GE(run.pauseBoundSeconds, pause)
      << "The program's pause (logoSeconds in src/tools.h) is shorter than the " << pause
      << " s that tests/expected/pause-seconds.txt says";
  EXPECT_LT(pauseAtMostSeconds(run), pause + 0.5)
      << "The program's pause (logoSeconds in src/tools.h) is longer than the " << pause
      << " s that tests/expected/pause-seconds.txt says";
}

TEST(Program, ShowsTheSampleLogoAndRedrawsTheMenuOnInvalidAnswers) {
  const std::string logo = readFile(SAMPLE_LOGO);
  ASSERT_FALSE(logo.empty());
  const ProgramRun run =
      runProgram("abc\n0\n" + kOnePastTheLast + "\n-1\n" + kOnePastTheLastInOctal +
                     "\n09\n4294967297\n2\n\nabc\n\n   \n " + kLastInHexadecimal + "\n",
                 logo);
  EXPECT_EQ(run.output, withLineEnds(logo + "\n\n" + menus(8) + actionOutput(2) + menus(2)))
      << kWhichDiffers;
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errors, "");
}

TEST(Program, AcceptsSignsBlanksAndOctal) {
  const ProgramRun run = runProgram("+4\n\n   5\n\n" + kLastWithALeadingZero + "\n", "S\n");
  EXPECT_EQ(run.output,
            withLineEnds("S\n\n\n" + kMenu + actionOutput(4) + kMenu + actionOutput(5) + kMenu))
      << kWhichDiffers;
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errors, "");
}

struct EndCase {
  const char* name;
  const char* typed;
  std::string printed;  // after the missing logo's message
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << testing::PrintToString(c.typed); }

class EndOfInput : public testing::TestWithParam<EndCase> {};

// Each prompt gives up at end of input; the program then ends as on its last entry.
TEST_P(EndOfInput, EndsTheProgramWithStatusOne) {
  const ProgramRun run = runProgram(GetParam().typed, std::nullopt);
  EXPECT_EQ(run.output, withLineEnds(kNoLogo + GetParam().printed)) << kWhichDiffers;
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, EndOfInput,
    testing::Values(EndCase{"AtTheFirstMenu", "", kMenu},
                    EndCase{"AfterEmptyLines", "\n\n  \n", kMenu},
                    EndCase{"AtTheEnterPrompt", "1\ntyped", kMenu + actionOutput(1) + kMenu},
                    EndCase{"AfterAnInvalidAnswer", "abc\n", menus(2)},
                    EndCase{"AfterAnAction", "6\n\n", kMenu + actionOutput(6) + kMenu}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
