/*
 * Records the test screen headlessly to a GIF and keeps its first and last frames, then scores a
 * screen by how many still pixels it shows at a given offset, sampled on a grid.
 */
#include "launcher/console_reference.h"

#include <gtest/gtest.h>

#include <string>

#include "support/child_process.h"
#include "support/gif_reader.h"

namespace kx::test {

ConsoleReference recordConsole(int width, int height, const std::filesystem::path& folder) {
  const std::string gifPath = (folder / "reference.gif").string();
  ChildProcess p({kalyxPath(), "--record", gifPath, "--screen", "6", "--size",
                  std::to_string(width) + "x" + std::to_string(height), "--seconds", "1"},
                 {}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  // A failed recording only adds a test failure and returns empty frames.
  EXPECT_EQ(p.wait(60000), 0) << p.errors();
  const GifRecording gif = readGif(gifPath);
  ConsoleReference reference;
  if (!gif.error.empty() || gif.frames.empty()) {
    ADD_FAILURE() << "cannot read the reference recording: " << gif.error;
  } else {
    reference.first = gif.frames.front().screen;
    reference.last = gif.frames.back().screen;
  }
  return reference;
}

double matchingShare(const ConsoleReference& reference, const Image& screen, int left, int top, int grid,
                     bool colouredOnly, int channelBits) {
  // Keeps the top channelBits of each channel: for 5, (0xFF << 3) & 0xFF is 0xF8, so the mask is
  // 0xF8F8F8.
  const uint32_t kept = (0xFFu << (8 - channelBits)) & 0xFF;
  const uint32_t mask = kept << 16 | kept << 8 | kept;
  int still = 0, same = 0;
  for (int y = 0; y < reference.first.height; y += grid) {
    for (int x = 0; x < reference.first.width; x += grid) {
      // Pixels that differ between the first and last frame are animated and not counted.
      if (reference.first.at(x, y) != reference.last.at(x, y)) continue;
      if (colouredOnly && reference.first.at(x, y) == 0) continue;
      ++still;
      const int sx = left + x, sy = top + y;
      // Points outside the screen count as mismatches.
      same += sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height &&
              (screen.at(sx, sy) & mask) == (reference.first.at(x, y) & mask);
    }
  }
  // Empty frames leave still at zero, which gives 0.
  return still == 0 ? 0.0 : double(same) / still;
}

}  // namespace kx::test
