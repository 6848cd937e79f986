// Whether the X screen can show our pixels, for when SDL cannot name its pixel format: kept apart
// because Xlib's macros collide with the Win32 names.
#pragma once

#include <string>

namespace kx {

// What the default screen of $DISPLAY shows when it is no true colour of 15 bits or more ("8-bit
// colour through a colour map"); empty when it is, or when it cannot be opened.
std::string xScreenWithoutTrueColour();

}  // namespace kx
