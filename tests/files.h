#pragma once

#include <cstdio>
#include <string>

// A fresh, empty folder under the system's temporary folder; removed with its files by removeTree.
std::string makeTempDir();

// Removes a folder made by makeTempDir, with everything in it.
void removeTree(const std::string& path);

// Writes text to a file, replacing what it held.
void writeFile(const std::string& path, const std::string& text);

// The whole content of a file.
std::string readFile(const std::string& path);

// Everything the stream still holds, read to its end.
std::string readRest(std::FILE* in);

// A stream that reads exactly text, byte for byte.
std::FILE* openReading(const std::string& text);
