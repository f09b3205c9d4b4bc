#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "capture.h"
#include "clear.h"
#include "expected.h"
#include "files.h"
#include "samples.h"
#include "text_mode.h"
#include "tools.h"

namespace {

using std::string_literals::operator""s;

const std::string kEnterPrompt = expectedOutput("enter-prompt.txt");

struct YesNoCase {
  const char* typed;
  int answer;
  int prompts;  // how often the question is shown
  const char* unread;
};

void PrintTo(const YesNoCase& c, std::ostream* os) { *os << testing::PrintToString(c.typed); }

class AskYesOrNo : public testing::TestWithParam<YesNoCase> {};

TEST_P(AskYesOrNo, TakesOnlyTheFirstCharacterOfALine) {
  const YesNoCase& c = GetParam();
  int answer = -1;
  const ConsoleRun run = runAtConsole(c.typed, [&] { answer = askYesOrNo(kQuestion.c_str()); });
  EXPECT_EQ(answer, c.answer);
  std::string prompts;
  for (int i = 0; i < c.prompts; ++i) {
    prompts += kQuestion;
  }
  EXPECT_EQ(run.output, prompts);
  EXPECT_EQ(run.unread, c.unread);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AskYesOrNo,
    testing::Values(YesNoCase{"ja\nnext\n", 1, 1, "next\n"}, YesNoCase{"Nein\n", 0, 1, ""},
                    YesNoCase{"J\n", 1, 1, ""}, YesNoCase{"n", 0, 1, ""},
                    YesNoCase{"x\nj\n", 1, 2, ""}, YesNoCase{" j\nN\n", 0, 2, ""},
                    // Enter alone is answered at once, not with the next line.
                    YesNoCase{"\nj\nrest\n", 1, 2, "rest\n"}, YesNoCase{"", 0, 1, ""},
                    YesNoCase{"x", 0, 2, ""}, YesNoCase{"yes\n", 0, 2, ""},
                    // A tab, below the newline, ends neither the answer
                    // nor the discarded rest of its line.
                    YesNoCase{"j\tx\nrest\n", 1, 1, "rest\n"}, YesNoCase{"\tj\nn\n", 0, 2, ""}));

// The prompt is printed as it is, whatever its length and whatever characters it holds.
TEST(AskYesOrNoPrompt, IsPrintedUnchanged) {
  for (const char* prompt : {"", "j/n? ", "(j/n) ", "100% sicher? %s %d ", kQuestion.c_str()}) {
    const ConsoleRun run = runAtConsole("j\n", [&] { EXPECT_EQ(askYesOrNo(prompt), 1); });
    EXPECT_EQ(run.output, prompt);
  }
}

struct LineCase {
  const char* typed;
  const char* unread;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << testing::PrintToString(c.typed); }

class WaitForEnter : public testing::TestWithParam<LineCase> {};

TEST_P(WaitForEnter, PromptsAndConsumesExactlyOneLine) {
  const ConsoleRun run = runAtConsole(GetParam().typed, [] { waitForEnter(); });
  EXPECT_EQ(run.output, kEnterPrompt);
  EXPECT_EQ(run.unread, GetParam().unread);
}

INSTANTIATE_TEST_SUITE_P(Lines, WaitForEnter,
                         testing::Values(LineCase{"\n", ""}, LineCase{"abc\n7\n", "7\n"},
                                         LineCase{"\n\n", "\n"}, LineCase{"a\r\nb", "b"},
                                         LineCase{"", ""}, LineCase{"no newline", ""},
                                         LineCase{"a\tb\nc", "c"}, LineCase{"\t\n7\n", "7\n"}));

struct RulerCase {
  char character;
  unsigned int count;
  std::string printed;
};

void PrintTo(const RulerCase& c, std::ostream* os) { *os << c.character << " x" << c.count; }

class PrintLine : public testing::TestWithParam<RulerCase> {};

TEST_P(PrintLine, PrintsTheRulerAndAnEmptyLine) {
  const RulerCase& c = GetParam();
  EXPECT_EQ(runAtConsole("", [&] { printLine(c.character, c.count); }).output, c.printed);
}

INSTANTIATE_TEST_SUITE_P(Rulers, PrintLine,
                         testing::Values(RulerCase{'=', 50, std::string(50, '=') + "\n\n"},
                                         RulerCase{'-', 0, "\n\n"}, RulerCase{'*', 1, "*\n\n"}));

// Runs each case in a folder of its own, since the logo is looked for in the working folder.
class PrintLogo : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = makeTempDir();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    removeTree(dir_);
  }
  static std::string printed() {
    return runAtConsole("", [] { printLogo(); }).output;
  }

  std::string dir_;
};

TEST_F(PrintLogo, SaysSoWhenTheFileIsMissing) {
  EXPECT_EQ(printed(), expectedOutput("no-logo.txt"));
}

// On POSIX systems a folder opens for reading but fails at the first read, which ends the logo
// quietly; Windows does not open it, and says that it finds no logo.
TEST_F(PrintLogo, EndsQuietlyWhereLogoTxtIsAFolder) {
  ASSERT_TRUE(std::filesystem::create_directory("Logo.txt"));
  EXPECT_EQ(printed(), printedForLogoFolder());
}

TEST_F(PrintLogo, PrintsEveryByteThenTwoNewlines) {
  const std::string contents[] = {
      "",
      "line one\nline two\n",
      "last line without newline",
      std::string(149, 'a') + "\n" + std::string(400, 'b') + "\nc\n",
      "CR LF\r\n\xc3\xa4\xc3\xb6\xc3\xbc \xff\xfe\t\n",
      "NUL inside\0kept\n"s,
      // The last piece of the 150-byte buffer holds a single byte.
      "x",
      std::string(151, 'y'),
      std::string(301, 'z'),
  };
  for (const std::string& content : contents) {
    writeFile("Logo.txt", content);
    EXPECT_EQ(printed(), readAsText(content) + "\n\n") << "logo: " << content;
  }
}

// The descriptors that the next files opened get, the lowest free ones first. A file that
// printLogo leaves open holds one of them, whichever ones the output capture takes and frees around
// it.
std::vector<int> nextDescriptors() {
  writeFile("probe", "");
  std::vector<std::FILE*> probes;
  std::vector<int> descriptors;
  for (int i = 0; i < 8; ++i) {
    std::FILE* probe = std::fopen("probe", "r");
    EXPECT_NE(probe, nullptr);
    if (probe == nullptr) {
      break;
    }
    probes.push_back(probe);
    descriptors.push_back(fileno(probe));
  }
  for (std::FILE* probe : probes) {
    std::fclose(probe);
  }
  return descriptors;
}

TEST_F(PrintLogo, ClosesTheFile) {
  writeFile("Logo.txt", "logo\n");
  const std::vector<int> before = nextDescriptors();
  printed();
  EXPECT_EQ(nextDescriptors(), before) << "after printing the logo";
  removeTree("Logo.txt");
  ASSERT_TRUE(std::filesystem::create_directory("Logo.txt"));
  printed();
  EXPECT_EQ(nextDescriptors(), before) << "after a read error";
}

}  // namespace

// The unit tests are linked with --wrap=clock, so every call of clock() arrives here. A test may
// script what the clock reads; without a script it reads the real one.
namespace {

std::vector<std::clock_t> scriptedReadings;
std::size_t clockCalls = 0;
constexpr std::clock_t kFailed = static_cast<std::clock_t>(-1);

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)
extern "C" std::clock_t __real_clock();

extern "C" std::clock_t __wrap_clock() {
  if (scriptedReadings.empty()) {
    return __real_clock();
  }
  ++clockCalls;
  // Past its end the script repeats its last reading for a while, as a stuck clock would, and then
  // fails, so that a pause that misses its end still stops, with a count of readings that shows it.
  const std::size_t last = scriptedReadings.size() - 1;
  if (clockCalls - 1 < last + 100) {
    return scriptedReadings[std::min(clockCalls - 1, last)];
  }
  return kFailed;
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)

namespace {

struct ClockCase {
  const char* name;
  std::vector<std::clock_t> readings;
  std::size_t reads;  // how often the pause reads the clock before it returns
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class DelayWithScriptedClock : public testing::TestWithParam<ClockCase> {
 protected:
  void SetUp() override {
    scriptedReadings = GetParam().readings;
    clockCalls = 0;
  }
  void TearDown() override { scriptedReadings.clear(); }
};

TEST_P(DelayWithScriptedClock, ReadsTheClockUntilItIsDoneOrFails) {
  delay(3);
  EXPECT_EQ(clockCalls, GetParam().reads);
}

constexpr std::clock_t kThreeSeconds = 3 * CLOCKS_PER_SEC;
constexpr std::clock_t kStep = 15 * CLOCKS_PER_SEC / 1000;

INSTANTIATE_TEST_SUITE_P(
    Readings, DelayWithScriptedClock,
    testing::Values(
        ClockCase{"FailsAtTheFirstReading", {kFailed}, 1},
        ClockCase{"FailsDuringTheWait", {0, 1000, kFailed}, 3},
        ClockCase{"EndsWhenThreeSecondsHavePassed", {0, kThreeSeconds - 1, kThreeSeconds}, 3},
        ClockCase{"CountsFromTheFirstReading", {500, kThreeSeconds, kThreeSeconds + 500}, 3},
        // Windows' clock advances in steps of about 15 ms, so it may never read the end itself.
        ClockCase{"EndsWhenTheClockStepsPastTheEnd",
                  {0, kThreeSeconds - (kStep / 2), kThreeSeconds + (kStep / 2)},
                  3}),
    [](const testing::TestParamInfo<ClockCase>& row) { return std::string(row.param.name); });

// Held to the run limits as a capture is, so that a pause that never ends is stopped.
TEST(Delay, BusiesTheProcessorForTheGivenSeconds) {
  for (const int seconds : {0, -3, 1}) {
    const std::clock_t start = std::clock();
    EXPECT_EQ(captureOutput([&] { delay(seconds); }), "");
    const double spent = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double wanted = seconds > 0 ? seconds : 0;
    EXPECT_GE(spent, wanted) << seconds;
    EXPECT_LT(spent, wanted + 0.5) << seconds;
  }
}

TEST(ClearScreen, RunsClearAfterWhatWasPrintedBefore) {
  const StandInClearOnPath clear;
  const ConsoleRun run = runAtConsole("", [] {
    std::printf("before");
    clearScreen();
    std::printf("after");
  });
  EXPECT_EQ(run.output, "before" + kClearMarker + "after");
}

}  // namespace
