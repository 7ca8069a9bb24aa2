#pragma once
// Pictures for the tests of downloads and of screens that show them.

#include <cstdint>
#include <string>

namespace qxtest {

// The bytes of a PNG file of that size, every pixel the grey `shade`
// (opaque when 255): a large picture stays small as a file.
std::string PngOfOneColour(int width, int height, uint8_t shade);

}  // namespace qxtest
