// Feeds any bytes to the date reader and holds every reader to the reference worked out with the
// C library.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "date_reference.h"
#include "datetime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The text ends at the buffer's end or at its first NUL, whichever comes first.
  std::vector<char> buffer(data, data + size);
  buffer.push_back('\0');
  const char* text = buffer.data();

  Date date{};
  const int verdict = getDateFromString(text, &date);
  const DateReference expected = referenceReading(text);
  if (date.day != expected.day || date.month != expected.month || date.year != expected.year ||
      verdict != expected.verdict) {
    std::abort();
  }
  if (getDay(text) != expected.day || getMonth(text) != expected.month ||
      getYear(text) != expected.year || brake_points_check(text) != expected.fewSeparators) {
    std::abort();
  }
  return 0;
}
