#include "launcher/console_reference.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <string>

#include "support/child_process.h"

namespace kx::test {

namespace {

Image gifFrame(GifFileType* gif, int index) {
  Image frame{gif->SWidth, gif->SHeight, {}};
  const SavedImage& image = gif->SavedImages[index];
  const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
  for (int i = 0; i < frame.width * frame.height; ++i) {
    const GifColorType c = map->Colors[image.RasterBits[i]];
    frame.pixels.push_back(uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue);
  }
  return frame;
}

}  // namespace

ConsoleReference recordConsole(int width, int height, const std::filesystem::path& folder) {
  const std::string gifPath = (folder / "reference.gif").string();
  ChildProcess p({kalyxPath(), "--record", gifPath, "--screen", "6", "--size",
                  std::to_string(width) + "x" + std::to_string(height), "--seconds", "1"},
                 {}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_EQ(p.wait(60000), 0) << p.errors();
  int error = 0;
  GifFileType* gif = DGifOpenFileName(gifPath.c_str(), &error);
  ConsoleReference reference;
  if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
    ADD_FAILURE() << "cannot read the reference recording";
  } else {
    reference.first = gifFrame(gif, 0);
    reference.last = gifFrame(gif, gif->ImageCount - 1);
  }
  if (gif) DGifCloseFile(gif, &error);
  return reference;
}

double matchingShare(const ConsoleReference& reference, const Image& screen, int left, int top, int grid,
                     bool colouredOnly) {
  int still = 0, same = 0;
  for (int y = 0; y < reference.first.height; y += grid) {
    for (int x = 0; x < reference.first.width; x += grid) {
      if (reference.first.at(x, y) != reference.last.at(x, y)) continue;
      if (colouredOnly && reference.first.at(x, y) == 0) continue;
      ++still;
      const int sx = left + x, sy = top + y;
      same += sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height &&
              screen.at(sx, sy) == reference.first.at(x, y);
    }
  }
  return still == 0 ? 0.0 : double(same) / still;
}

}  // namespace kx::test
