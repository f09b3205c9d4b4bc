// Runs the program in a real pseudo-terminal with the system's own "clear", as a person sees it.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "console.h"
#include "program.h"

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

  // Reads the screen until text appears behind the previous match; false after 30 s.
  bool waitFor(const std::string& text) {
    for (int waited = 0; waited < 300; ++waited) {
      const std::size_t found = screen_.find(text, matched_);
      if (found != std::string::npos) {
        matched_ = found + text.size();
        return true;
      }
      if (!readAvailable(master_, &screen_)) {
        return false;
      }
    }
    return false;
  }

  // Types a line as a person does, ending it with the Enter key.
  void type(const std::string& line) const {
    const std::string keys = line + "\r";
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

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
  ASSERT_EQ(waitpid(child_, &status, 0), child_);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
