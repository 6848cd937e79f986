// Writes the KALYX icon as a PNG of any size, for the desktop's icon theme: the same planet as the
// Windows icon, drawn for that size, its empty space transparent.
//
//   kalyx_icon_png <size> <file.png>
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <cstring>

#include "emblem.h"
#include "palette.h"

int main(int argc, char** argv) {
  int size = 0;
  const char* sizeText = argc == 3 ? argv[1] : "";
  auto [end, ec] = std::from_chars(sizeText, sizeText + std::strlen(sizeText), size);
  if (argc != 3 || ec != std::errc() || *end != '\0' || size < 16 || size > 1024) {
    std::fprintf(stderr, "usage: kalyx_icon_png <size from 16 to 1024> <file.png>\n");
    return 2;
  }
  using namespace kx::art;
  const IndexedCanvas icon = drawIcon(size);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const uint8_t ink = icon.at(x, y);
      const Rgb c = kPalette[ink];
      // Index 0 is the icon's transparent ink, as in its Windows mask.
      pixels[y * stride + x] =
          ink == kSpace ? 0 : 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
  }
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[2]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "kalyx_icon_png: cannot write %s: %s\n", argv[2], cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
