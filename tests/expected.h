#pragma once

#include <cstddef>
#include <string>

// The piece of what the program prints that the file of that name in tests/expected holds, byte
// for byte, with Linux's line ends.
std::string expectedOutput(const std::string& name);

// The prompt under every menu, with the empty line above it, as the end of menu.txt holds it.
std::string choicePrompt();

// The ruler under every menu's title, as the second line of menu.txt shows it.
std::string ruler();

// How long the start-up pause lasts, in seconds, as pause-seconds.txt says.
int pauseSeconds();

// The number of the menu's last entry, which ends the program; every entry before it leads to a
// catalogue action. It is the count of entries in menu.txt.
std::size_t lastEntry();

// The text of a menu entry as menu.txt shows it after its number; "" for no entry.
std::string entryText(std::size_t entry);

// What the catalogue action of a menu entry prints: its line from actions.txt, then the Enter
// prompt; a line that no program prints where actions.txt has none for it.
std::string actionOutput(std::size_t entry);
