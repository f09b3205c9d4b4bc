// Runs the program in a real pseudo-terminal with the system's own "clear", as a person sees it.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "capture.h"
#include "files.h"
#include "program.h"
#include "run_limits.h"

namespace {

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
  // first or passes a limit of its run.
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
    }
  }

  // Waits for the program to end, reading what it still shows; false when it passes a limit first.
  bool waitForExit(int* status) {
    while (waitpid(child_, status, WNOHANG) == 0) {
      if (pastALimit()) {
        return false;
      }
      // Once the program has closed the terminal, only its end is left to wait for.
      if (!readAvailable(master_, &screen_)) {
        usleep(10000);
      }
    }
    const std::string passed = limitPassedAtExit(*status);
    if (!passed.empty()) {
      ADD_FAILURE() << runawayReport(passed, screen_);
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
    ADD_FAILURE() << runawayReport(passed, screen_);
    return true;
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
  int master_ = -1;
  pid_t child_ = -1;
};

TEST_F(Terminal, ShowsEachPromptWhileWaitingAndEndsOnSeven) {
  ASSERT_TRUE(waitFor("Logo not found")) << screen_;
  // The real "clear" for xterm homes the cursor and erases the screen.
  ASSERT_TRUE(waitFor("\x1b[H\x1b[2J")) << screen_;
  ASSERT_TRUE(waitFor("Your choice:")) << screen_;
  type("1");
  ASSERT_TRUE(waitFor("CreateCD")) << screen_;
  ASSERT_TRUE(waitFor("Bitte Eingabetaste druecken ...")) << screen_;
  type("");
  ASSERT_TRUE(waitFor("Your choice:")) << screen_;
  type("7");
  int status = 0;
  ASSERT_TRUE(waitForExit(&status)) << screen_;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
