// Prints any file content as the logo and checks that it comes out unchanged.
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools.h"

namespace {

// Standard output goes to a file of its own, read back after each run.
int captured = -1;

// The working folder that holds Logo.txt and the captured output, under TMPDIR.
char folder[4096];

// Where libFuzzer writes what it finds: the folder the target was started in, not the working one.
char artifactFlag[4096 + 32];
char* arguments[256];

void removeFolder() {
  char path[sizeof folder + 16];
  for (const char* name : {"Logo.txt", "stdout"}) {
    std::snprintf(path, sizeof path, "%s/%s", folder, name);
    std::remove(path);
  }
  rmdir(folder);
}

// A crash ends the target without running atexit's functions, so a child of its own waits for
// the end of a pipe that only the target holds open, which any end of the target closes, and then
// removes the folder.
void removeFolderAtTheEnd() {
  int ends[2];
  // Nothing the target starts inherits the end it holds open.
  if (pipe2(ends, O_CLOEXEC) != 0) {
    std::abort();
  }
  const pid_t child = fork();
  if (child < 0) {
    std::abort();
  }
  if (child == 0) {
    close(ends[1]);
    // It holds none of the caller's output open, so that a caller waiting for that to close
    // waits for the target alone.
    const int quiet = open("/dev/null", O_RDWR);
    if (quiet >= 0) {
      dup2(quiet, STDIN_FILENO);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    char byte = 0;
    ssize_t got = 0;
    do {
      got = read(ends[0], &byte, 1);
    } while (got < 0 && errno == EINTR);
    removeFolder();
    _exit(0);
  }
  close(ends[0]);
}

// Adds -artifact_prefix with the starting folder, unless the caller gave one.
void keepFindingsHere(int* argc, char*** argv) {
  const int count = *argc;
  if (count + 2 > static_cast<int>(sizeof arguments / sizeof arguments[0])) {
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0) {
      return;
    }
    arguments[i] = (*argv)[i];
  }
  char here[4096];
  if (getcwd(here, sizeof here) == nullptr) {
    std::abort();
  }
  std::snprintf(artifactFlag, sizeof artifactFlag, "-artifact_prefix=%s/", here);
  arguments[count] = artifactFlag;
  arguments[count + 1] = nullptr;
  *argc = count + 1;
  *argv = arguments;
}

void writeLogo(const std::uint8_t* data, std::size_t size) {
  std::FILE* logo = std::fopen("Logo.txt", "wb");
  if (logo == nullptr || std::fwrite(data, 1, size, logo) != size || std::fclose(logo) != 0) {
    std::abort();
  }
}

std::string readCaptured() {
  std::string text;
  char chunk[4096];
  ssize_t n = 0;
  lseek(captured, 0, SEEK_SET);
  while ((n = read(captured, chunk, sizeof chunk)) > 0) {
    text.append(chunk, static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  keepFindingsHere(argc, argv);
  const char* temporary = std::getenv("TMPDIR");
  std::snprintf(folder, sizeof folder, "%s/scheibenhort-fuzz-logo-XXXXXX",
                temporary != nullptr && *temporary != '\0' ? temporary : "/tmp");
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
    std::abort();
  }
  removeFolderAtTheEnd();
  captured = open("stdout", O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (captured < 0 || dup2(captured, STDOUT_FILENO) < 0) {
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  writeLogo(data, size);
  if (ftruncate(captured, 0) != 0 || lseek(captured, 0, SEEK_SET) != 0) {
    std::abort();
  }
  printLogo();
  std::fflush(stdout);
  const std::string expected = std::string(reinterpret_cast<const char*>(data), size) + "\n\n";
  if (readCaptured() != expected) {
    std::abort();
  }
  return 0;
}
