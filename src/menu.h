#pragma once

#include <cstdint>
#include <cstdio>

// Draws the titled menu of count entries and reads the choice; returns a number from 1 to count,
// or ends the program with exit status 1 at end of input.
int getMenu(const char* title, const char* const entries[], std::uint16_t count);

// Reads one answer line from the stream; returns the choice from 1 to count, 0 for an invalid
// answer, or EOF when input ended before a number. Nothing past the answer's newline is consumed.
int readChoice(std::FILE* in, std::uint16_t count);
