#pragma once

// How many CDs the catalogue holds.
inline constexpr int countCDs = 100;

// Room for one text of a CD, its NUL included.
inline constexpr int cdTextSize = 64;

// How many track titles one CD can hold.
inline constexpr int cdTrackCount = 30;

// One CD of the catalogue.
struct CD {
  char title[cdTextSize];
  char artist[cdTextSize];
  int year;
  char tracks[cdTrackCount][cdTextSize];
};

// The catalogue's store, zero-filled at program start.
extern CD CDData[countCDs];

// The menu's catalogue actions, in the order of its entries. None is built yet: each names itself
// and waits for Enter.
void createCD();
void editCd();
void deleteCD();
void searchSong();
void sortCDs();
void ListCDs();
