// What an X screen shows, in words, for when SDL cannot name its pixel format: kept apart because
// Xlib's macros collide with the Win32 names.
#pragma once

#include <string>

namespace kx {

// "8-bit colour through a colour map", "30-bit true colour", ... of the default screen of $DISPLAY;
// empty when it cannot be opened.
std::string describeXScreen();

}  // namespace kx
