#include "run_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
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

std::string limitReport(const std::string& limit, const std::string& printed) {
  if (limit == kPastWaitLimit) {
    const std::size_t shown = std::min(printed.size(), kReportBytes);
    return SCHEIBENHORT_WAITED ": " + limit + "; " SCHEIBENHORT_OUTPUT_ENDED " " +
           testing::PrintToString(printed.substr(printed.size() - shown));
  }
  return SCHEIBENHORT_RAN_AWAY ": " + limit + "; " SCHEIBENHORT_OUTPUT_BEGAN " " +
         testing::PrintToString(printed.substr(0, kReportBytes));
}

void stopRunaway(const std::string& limit, const std::string& printed) {
  std::fprintf(stderr, "%s\n", limitReport(limit, printed).c_str());
  std::fflush(stderr);
  std::_Exit(SCHEIBENHORT_STOPPED_STATUS);
}
