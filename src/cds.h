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

// Menu action "Neue CD anlegen": not yet built; says so and waits for Enter.
void createCD();

// Menu action "CD bearbeiten": not yet built; says so and waits for Enter.
void editCd();

// Menu action "CD loeschen": not yet built; says so and waits for Enter.
void deleteCD();

// Menu action "Suchen": not yet built; says so and waits for Enter.
void searchSong();

// Menu action "Sortieren": not yet built; says so and waits for Enter.
void sortCDs();

// Menu action "Auflisten": not yet built; says so and waits for Enter.
void ListCDs();
