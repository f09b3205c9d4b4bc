// Feeds any bytes to the date reader and checks what must hold for every text.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "datetime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The text ends at the buffer's end or at its first NUL, whichever comes first.
  std::vector<char> buffer(data, data + size);
  buffer.push_back('\0');
  const char* text = buffer.data();

  Date date{};
  const int verdict = getDateFromString(text, &date);
  if (verdict != -1 && verdict != 0) {
    std::abort();
  }
  // The single pass must agree with the readers composed step by step.
  const Date composed{getDay(text), getMonth(text), getYear(text)};
  const int composedVerdict = isDateValid(composed) != 0 ? brake_points_check(text) : 0;
  if (date.day != composed.day || date.month != composed.month || date.year != composed.year ||
      verdict != composedVerdict) {
    std::abort();
  }
  if (verdict != 0) {
    const std::chrono::year_month_day calendar{
        std::chrono::year{date.year}, std::chrono::month{static_cast<unsigned>(date.month)},
        std::chrono::day{static_cast<unsigned>(date.day)}};
    if (!calendar.ok() || date.year < 1000 || date.year > 9999) {
      std::abort();
    }
  }
  return 0;
}
