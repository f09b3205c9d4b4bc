#pragma once

#include <cstdio>

// Clears the terminal with the system's own command: "clear", or "cls" on Windows.
void clearScreen();

// Discards the rest of the current line of standard input, its newline included.
void clearBuffer();

// Discards the rest of the current line of the given stream; returns at its newline or at end of
// input.
void discardLine(std::FILE* in);

// Asks the user to press Enter and returns once a whole line has been typed (or input has ended).
void waitForEnter();

// Prints the prompt until the answer starts with j/J or n/N; returns 1 for yes, 0 for no or end of
// input.
int askYesOrNo(const char* prompt);

// Prints "Logo.txt" from the working directory followed by two newlines, or says it is missing.
void printLogo();

// How long the start-up pause keeps the logo on the screen before the menu, in seconds.
inline constexpr int logoSeconds = 3;

// Keeps the processor busy for the given number of seconds, counted as clock() counts them: in
// processor time on POSIX systems, in wall time on Windows.
void delay(int seconds);

// Prints count copies of the character as one line, then an empty line.
void printLine(char character, unsigned int count);
