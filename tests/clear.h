#pragma once

#include <string>

// Writes a "clear" into folder that prints kClearMarker in place of clearing the terminal, where
// the system lets one stand in; on Windows it says that the test cannot see the screen cleared.
void writeStandInClear(const std::string& folder);

// The PATH the tests were started with ("" when there is none).
std::string searchPath();

// Puts a stand-in "clear" first on PATH for as long as it lives.
class StandInClearOnPath {
 public:
  StandInClearOnPath();
  ~StandInClearOnPath();
  StandInClearOnPath(const StandInClearOnPath&) = delete;
  StandInClearOnPath& operator=(const StandInClearOnPath&) = delete;

 private:
  std::string dir_;
  std::string savedPath_;
};

// What the stand-in "clear" prints: a marker, or nothing on Windows, where "cls" is built into the
// command processor and no stand-in can take its place.
std::string clearMarker();
inline const std::string kClearMarker = clearMarker();
