// Reading day.month.year text: the date module beside the C library doing the same job, and beside
// a pass that only takes each text's length, the least any reader of the texts has to do. Three
// corpora: common texts, odd ones, and the two mixed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "datetime.h"

namespace {

using Texts = std::vector<std::string>;
constexpr int kTexts = 1 << 20;
constexpr int kRounds = 15;

// The same texts in every run, so that runs compare.
std::mt19937& randomSource() {
  static std::mt19937 random(20211224);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  return random;
}

int pick(int from, int to) { return std::uniform_int_distribution(from, to)(randomSource()); }

std::string printed(const char* format, int a, int b, int c) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// A date as people type it: day and month with one or two digits, a fifth of them invalid.
std::string commonText() {
  const bool zeroPadded = pick(0, 1) == 1;
  int day = pick(1, 28);
  int month = pick(1, 12);
  const int year = pick(1000, 9999);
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
  return printed(zeroPadded ? "%02d.%02d.%d" : "%d.%d.%d", day, month, year);
}

Texts commonTexts() {
  Texts texts;
  texts.reserve(kTexts);
  for (int i = 0; i < kTexts; ++i) {
    texts.push_back(commonText());
  }
  return texts;
}

// Bytes of any value but NUL, up to 80 of them.
std::string junk() {
  std::string text(static_cast<std::size_t>(pick(1, 80)), ' ');
  for (char& c : text) {
    c = static_cast<char>(pick(1, 255));
  }
  return text;
}

// One odd or invalid text of the given kind, built around a valid date. Most kinds are a format
// of their own; the others are made below.
std::string oddText(int kind, int day, int month, int year) {
  const char* const formats[] = {nullptr,
                                 "+%d.+%d.%d",
                                 "%d. %d. %d",
                                 "%03d.%04d.%06d",
                                 "%d.%d.%d99999999",
                                 "%d.%d.%d um 12 Uhr",
                                 "%d.%d.%d.12",
                                 nullptr,
                                 nullptr,
                                 "-%d.%d.-%d"};
  switch (kind) {
    case 0:
      return std::string(static_cast<std::size_t>(pick(1, 3)), pick(0, 1) == 1 ? ' ' : '\t') +
             printed("%d.%d.%d", day, month, year);
    case 7:
      return printed(pick(0, 1) == 1 ? "%d.%d" : "%d..%d", day, month, year);
    case 8:
      return printed("%d.%d.%d", day, month, pick(0, 1) == 1 ? year / 10 : (year * 10) + 5);
    case 10:
      return junk();
    default:
      return printed(formats[kind], day, month, year);
  }
}

// Blanks, signs, a blank after a '.', leading zeros, numbers beyond int, words after the year, a
// third '.', missing parts, years of three or five digits, negative numbers and junk, in equal
// shares.
std::string oddText() { return oddText(pick(0, 10), pick(1, 28), pick(1, 12), pick(1000, 9999)); }

Texts oddTexts() {
  Texts texts;
  texts.reserve(kTexts);
  for (int i = 0; i < kTexts; ++i) {
    texts.push_back(oddText());
  }
  return texts;
}

// Common and odd texts in random order, about three common ones to one odd one, as real input
// has them.
Texts mixedTexts() {
  Texts texts;
  texts.reserve(kTexts);
  for (int i = 0; i < kTexts; ++i) {
    texts.push_back(pick(0, 3) == 0 ? oddText() : commonText());
  }
  return texts;
}

// The texts one after the other in one block, each with its NUL, as when read from a file.
class Corpus {
 public:
  explicit Corpus(const Texts& texts) {
    for (const std::string& text : texts) {
      bytes_.insert(bytes_.end(), text.c_str(), text.c_str() + text.size() + 1);
    }
    for (std::size_t start = 0; start < bytes_.size(); start += std::strlen(&bytes_[start]) + 1) {
      starts_.push_back(start);
    }
  }
  std::size_t size() const { return starts_.size(); }
  const char* operator[](std::size_t i) const { return &bytes_[starts_[i]]; }

 private:
  std::vector<char> bytes_;
  std::vector<std::size_t> starts_;
};

int readWithModule(const char* text) {
  Date date{};
  return getDateFromString(text, &date);
}

int readWithSscanf(const char* text) {
  Date date{};
  // NOLINTNEXTLINE(cert-err34-c): the C library's reader is what this is measured against.
  return std::sscanf(text, "%d.%d.%d", &date.day, &date.month, &date.year) == 3 ? isDateValid(date)
                                                                                : 0;
}

int readWithStrptime(const char* text) {
  std::tm tm{};
  if (strptime(text, "%d.%m.%Y", &tm) == nullptr) {
    return 0;
  }
  return isDateValid(Date{tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900});
}

int takeLength(const char* text) { return static_cast<int>(std::strlen(text)); }

// Keeps the compiler from dropping a pass whose results nothing else uses.
volatile int sink;

// Seconds for one pass of the reader over every text.
template <int (*Read)(const char*)>
double secondsForPass(const Corpus& texts) {
  const auto start = std::chrono::steady_clock::now();
  int total = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    total += Read(texts[i]);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  sink = total;
  return elapsed.count();
}

struct Reader {
  const char* name;
  double (*pass)(const Corpus&);
};

// The readers compared, getDateFromString first: every other time is given as a multiple of its.
constexpr Reader kReaders[] = {{"getDateFromString", secondsForPass<readWithModule>},
                               {"sscanf + checks", secondsForPass<readWithSscanf>},
                               {"strptime + checks", secondsForPass<readWithStrptime>},
                               {"length only", secondsForPass<takeLength>}};
constexpr std::size_t kReaderCount = std::size(kReaders);

double medianNanosecondsPerText(std::vector<double> seconds, std::size_t texts) {
  std::nth_element(seconds.begin(), seconds.begin() + kRounds / 2, seconds.end());
  return seconds[kRounds / 2] * 1e9 / static_cast<double>(texts);
}

// Runs every reader once a round, one after the other, so that a change in the machine's speed
// touches them all alike, and prints the corpus's row of the table: each reader's median time per
// text and, behind the first, how many times as long as the first it takes.
void printRow(const char* corpus, const Corpus& texts) {
  std::vector<double> seconds[kReaderCount];
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t i = 0; i < kReaderCount; ++i) {
      seconds[i].push_back(kReaders[i].pass(texts));
    }
  }
  const double first = medianNanosecondsPerText(seconds[0], texts.size());
  std::printf("| %s | %.3g ns |", corpus, first);
  for (std::size_t i = 1; i < kReaderCount; ++i) {
    const double ns = medianNanosecondsPerText(seconds[i], texts.size());
    std::printf(" %.3g ns (%.3g\u00d7) |", ns, ns / first);
  }
  std::printf("\n");
}

void printHeader(std::size_t texts) {
  std::printf(
      "Nanoseconds per text, the median of %d rounds over %zu texts a corpus; in brackets, "
      "the time as a multiple of getDateFromString's.\n\n| corpus |",
      kRounds, texts);
  for (const Reader& reader : kReaders) {
    std::printf(" %s |", reader.name);
  }
  std::printf("\n|---|");
  for (std::size_t i = 0; i < kReaderCount; ++i) {
    std::printf("---|");
  }
  std::printf("\n");
}

}  // namespace

int main() {
  const Corpus common(commonTexts());
  const Corpus odd(oddTexts());
  const Corpus mixed(mixedTexts());
  printHeader(common.size());
  printRow("common", common);
  printRow("odd", odd);
  printRow("mixed", mixed);
}
