#pragma once

#include <string>

// The name of the device that reads as empty and swallows what is written.
extern const char* const kNullDevice;

// What printLogo prints where Logo.txt is a folder: POSIX opens it and fails at the first read;
// Windows cannot open it, and says that the logo is missing.
std::string printedForLogoFolder();

// What reading a file in text mode gives of its bytes: the bytes themselves on POSIX systems; on
// Windows each CR before a LF is dropped and the text ends at a Ctrl-Z.
std::string readAsText(const std::string& bytes);

// The text as a console program prints it in text mode, with the platform's line ends: "\r\n" on
// Windows, "\n" elsewhere.
std::string withLineEnds(const std::string& text);
