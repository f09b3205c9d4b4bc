#pragma once

#include <string>

// A yes/no question as the catalogue will ask it, for the tests of askYesOrNo. It is longer than a
// pointer, so that a prompt cut to sizeof(const char*) bytes shows.
inline const std::string kQuestion = "CD wirklich loeschen? (j/n) ";
