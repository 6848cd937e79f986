// Our pixels sent to an X window of any true-colour visual: at 24 bits the image lies over them,
// at other depths (15, 16, 30 bits) each part sent is packed into the visual's format first. Xlib's
// side, so Xlib's macros stay away from the Win32 names: included by Xlib-side files only.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backends/channel_packing.h"

namespace kx {

class XPixelImage {
 public:
  XPixelImage() = default;
  ~XPixelImage();
  XPixelImage(const XPixelImage&) = delete;
  XPixelImage& operator=(const XPixelImage&) = delete;

  // An image of `width` x `height` pixels for windows of this visual. Empty on success, otherwise
  // the reason (a visual that is no true colour of 15 bits or more).
  std::string make(Display* display, Visual* visual, int depth, int width, int height);
  int width() const { return m_image ? m_image->width : 0; }
  int height() const { return m_image ? m_image->height : 0; }
  // Sends this part of `pixels` (0x00RRGGBB, rows of `stride`, the image's size) to `drawable`.
  void put(Display* display, Drawable drawable, GC gc, const uint32_t* pixels, int stride, int left, int top,
           int right, int bottom);

 private:
  void release();
  void pack(const uint32_t* pixels, int stride, int left, int top, int right, int bottom);

  XImage* m_image = nullptr;
  ChannelPacking m_packing{0, 0, 0};
  std::vector<char> m_packed;  // the image's own bytes, when the visual is not 24-bit
};

}  // namespace kx
