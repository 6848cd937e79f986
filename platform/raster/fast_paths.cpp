#include "raster/fast_paths.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace kx {

namespace {

constexpr std::array<std::string_view, 4> kNames = {"shapes", "strokes", "plain", "pool"};

// Which fast paths KALYX_NO_CACHES leaves on, one bit each.
unsigned enabledPaths() {
  const char* value = std::getenv("KALYX_NO_CACHES");
  const std::string_view off = value ? value : "";
  if (off.empty() || off == "0") return ~0u;
  if (off == "1" || off == "all") return 0;
  unsigned enabled = ~0u;
  for (size_t i = 0; i < kNames.size(); ++i) {
    // A name counts as a whole item of the comma-separated list.
    for (size_t at = off.find(kNames[i]); at != std::string_view::npos; at = off.find(kNames[i], at + 1)) {
      const size_t end = at + kNames[i].size();
      if ((at == 0 || off[at - 1] == ',') && (end == off.size() || off[end] == ',')) enabled &= ~(1u << i);
    }
  }
  return enabled;
}

}  // namespace

bool fastPathOn(FastPath path) {
  static const unsigned enabled = enabledPaths();
  return (enabled >> unsigned(path)) & 1u;
}

}  // namespace kx
