#include "cds.h"

#include <cstdio>

#include "tools.h"

CD CDData[countCDs];

namespace {

// Names the action that was reached, until it does its real work.
void placeholder(const char* line) {
  std::puts(line);
  waitForEnter();
}

}  // namespace

void createCD() { placeholder("CreateCD"); }

void editCd() { placeholder("editCd"); }

void deleteCD() { placeholder("deleteCd"); }

void searchSong() { placeholder("SearchSong"); }

void sortCDs() { placeholder("SortCd"); }

void ListCDs() { placeholder("ListCd"); }
