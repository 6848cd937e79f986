// The console as a real display should show it: the test screen recorded headless at the display's
// size, and how much of a screen read back from a display agrees with it.
#pragma once

#include <filesystem>

#include "support/reference_image.h"

namespace kx::test {

// Kalyx.ini settings that leave only the test screen, so that what a real run shows can be held
// against the reference below.
inline constexpr char kTestScreenOnly[] =
    "[Settings]\r\nDispShld=0\r\nDispMedc=0\r\nDispComm=0\r\nDispWarp=0\r\nDispOrbt=0\r\n";

// The first and the last frame of a one-second recording of the test screen: the pixels they agree
// on are the console's still parts (the frame, the bars, the title), which any real run shows.
struct ConsoleReference {
  Image first, last;
};

// Records in `folder`; adds a test failure and returns empty frames when the recording fails.
ConsoleReference recordConsole(int width, int height, const std::filesystem::path& folder);

// The share of the reference's still pixels, sampled every `grid` pixels, that `screen` shows with
// the console's top-left corner at (left, top). `colouredOnly` counts only the coloured ones (the
// bars and the frame), which a screen without the console never shows at the same places.
// `channelBits`: how many top bits of each channel the screen keeps (5 on a 15- or 16-bit display),
// the rest not compared.
double matchingShare(const ConsoleReference& reference, const Image& screen, int left, int top, int grid = 7,
                     bool colouredOnly = false, int channelBits = 8);

}  // namespace kx::test
