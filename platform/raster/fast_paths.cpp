#include "raster/fast_paths.h"

#include <cstdlib>
#include <cstring>

namespace kx {

bool fastPathsOn() {
  static const bool on = [] {
    const char* off = std::getenv("KALYX_NO_CACHES");
    return !off || !*off || std::strcmp(off, "0") == 0;
  }();
  return on;
}

}  // namespace kx
