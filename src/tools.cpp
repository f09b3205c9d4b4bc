#include "tools.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

// Windows has no "clear": its command processor clears the screen with its own "cls".
#ifdef _WIN32
constexpr const char* kClearCommand = "cls";
#else
constexpr const char* kClearCommand = "clear";
#endif

void clearScreen() {
  // Whatever is still buffered belongs before the clearing, not after it.
  std::fflush(stdout);
  // A missing or failing command only leaves the old screen standing. The command line is fixed:
  // nothing from outside reaches the command processor.
  // NOLINTNEXTLINE(cert-env33-c)
  [[maybe_unused]] const int status = std::system(kClearCommand);
}

void discardLine(std::FILE* in) {
  // Pending output is flushed first so that a prompt shows before the wait.
  std::fflush(stdout);
  char c = '\0';
  while (std::fscanf(in, "%c", &c) == 1 && c != '\n') {
  }
}

void clearBuffer() { discardLine(stdin); }

void waitForEnter() {
  std::printf("\nBitte Eingabetaste druecken ...");
  clearBuffer();
}

int askYesOrNo(const char* prompt) {
  for (;;) {
    std::printf("%s", prompt);
    std::fflush(stdout);
    char answer = '\0';
    if (std::scanf("%c", &answer) != 1) {
      return 0;
    }
    if (answer != '\n') {
      clearBuffer();
    }
    if (answer == 'j' || answer == 'J') {
      return 1;
    }
    if (answer == 'n' || answer == 'N') {
      return 0;
    }
  }
}

void printLogo() {
  std::FILE* logo = std::fopen("Logo.txt", "r");
  if (logo == nullptr) {
    std::puts("Logo not found\n");
    return;
  }
  // Copied as raw bytes, so that a NUL inside the file cannot cut a piece short. A read that
  // meets the end of the file or an error is the last: once there, no read gives more.
  char buffer[150];
  while (std::feof(logo) == 0 && std::ferror(logo) == 0) {
    const std::size_t length = std::fread(buffer, 1, sizeof buffer, logo);
    std::fwrite(buffer, 1, length, stdout);
  }
  std::puts("\n");
  std::fclose(logo);
}

void delay(int seconds) {
  const std::clock_t start = std::clock();
  if (start == static_cast<std::clock_t>(-1) || seconds <= 0) {
    return;
  }
  // In 64 bits the product cannot overflow for any int number of seconds.
  const std::uint64_t target =
      static_cast<std::uint64_t>(start) + (static_cast<std::uint64_t>(seconds) * CLOCKS_PER_SEC);
  for (;;) {
    const std::clock_t now = std::clock();
    if (now == static_cast<std::clock_t>(-1) || static_cast<std::uint64_t>(now) >= target) {
      return;
    }
  }
}

void printLine(char character, unsigned int count) {
  for (unsigned int i = 0; i < count; ++i) {
    std::putchar(character);
  }
  std::puts("\n");
}
