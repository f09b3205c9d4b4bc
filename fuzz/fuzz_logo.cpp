// Prints any file content as the logo and checks that it comes out unchanged.
#include <fcntl.h>
#include <unistd.h>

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

// The working folder that holds Logo.txt and the captured output.
char folder[] = "/tmp/scheibenhort-fuzz-logo-XXXXXX";

void removeFolder() {
  std::remove("Logo.txt");
  std::remove("stdout");
  rmdir(folder);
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

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0 || std::atexit(removeFolder) != 0) {
    std::abort();
  }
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
