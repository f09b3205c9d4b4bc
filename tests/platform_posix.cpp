// The test helpers' pieces that POSIX systems do their own way: processes, pipes, descriptors,
// folders and memory protection.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "capture.h"
#include "clear.h"
#include "files.h"
#include "guarded_memory.h"
#include "program.h"
#include "run_limits.h"
#include "text_mode.h"

const char* const kNullDevice = "/dev/null";
std::string printedForLogoFolder() { return "\n\n"; }

double processorSeconds() {
  timespec used{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) {
    return 0;
  }
  return static_cast<double>(used.tv_sec) + (static_cast<double>(used.tv_nsec) / 1e9);
}

void limitProcessorTime() {
  // SIGXCPU comes at the soft limit; the hard one, a little above it, kills a process that
  // ignores it.
  const auto seconds = static_cast<rlim_t>(kTimeLimit.count());
  const rlimit processorTime{seconds, seconds + 5};
  setrlimit(RLIMIT_CPU, &processorTime);
}

std::string limitPassedAtExit(int status) {
  if (!WIFSIGNALED(status)) {
    return "";
  }
  switch (WTERMSIG(status)) {
    case SIGXCPU:
      return kPastTimeLimit;
    case SIGXFSZ:
      return kPastOutputLimit;
    default:
      return "";
  }
}

std::string clearMarker() { return "[clear]\n"; }

std::string readAsText(const std::string& bytes) { return bytes; }

std::string withLineEnds(const std::string& text) { return text; }

std::string makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "scheibenhort-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp failed";
  }
  return pattern;
}

void writeStandInClear(const std::string& folder) {
  const std::string path = folder + "/clear";
  writeFile(path, "#!/bin/sh\nprintf '[clear]\\n'\n");
  chmod(path.c_str(), 0755);
}

StandInClearOnPath::StandInClearOnPath() : dir_(makeTempDir()), savedPath_(searchPath()) {
  writeStandInClear(dir_);
  setenv("PATH", (dir_ + ":" + savedPath_).c_str(), 1);
}

StandInClearOnPath::~StandInClearOnPath() {
  setenv("PATH", savedPath_.c_str(), 1);
  removeTree(dir_);
}

std::FILE* openReading(const std::string& text) {
  std::FILE* stream = std::tmpfile();
  if (stream == nullptr) {
    return nullptr;
  }
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() ||
      std::fseek(stream, 0, SEEK_SET) != 0) {
    std::fclose(stream);
    return nullptr;
  }
  return stream;
}

bool openPipe(int ends[2]) { return pipe(ends) == 0; }

bool readAvailable(int fd, std::string* text) {
  pollfd ready{fd, POLLIN, 0};
  if (poll(&ready, 1, 100) <= 0) {
    return true;
  }
  char chunk[256];
  const ssize_t n = read(fd, chunk, sizeof chunk);
  if (n <= 0) {
    return false;
  }
  text->append(chunk, static_cast<std::size_t>(n));
  return true;
}

PipedRun runThroughPipes(const std::function<int()>& body, const std::string& prompt,
                         const std::string& answer) {
  int toChild[2] = {-1, -1};
  int fromChild[2] = {-1, -1};
  PipedRun run;
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
    ADD_FAILURE() << "pipe failed";
    return run;
  }
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
      close(fd);
    }
    // An earlier test may have read standard input to its end; this one starts afresh.
    std::clearerr(stdin);
    limitProcessorTime();
    const int status = body();
    std::fflush(stdout);
    _exit(status);
  }
  close(toChild[0]);
  close(fromChild[1]);
  readUntil(fromChild[0], prompt, &run.beforeAnswer);
  if (write(toChild[1], answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) {
    ADD_FAILURE() << "could not send the answer";
  }
  close(toChild[1]);
  // With its input closed the child answers end of input and exits, closing the pipe.
  std::string passed = readUntilClosed(fromChild[0], &run.afterAnswer);
  if (!passed.empty()) {
    kill(child, SIGKILL);
  }
  close(fromChild[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (passed.empty()) {
    passed = limitPassedAtExit(status);
  }
  if (!passed.empty()) {
    ADD_FAILURE() << limitReport(passed, run.beforeAnswer + run.afterAnswer);
  }
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

GuardedMemory::GuardedMemory() {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  area_ = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area_ == MAP_FAILED) {
    ADD_FAILURE() << "mmap failed";
    area_ = nullptr;
    return;
  }
  end_ = static_cast<char*>(area_) + page;
  if (mprotect(end_, page, PROT_NONE) != 0) {
    ADD_FAILURE() << "mprotect failed";
  }
}

GuardedMemory::~GuardedMemory() {
  if (area_ != nullptr) {
    munmap(area_, 2 * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
  }
}

void execProgram() {
  const char* const command[] = {SCHEIBENHORT_COMMAND, nullptr};
  // execvp takes the words as non-const only for C's sake; it does not change them.
  execvp(command[0], const_cast<char* const*>(command));
  _exit(127);
}

namespace {

// Waits for the child to end within the wait limit, and stops it, its own children with it, once
// that has passed; returns the limit passed, or "".
std::string waitWithinTheWaitLimit(pid_t child, int* status, rusage* usage) {
  const RunLimits limits;
  while (wait4(child, status, WNOHANG, usage) == 0) {
    std::string passed = limits.passed(0);
    if (!passed.empty()) {
      kill(-child, SIGKILL);
      wait4(child, status, 0, usage);
      return passed;
    }
    usleep(10000);
  }
  return "";
}

}  // namespace

ProgramRun runInFolder(const std::string& folder) {
  const std::string path = folder + ":" + searchPath();
  const pid_t child = fork();
  if (child == 0) {
    const int in = open((folder + "/input").c_str(), O_RDONLY);
    const int out = open((folder + "/output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errors = open((folder + "/errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A write past the output limit ends the program with SIGXFSZ, and processor time past the
    // time limit with SIGXCPU; a group of its own lets the wait limit stop the commands it starts
    // along with it.
    const rlimit fileSize{kOutputLimit, kOutputLimit};
    if (in < 0 || out < 0 || errors < 0 || dup2(in, STDIN_FILENO) < 0 ||
        dup2(out, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0 ||
        chdir(folder.c_str()) != 0 || setenv("PATH", path.c_str(), 1) != 0 ||
        setrlimit(RLIMIT_FSIZE, &fileSize) != 0 || setpgid(0, 0) != 0) {
      _exit(127);
    }
    limitProcessorTime();
    execProgram();
  }
  int status = 0;
  rusage usage{};
  std::string passed = waitWithinTheWaitLimit(child, &status, &usage);
  if (passed.empty()) {
    passed = limitPassedAtExit(status);
  }
  ProgramRun run;
  if (!passed.empty()) {
    ADD_FAILURE() << limitReport(passed, readFile(folder + "/output"));
    run.stopped = true;
  }
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // wait4's usage counts the program's processor time and that of the commands it started and
  // waited for: the pause's busy wait and the screen's clearing.
  run.pauseBoundSeconds =
      static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
      (static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6);
  return run;
}

double pauseAtMostSeconds(const ProgramRun& run) { return run.pauseBoundSeconds; }
