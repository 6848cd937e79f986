/*
 * Reads a whole GIF into memory and rebuilds what the screen shows after each frame. Each frame
 * starts from a copy of the previous frame's screen, or from a black screen for the first. Its own
 * pixels are painted over that copy through its palette, skipping transparent ones. Any frame that
 * fails a check ends the read, and the error names the file and the frame.
 */
#include "support/gif_reader.h"

#include <gif_lib.h>

#include <cstdint>
#include <memory>

namespace kx::test {

namespace {

// As the deleter of the `unique_ptr`, this closes the file on every return from `readGif`,
// including the error returns; the close error is ignored.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// Draws frame `index` over `frame.screen`; an empty string when it fits the screen and its palette.
std::string drawFrame(GifFileType* gif, int index, GifFrame& frame) {
  const SavedImage& image = gif->SavedImages[index];
  const GifImageDesc& desc = image.ImageDesc;
  frame.left = desc.Left;
  frame.top = desc.Top;
  frame.width = desc.Width;
  frame.height = desc.Height;
  // A frame's local palette wins over the global one.
  const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
  if (map == nullptr) return "frame " + std::to_string(index) + " has no palette";
  // Checked before any pixel is written, so the indexing into `frame.screen.pixels` below stays
  // inside the screen.
  if (desc.Left < 0 || desc.Top < 0 || desc.Left + desc.Width > gif->SWidth ||
      desc.Top + desc.Height > gif->SHeight)
    return "frame " + std::to_string(index) + " reaches outside the screen";
  GraphicsControlBlock control{};
  // Preset so that a frame without a graphics control block has no transparent index and keeps its
  // delay of -1.
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  if (DGifSavedExtensionToGCB(gif, index, &control) == GIF_OK) frame.delay = control.DelayTime;
  for (int y = 0; y < desc.Height; ++y) {
    for (int x = 0; x < desc.Width; ++x) {
      const int entry =
          image.RasterBits[static_cast<size_t>(y) * static_cast<size_t>(desc.Width) + static_cast<size_t>(x)];
      // Skipping keeps the pixel copied from the previous frame.
      if (entry == control.TransparentColor) continue;
      if (entry >= map->ColorCount)
        return "frame " + std::to_string(index) + " names a colour its palette lacks";
      const GifColorType& c = map->Colors[entry];
      frame.screen.pixels[static_cast<size_t>(desc.Top + y) * static_cast<size_t>(gif->SWidth) +
                          static_cast<size_t>(desc.Left + x)] =
          uint32_t{c.Red} << 16 | uint32_t{c.Green} << 8 | uint32_t{c.Blue};
    }
  }
  return {};
}

}  // namespace

GifRecording readGif(const std::string& path) {
  GifRecording recording;
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpenFileName(path.c_str(), &error));
  if (!gif) {
    recording.error = path + ": " + GifErrorString(error);
    return recording;
  }
  if (DGifSlurp(gif.get()) != GIF_OK) {
    recording.error = path + ": " + GifErrorString(gif->Error);
    return recording;
  }
  recording.width = gif->SWidth;
  recording.height = gif->SHeight;
  const Image blank{
      gif->SWidth, gif->SHeight,
      std::vector<uint32_t>(static_cast<size_t>(gif->SWidth) * static_cast<size_t>(gif->SHeight))};
  for (int i = 0; i < gif->ImageCount; ++i) {
    GifFrame frame;
    // Frames accumulate, so a frame that covers only part of the screen still yields the whole
    // screen.
    frame.screen = recording.frames.empty() ? blank : recording.frames.back().screen;
    recording.error = drawFrame(gif.get(), i, frame);
    if (!recording.error.empty()) {
      recording.error = path + ": " + recording.error;
      // On any error the caller gets no frames, only the message.
      recording.frames.clear();
      return recording;
    }
    recording.frames.push_back(std::move(frame));
  }
  return recording;
}

}  // namespace kx::test
