#pragma once

#include <cstdint>
#include <cstdio>

// Draws the menu until a valid choice comes and returns it (1 to count); exits 1 at end of input.
int getMenu(const char* title, const char* const entries[], std::uint16_t count);

// Skips white space, empty lines included, then reads one answer line, up to its newline; returns
// the choice (1 to count), 0 if invalid, or EOF.
int readChoice(std::FILE* in, std::uint16_t count);
