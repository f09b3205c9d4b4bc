// The test helpers' pieces that Windows does its own way: processes, pipes, descriptors, folders
// and memory protection.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <process.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "capture.h"
#include "clear.h"
#include "expected.h"
#include "files.h"
#include "guarded_memory.h"
#include "program.h"
#include "run_limits.h"
#include "text_mode.h"

const char* const kNullDevice = "NUL";
std::string printedForLogoFolder() { return expectedOutput("no-logo.txt"); }

std::string clearMarker() { return ""; }

std::string readAsText(const std::string& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\x1a'; ++i) {
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
      text += bytes[i];
    }
  }
  return text;
}

std::string withLineEnds(const std::string& text) {
  std::string printed;
  for (const char c : text) {
    printed += c == '\n' ? "\r\n" : std::string(1, c);
  }
  return printed;
}

std::string makeTempDir() {
  // A name that no other run of the tests picks; tried again in the rare case that one has.
  static std::mt19937 random(std::random_device{}());
  for (;;) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("scheibenhort-" + std::to_string(_getpid()) + "-" + std::to_string(random()));
    if (std::filesystem::create_directory(dir)) {
      return dir.string();
    }
  }
}

namespace {

// Said once a run: "cls" is the command processor's own, so neither PATH nor a file of the
// test's can stand in for it.
void sayTheClearIsNotSeen() {
  static const bool said = [] {
    std::printf(
        "note: \"cls\" is built into the command processor; the tests cannot see the "
        "screen cleared and hold the rest of what is printed exactly\n");
    return true;
  }();
  static_cast<void>(said);
}

}  // namespace

void writeStandInClear(const std::string& /*folder*/) { sayTheClearIsNotSeen(); }

StandInClearOnPath::StandInClearOnPath() { sayTheClearIsNotSeen(); }

StandInClearOnPath::~StandInClearOnPath() = default;

// Each stream reads one temporary file, made once and written anew for each text: making a file or
// a pipe takes long under wine, and some tests read thousands of texts. Under wine, on a heavily
// loaded machine, tmpfile() has failed once, without a reason; it is tried again a few times.
namespace {

std::FILE* madeTemporaryFile() {
  std::FILE* file = std::tmpfile();
  for (int tries = 1; file == nullptr && tries < 10; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    file = std::tmpfile();
  }
  return file;
}

}  // namespace

std::FILE* openReading(const std::string& text) {
  static std::FILE* const file = madeTemporaryFile();
  if (file == nullptr) {
    return nullptr;
  }
  const int fd = _fileno(file);
  const bool written = _chsize(fd, 0) == 0 && _lseek(fd, 0, SEEK_SET) == 0 &&
                       _write(fd, text.data(), static_cast<unsigned>(text.size())) ==
                           static_cast<int>(text.size()) &&
                       _lseek(fd, 0, SEEK_SET) == 0;
  // The stream reads through a descriptor of its own, which its reader closes.
  return written ? _fdopen(_dup(fd), "rb") : nullptr;
}

bool openPipe(int ends[2]) { return _pipe(ends, 65536, _O_BINARY) == 0; }

bool readAvailable(int fd, std::string* text) {
  const auto pipe = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  for (int waited = 0; waited < 100; waited += 10) {
    DWORD available = 0;
    if (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) == 0) {
      return false;  // closed at the other end
    }
    if (available > 0) {
      char chunk[256];
      const int n =
          _read(fd, chunk, static_cast<unsigned>(std::min<DWORD>(available, sizeof chunk)));
      if (n <= 0) {
        return false;
      }
      text->append(chunk, static_cast<std::size_t>(n));
      return true;
    }
    Sleep(10);
  }
  return true;
}

// Without fork, body runs here on this thread with standard input and output on the pipes, while
// a second thread plays the other program.
PipedRun runThroughPipes(const std::function<int()>& body, const std::string& prompt,
                         const std::string& answer) {
  int toBody[2] = {-1, -1};
  int fromBody[2] = {-1, -1};
  PipedRun run;
  if (_pipe(toBody, 4096, _O_BINARY) != 0 || _pipe(fromBody, 65536, _O_BINARY) != 0) {
    ADD_FAILURE() << "pipe failed";
    return run;
  }
  std::fflush(stdout);
  const int savedIn = _dup(0);
  const int savedOut = _dup(1);
  _dup2(toBody[0], 0);
  _dup2(fromBody[1], 1);
  _close(toBody[0]);
  _close(fromBody[1]);
  // An earlier test may have read standard input to its end; this one starts afresh.
  std::clearerr(stdin);

  std::thread otherProgram([&] {
    readUntil(fromBody[0], prompt, &run.beforeAnswer);
    if (_write(toBody[1], answer.data(), static_cast<unsigned>(answer.size())) !=
        static_cast<int>(answer.size())) {
      ADD_FAILURE() << "could not send the answer";
    }
    _close(toBody[1]);
    // Once body is done and standard output is back, the pipe closes.
    const std::string passed = readUntilClosed(fromBody[0], &run.afterAnswer);
    if (!passed.empty()) {
      stopRunaway(passed, run.beforeAnswer + run.afterAnswer);
    }
  });
  run.exitStatus = body();
  std::fflush(stdout);
  _dup2(savedOut, 1);
  _close(savedOut);
  if (savedIn >= 0) {
    _dup2(savedIn, 0);
    _close(savedIn);
  }
  otherProgram.join();
  _close(fromBody[0]);
  std::clearerr(stdin);
  return run;
}

GuardedMemory::GuardedMemory() {
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  const std::size_t page = system.dwPageSize;
  area_ = VirtualAlloc(nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (area_ == nullptr) {
    ADD_FAILURE() << "VirtualAlloc failed";
    return;
  }
  end_ = static_cast<char*>(area_) + page;
  DWORD before = 0;
  if (VirtualProtect(end_, page, PAGE_NOACCESS, &before) == 0) {
    ADD_FAILURE() << "VirtualProtect failed";
  }
}

GuardedMemory::~GuardedMemory() {
  if (area_ != nullptr) {
    VirtualFree(area_, 0, MEM_RELEASE);
  }
}

namespace {

// An inheritable handle of the file, for the program's standard input or output.
HANDLE inheritable(const std::string& path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileA(path.c_str(), access, FILE_SHARE_READ, &inherit, creation,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

double seconds(const FILETIME& time) {
  return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                             time.dwLowDateTime) /
         1e7;
}

// Runs the command line as runInFolder runs the program.
ProgramRun runCommandInFolder(std::string commandLine, const std::string& folder) {
  HANDLE in = inheritable(folder + "/input", GENERIC_READ, OPEN_EXISTING);
  HANDLE errors = inheritable(folder + "/errors", GENERIC_WRITE, CREATE_ALWAYS);
  // The output comes through a pipe, so that the moment it first arrives is seen.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE fromProgram = nullptr;
  HANDLE out = nullptr;
  CreatePipe(&fromProgram, &out, &inherit, 0);
  SetHandleInformation(fromProgram, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = errors;
  PROCESS_INFORMATION process{};
  ProgramRun run;
  const bool started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, folder.c_str(), &startup, &process) != 0;
  CloseHandle(out);
  CloseHandle(in);
  CloseHandle(errors);
  if (!started) {
    ADD_FAILURE() << "could not start " << commandLine;
    CloseHandle(fromProgram);
    return run;
  }
  // A program that passes the wait limit is stopped by a watch of its own, one that passes the
  // output limit as soon as that is read; either way its pipe then closes. Wine counts no
  // processor time for it, so the wait limit is the only limit of its time.
  std::atomic<bool> tooLong = false;
  std::thread watch([&] {
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(kWaitLimit);
    if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(limit.count())) == WAIT_TIMEOUT) {
      tooLong = true;
      TerminateProcess(process.hProcess, 1);
    }
  });
  std::string output;
  FILETIME firstOutput{};
  char chunk[4096];
  DWORD read = 0;
  while (output.size() <= kOutputLimit &&
         ReadFile(fromProgram, chunk, sizeof chunk, &read, nullptr) != 0 && read > 0) {
    if (output.empty()) {
      GetSystemTimeAsFileTime(&firstOutput);
    }
    output.append(chunk, read);
  }
  if (output.size() > kOutputLimit) {
    TerminateProcess(process.hProcess, 1);
    ADD_FAILURE() << limitReport(kPastOutputLimit, output);
    run.stopped = true;
  }
  CloseHandle(fromProgram);
  writeFile(folder + "/output", output);
  WaitForSingleObject(process.hProcess, INFINITE);
  watch.join();
  if (tooLong) {
    ADD_FAILURE() << limitReport(kPastWaitLimit, output);
    run.stopped = true;
  }
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  run.exitStatus = static_cast<int>(status);
  // clock() counts from the program's start there, and nothing is flushed before the pause ends:
  // the output first arrives when the pause is over, and the start-up before the pause counts as
  // the pause does.
  FILETIME created{};
  FILETIME exited{};
  FILETIME kernel{};
  FILETIME user{};
  GetProcessTimes(process.hProcess, &created, &exited, &kernel, &user);
  run.pauseBoundSeconds = output.empty() ? 0 : seconds(firstOutput) - seconds(created);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}

}  // namespace

double processorSeconds() {
  FILETIME created{};
  FILETIME exited{};
  FILETIME kernel{};
  FILETIME user{};
  if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user) == 0) {
    return 0;
  }
  return seconds(kernel) + seconds(user);
}

ProgramRun runInFolder(const std::string& folder) {
  const char* const command[] = {SCHEIBENHORT_COMMAND};
  // The program's path is made absolute here, in the folder the tests were started in.
  return runCommandInFolder("\"" + std::filesystem::absolute(command[0]).string() + "\"", folder);
}

double pauseAtMostSeconds(const ProgramRun& run) {
  const std::string dir = makeTempDir();
  writeFile(dir + "/input", "");
  const ProgramRun echo = runCommandInFolder("cmd.exe /c echo.", dir);
  removeTree(dir);
  return run.pauseBoundSeconds - echo.pauseBoundSeconds;
}
