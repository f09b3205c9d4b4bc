#include "program.h"

#include "console.h"

ProgramRun runProgram(const std::string& typed, const std::optional<std::string>& logo) {
  const std::string dir = makeTempDir();
  writeStandInClear(dir);
  writeFile(dir + "/input", typed);
  if (logo) {
    writeFile(dir + "/Logo.txt", *logo);
  }
  ProgramRun run = runInFolder(dir);
  run.output = readFile(dir + "/output");
  run.errors = readFile(dir + "/errors");
  removeTree(dir);
  return run;
}
