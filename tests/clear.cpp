/*
 * Copies PATH out of the environment, so a later setenv leaves the returned text unchanged.
 */
#include "clear.h"

#include <cstdlib>

std::string searchPath() {
  const char* path = std::getenv("PATH");
  return path == nullptr ? "" : path;
}
