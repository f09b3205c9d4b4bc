#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "cds.h"
#include "menu.h"
#include "tools.h"

int main() {
  const char* const title = "Scheibenhort";
  const char* const entries[] = {"Neue CD anlegen", "CD bearbeiten", "CD loeschen",     "Suchen",
                                 "Sortieren",       "Auflisten",     "Programm beenden"};
  printLogo();
  delay(logoSeconds);
  for (;;) {
    switch (getMenu(title, entries, static_cast<std::uint16_t>(std::size(entries)))) {
      case 1:
        createCD();
        break;
      case 2:
        editCd();
        break;
      case 3:
        deleteCD();
        break;
      case 4:
        searchSong();
        break;
      case 5:
        sortCDs();
        break;
      case 6:
        ListCDs();
        break;
      default:  // the last entry
        std::exit(1);
    }
  }
}
