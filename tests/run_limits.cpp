/*
 * Checks a run against the output, processor-time and wall-time limits, in that order, and reports
 * or ends one that passed a limit.
 */
#include "run_limits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

std::string RunLimits::passed(std::size_t printed) const {
  if (printed > kOutputLimit) {
    return kPastOutputLimit;
  }
  // Where processorSeconds() stays 0, so does this difference, and only the other two limits can
  // apply.
  if (processorSeconds() - startProcessor_ > static_cast<double>(kTimeLimit.count())) {
    return kPastTimeLimit;
  }
  if (std::chrono::steady_clock::now() - start_ > kWaitLimit) {
    return kPastWaitLimit;
  }
  return "";
}

std::string runawayReport(const std::string& limit, const std::string& printed) {
  return "stopped a runaway: " + limit + "; its output began " +
         testing::PrintToString(printed.substr(0, kRunawayShown));
}

void stopRunaway(const std::string& limit, const std::string& printed) {
  std::fprintf(stderr, "%s\n", runawayReport(limit, printed).c_str());
  std::fflush(stderr);
  std::_Exit(125);
}
