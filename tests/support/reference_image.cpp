/*
 * Converts between PNG files and `Image` through cairo, keeping pixels as 0x00RRGGBB. It compares
 * a rendered image with a reference PNG within two tolerances. One is the largest difference
 * allowed in any colour channel. The other is the share of pixels allowed to exceed it. On failure
 * it writes the actual, expected and, when the sizes match, difference images into the build
 * tree's test-output folder, named after the test.
 */
#include "support/reference_image.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace kx::test {

Image readPng(const std::string& path) {
  Image image;
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  // On failure the image stays 0 x 0, which `matchesReference` treats as a reference not made yet.
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < image.width; ++x)
        image.pixels[static_cast<size_t>(y) * image.width + x] = row[x] & 0xFFFFFF;
    }
  }
  // cairo returns an error surface rather than null, so it is destroyed on both paths.
  cairo_surface_destroy(surface);
  return image;
}

bool writePng(const Image& image, const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  // Flushing before writing straight into the data, and marking it dirty afterwards, is what cairo
  // requires for direct access.
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) row[x] = image.at(x, y);
  }
  cairo_surface_mark_dirty(surface);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

std::string testOutputDir() {
  const std::string dir = std::string(KALYX_BINARY_DIR) + "/test-output";
  // Creating a folder that already exists does nothing.
  std::filesystem::create_directories(dir);
  return dir;
}

namespace {

// The largest difference in any one channel: 0x102030 against 0x152010 differs by 5, 0 and 32,
// giving 32.
int channelDistance(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16}) {
    const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    most = d > most ? d : most;
  }
  return most;
}

// Differing pixels in red; the rest is the expected picture at a quarter of its brightness.
Image differenceImage(const Image& actual, const Image& expected, Tolerance tolerance) {
  Image diff{expected.width, expected.height, std::vector<uint32_t>(expected.pixels.size())};
  for (size_t i = 0; i < expected.pixels.size(); ++i) {
    diff.pixels[i] = channelDistance(actual.pixels[i], expected.pixels[i]) > tolerance.channel
                         ? 0xFF0000
                         : (expected.pixels[i] >> 2) & 0x3F3F3F;
  }
  return diff;
}

}  // namespace

::testing::AssertionResult matchesReference(const Image& actual, const std::string& referencePath,
                                            Tolerance tolerance, const std::string& name) {
  const Image expected = readPng(referencePath);
  const std::string base = testOutputDir() + "/" + name;
  // A picture not made yet: what was rendered is kept, to be looked at and, if right, committed.
  if (expected.width == 0) {
    writePng(actual, base + ".actual.png");
    return ::testing::AssertionFailure()
           << "cannot read the reference " << referencePath << "; see " << base << ".actual.png";
  }
  std::ostringstream why;
  if (actual.width != expected.width || actual.height != expected.height) {
    why << "size " << actual.width << " x " << actual.height << ", the reference is " << expected.width
        << " x " << expected.height;
  } else {
    size_t differing = 0;
    for (size_t i = 0; i < expected.pixels.size(); ++i)
      differing += channelDistance(actual.pixels[i], expected.pixels[i]) > tolerance.channel ? 1 : 0;
    const double share = static_cast<double>(differing) / static_cast<double>(expected.pixels.size());
    // For example, 30 differing pixels out of 100 x 100 is a share of 0.003, which passes a
    // `differing` tolerance of 0.005.
    if (share <= tolerance.differing) return ::testing::AssertionSuccess();
    why << differing << " pixels (" << share * 100 << " %) differ by more than " << tolerance.channel
        << " in a channel; " << tolerance.differing * 100 << " % may";
    // The diff is drawn only when the sizes match, because `differenceImage` indexes both images
    // alike.
    writePng(differenceImage(actual, expected, tolerance), base + ".diff.png");
  }
  // Both images are written on either kind of failure, to be compared by eye.
  writePng(actual, base + ".actual.png");
  writePng(expected, base + ".expected.png");
  return ::testing::AssertionFailure() << why.str() << "; see " << base << ".actual.png, .expected.png"
                                       << " and .diff.png";
}

}  // namespace kx::test
