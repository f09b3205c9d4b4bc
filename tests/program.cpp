#include "program.h"

#include "clear.h"
#include "files.h"
#include "run_limits.h"

ProgramRun runProgram(const std::string& typed, const std::optional<std::string>& logo) {
  const std::string dir = makeTempDir();
  writeStandInClear(dir);
  writeFile(dir + "/input", typed);
  if (logo) {
    writeFile(dir + "/Logo.txt", *logo);
  }
  ProgramRun run = runInFolder(dir);
  run.output = readFile(dir + "/output");
  // The report showed the part of a stopped run's output that tells what it did; the rest would
  // only bury it.
  if (run.stopped) {
    run.output.clear();
  }
  run.errors = readFile(dir + "/errors");
  removeTree(dir);
  return run;
}
