// Recordings read back: every frame of a GIF the recorder wrote, as whole-screen pixels, so a test
// compares frames and probes pixels without knowing how GIF stores them.
#pragma once

#include <string>
#include <vector>

#include "support/reference_image.h"

namespace kx::test {

struct GifFrame {
  Image screen;  // the whole screen once this frame is drawn over the ones before it
  int left = 0, top = 0, width = 0, height = 0;  // where the frame's own image lies on the screen
  int delay = -1;  // hundredths of a second, from its graphics control block; -1 without one
};

struct GifRecording {
  int width = 0, height = 0;
  std::vector<GifFrame> frames;
  std::string error;  // why the file could not be read; empty when it was
};

// Each frame's pixels come from its own palette when it has one, else from the global one;
// transparent pixels keep what the frame before showed. A frame that reaches outside the screen
// or names a colour its palette lacks is an error, not a guess.
GifRecording readGif(const std::string& path);

}  // namespace kx::test
