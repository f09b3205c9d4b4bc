#pragma once

#include <string>

#include "clear.h"
#include "expected.h"

// A yes/no question as the catalogue will ask it, for the tests of askYesOrNo. It is longer than a
// pointer, so that a prompt cut to sizeof(const char*) bytes shows.
inline const std::string kQuestion = "CD wirklich loeschen? (j/n) ";

// The ruler that getMenu draws under any title, as the menu's screen shows it.
inline const std::string kRuler = ruler();

// A menu of two entries for the tests of getMenu, and the screen it shows, written out.
inline const char* const kMenuTitle = "Titel";
inline const char* const kTwoEntries[] = {"Eins", "Zwei"};
inline const std::string kTwoEntryScreen =
    kClearMarker + "Titel\n" + kRuler + "\n\n1. Eins\n2. Zwei\n" + choicePrompt();
