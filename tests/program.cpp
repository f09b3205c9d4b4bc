#include "program.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "console.h"

void execProgram() {
  const char* const command[] = {SCHEIBENHORT_COMMAND, nullptr};
  // execvp takes the words as non-const only for C's sake; it does not change them.
  execvp(command[0], const_cast<char* const*>(command));
  _exit(127);
}

ProgramRun runProgram(const std::string& typed, const std::optional<std::string>& logo) {
  const std::string dir = makeTempDir();
  writeStandInClear(dir);
  writeFile(dir + "/input", typed);
  if (logo) {
    writeFile(dir + "/Logo.txt", *logo);
  }
  const std::string path = dir + ":" + searchPath();

  const pid_t child = fork();
  if (child == 0) {
    const int in = open((dir + "/input").c_str(), O_RDONLY);
    const int out = open((dir + "/output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
        chdir(dir.c_str()) != 0 || setenv("PATH", path.c_str(), 1) != 0) {
      _exit(127);
    }
    execProgram();
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);

  ProgramRun run;
  run.output = readFile(dir + "/output");
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.processorSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  removeTree(dir);
  return run;
}
