// Reading day.month.year text: the date module beside the same job done with the C library.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "datetime.h"

namespace {

// About a million texts: mostly valid dates written in varied widths, a fifth of them invalid.
const std::vector<std::string>& corpus() {
  static const std::vector<std::string> texts = [] {
    // The same corpus in every run, so that runs compare.
    std::mt19937 random(20211224);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    auto pick = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    std::vector<std::string> made;
    made.reserve(1 << 20);
    for (int i = 0; i < (1 << 20); ++i) {
      const bool zeroPadded = pick(0, 1) == 1;  // day and month written with two digits
      int day = pick(1, 28);
      int month = pick(1, 12);
      int year = pick(1000, 9999);
      switch (pick(0, 9)) {
        case 0:
          day = 31, month = 4;
          break;
        case 1:
          month = 13;
          break;
        default:
          break;
      }
      char text[40];
      if (zeroPadded) {
        std::snprintf(text, sizeof text, "%02d.%02d.%d", day, month, year);
      } else {
        std::snprintf(text, sizeof text, "%d.%d.%d", day, month, year);
      }
      made.emplace_back(text);
    }
    return made;
  }();
  return texts;
}

template <typename Reader>
void readAll(benchmark::State& state, Reader read) {
  const std::vector<std::string>& texts = corpus();
  for (auto _ : state) {
    int accepted = 0;
    for (const std::string& text : texts) {
      accepted += read(text.c_str()) != 0 ? 1 : 0;
    }
    benchmark::DoNotOptimize(accepted);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_getDateFromString(benchmark::State& state) {
  readAll(state, [](const char* text) {
    Date date{};
    return getDateFromString(text, &date);
  });
}

void BM_sscanf(benchmark::State& state) {
  readAll(state, [](const char* text) {
    Date date{};
    // NOLINTNEXTLINE(cert-err34-c): the C library's reader is what this is measured against.
    return std::sscanf(text, "%d.%d.%d", &date.day, &date.month, &date.year) == 3
               ? isDateValid(date)
               : 0;
  });
}

void BM_strptime(benchmark::State& state) {
  readAll(state, [](const char* text) {
    std::tm tm{};
    if (strptime(text, "%d.%m.%Y", &tm) == nullptr) {
      return 0;
    }
    return isDateValid(Date{tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900});
  });
}

BENCHMARK(BM_getDateFromString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sscanf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_strptime)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
