// Runs the program in a real pseudo-terminal with the system's own "clear", as a person sees it.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "capture.h"
#include "expected.h"
#include "files.h"
#include "program.h"
#include "run_limits.h"

namespace {

// The text as the terminal shows it: its line discipline turns each newline into CR LF.
std::string onScreen(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  return shown;
}

// What Linux's /proc/PID/stat tells of a process: its state (its 3rd field, after the name in
// parentheses: 'S' while it sleeps, as when it waits for input) and the processor time it has used
// so far, in clock ticks (its 14th and 15th); a state of '?' where it cannot be read.
struct Activity {
  char state = '?';
  long ticks = 0;
};

Activity activityOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) {
    return {};
  }
  std::istringstream fields(stat.substr(nameEnd + 1));
  Activity activity;
  std::string field;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 3) {
      activity.state = field[0];
    } else if (number >= 14) {
      activity.ticks += std::stol(field);
    }
  }
  return fields ? activity : Activity{};
}

class Terminal : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = makeTempDir();
    child_ = forkpty(&master_, nullptr, nullptr, nullptr);
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      if (chdir(dir_.c_str()) != 0 || setenv("TERM", "xterm", 1) != 0) {
        _exit(127);
      }
      limitProcessorTime();
      execProgram();
    }
  }

  void TearDown() override {
    if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    close(master_);
    removeTree(dir_);
  }

  // Reads the screen until text appears behind the previous match; false when the program ends
  // first, passes a limit of its run, or waits for input while the screen lacks the text.
  bool waitFor(const std::string& text) {
    for (;;) {
      const std::size_t found = screen_.find(text, matched_);
      if (found != std::string::npos) {
        matched_ = found + text.size();
        return true;
      }
      if (!readAvailable(master_, &screen_) || pastALimit()) {
        return false;
      }
      if (waitsForInput()) {
        ADD_FAILURE()
            << "The program waits for input, and the screen lacks what the test waits for:\n"
            << text << "\nThe screen shows:\n"
            << screen_;
        return false;
      }
    }
  }

  // Waits for the program to end, reading what it still shows; false when it passes a limit or
  // waits for input first.
  bool waitForExit(int* status) {
    while (waitpid(child_, status, WNOHANG) == 0) {
      if (pastALimit()) {
        return false;
      }
      if (waitsForInput()) {
        ADD_FAILURE() << "The program waits for input where it should end. The screen shows:\n"
                      << screen_;
        return false;
      }
      // Once the program has closed the terminal, only its end is left to wait for.
      if (!readAvailable(master_, &screen_)) {
        usleep(10000);
      }
    }
    const std::string passed = limitPassedAtExit(*status);
    if (!passed.empty()) {
      ADD_FAILURE() << limitReport(passed, screen_);
      return false;
    }
    return true;
  }

  // Whether the run has passed a limit; the test then fails with the report.
  bool pastALimit() const {
    const std::string passed = limits_.passed(screen_.size());
    if (passed.empty()) {
      return false;
    }
    ADD_FAILURE() << limitReport(passed, screen_);
    return true;
  }

  // Whether the program has slept, shown nothing new and used no processor time for kQuietLimit,
  // as when it waits for input; counted from the last call that saw it do otherwise.
  bool waitsForInput() {
    const Activity activity = activityOf(child_);
    const auto now = std::chrono::steady_clock::now();
    if (activity.state != 'S' || activity.ticks != quietTicks_ || screen_.size() != quietShown_) {
      quietTicks_ = activity.ticks;
      quietShown_ = screen_.size();
      quietSince_ = now;
      return false;
    }
    return now - quietSince_ >= kQuietLimit;
  }

  // Types a line as a person does, ending it with the Enter key.
  void type(const std::string& line) const {
    const std::string keys = line + "\r";
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  RunLimits limits_;
  std::string dir_;
  std::string screen_;
  std::size_t matched_ = 0;
  long quietTicks_ = -1;
  std::size_t quietShown_ = 0;
  std::chrono::steady_clock::time_point quietSince_;
  int master_ = -1;
  pid_t child_ = -1;
};

// The real "clear" for xterm homes the cursor and erases the screen.
const std::string kCleared = "\x1b[H\x1b[2J";

TEST_F(Terminal, ShowsEachPromptWhileWaitingAndEndsOnTheLastEntry) {
  const std::string menu = onScreen(expectedOutput("menu.txt"));
  ASSERT_TRUE(waitFor(kCleared)) << screen_;
  ASSERT_TRUE(waitFor(menu)) << screen_;
  type("1");
  ASSERT_TRUE(waitFor(onScreen(actionOutput(1)))) << screen_;
  type("");
  ASSERT_TRUE(waitFor(kCleared)) << screen_;
  ASSERT_TRUE(waitFor(menu)) << screen_;
  type(std::to_string(lastEntry()));
  int status = 0;
  ASSERT_TRUE(waitForExit(&status)) << screen_;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

// The logo is on the screen before the start-up pause and stays there through all of it: the
// pause counts processor time, which runs no faster than the wall clock, so the screen is cleared
// no sooner than its seconds after the logo shows. The tenth of a second allows for this test
// seeing the logo late.
TEST_F(Terminal, ShowsTheLogoThroughTheStartUpPause) {
  ASSERT_TRUE(waitFor(onScreen(expectedOutput("no-logo.txt")))) << screen_;
  const auto logoShown = std::chrono::steady_clock::now();
  ASSERT_TRUE(waitFor(kCleared)) << screen_;
  const std::chrono::duration<double> logoStayed = std::chrono::steady_clock::now() - logoShown;
  EXPECT_GE(logoStayed.count(), pauseSeconds() - 0.1)
      << "The program's pause (logoSeconds in src/tools.h) is shorter than "
         "tests/expected/pause-seconds.txt says";
}

}  // namespace
