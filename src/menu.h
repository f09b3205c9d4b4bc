#pragma once

#include <cstdint>
#include <cstdio>

// The ruler under every menu's title; the build takes both from the menu's screen.
inline constexpr char menuRulerCharacter = static_cast<char>(SCHEIBENHORT_RULER_CHARACTER);
inline constexpr unsigned int menuRulerWidth = SCHEIBENHORT_RULER_WIDTH;

// Draws the menu until a valid choice comes and returns it (1 to count); exits 1 at end of input.
int getMenu(const char* title, const char* const entries[], std::uint16_t count);

// Skips empty lines, then reads one answer line, up to its newline; returns the choice (1 to
// count), 0 if invalid, or EOF.
int readChoice(std::FILE* in, std::uint16_t count);
