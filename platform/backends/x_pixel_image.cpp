#include "backends/x_pixel_image.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

namespace kx {

XPixelImage::~XPixelImage() {
  release();
}

void XPixelImage::release() {
  if (m_image) {
    m_image->data = nullptr;  // the bytes are ours, not Xlib's to free
    XDestroyImage(m_image);
  }
  m_image = nullptr;
  m_packed.clear();
}

std::string XPixelImage::make(Display* display, Visual* visual, int depth, int width, int height) {
  release();
  m_packing =
      ChannelPacking(static_cast<uint32_t>(visual->red_mask), static_cast<uint32_t>(visual->green_mask),
                     static_cast<uint32_t>(visual->blue_mask));
  const bool trueColour = visual->c_class == TrueColor || visual->c_class == DirectColor;
  if (!trueColour || !m_packing.usable() || depth < 15 || depth > 32)
    return "the X window's visual is " + std::to_string(depth) + "-bit " +
           (trueColour ? "colour of an unknown layout" : "colour through a colour map") +
           ", not true colour of 15 bits or more";
  m_image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                         static_cast<unsigned>(std::max(width, 1)),
                         static_cast<unsigned>(std::max(height, 1)), 32, 0);
  if (!m_image || (m_image->bits_per_pixel != 16 && m_image->bits_per_pixel != 32)) {
    return "cannot make an X image of " + std::to_string(depth) + " bits a pixel";
  }
  // Written in this machine's order; Xlib turns the bytes round for a server of the other order.
  const uint16_t probe = 1;
  m_image->byte_order = *reinterpret_cast<const uint8_t*>(&probe) == 1 ? LSBFirst : MSBFirst;
  if (!(m_packing.identity() && m_image->bits_per_pixel == 32))
    m_packed.assign(static_cast<size_t>(m_image->bytes_per_line) * m_image->height, 0);
  return {};
}

void XPixelImage::pack(const uint32_t* pixels, int stride, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    const uint32_t* from = pixels + static_cast<size_t>(y) * stride;
    char* row = m_packed.data() + static_cast<size_t>(y) * m_image->bytes_per_line;
    for (int x = left; x < right; ++x) {
      const uint32_t value = m_packing.pack(from[x]);
      if (m_image->bits_per_pixel == 32) {
        std::memcpy(row + static_cast<size_t>(x) * 4, &value, 4);
      } else {
        const auto narrow = static_cast<uint16_t>(value);
        std::memcpy(row + static_cast<size_t>(x) * 2, &narrow, 2);
      }
    }
  }
}

void XPixelImage::put(Display* display, Drawable drawable, GC gc, const uint32_t* pixels, int stride,
                      int left, int top, int right, int bottom) {
  if (!m_image) return;
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, m_image->width), bottom = std::min(bottom, m_image->height);
  if (left >= right || top >= bottom) return;
  if (m_packed.empty()) {
    // 24-bit: the image lies over the pixels themselves.
    m_image->data = reinterpret_cast<char*>(const_cast<uint32_t*>(pixels));
    m_image->bytes_per_line = stride * 4;
  } else {
    pack(pixels, stride, left, top, right, bottom);
    m_image->data = m_packed.data();
  }
  XPutImage(display, drawable, gc, m_image, left, top, left, top, static_cast<unsigned>(right - left),
            static_cast<unsigned>(bottom - top));
  m_image->data = nullptr;
}

}  // namespace kx
