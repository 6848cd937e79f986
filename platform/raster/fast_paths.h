// The drawing code's caches and fast paths (kept shapes and strokes, a bitmap's record of its plain
// pixels and its ink runs, the pool of pixel buffers) spare work that would give the same pixels.
// With KALYX_NO_CACHES set in the environment (to anything but "" or "0") they are all off, so that
// a recording made with them can be held against one made without: the recordings test does this
// for every screen, and a new cache or fast path must be switched here and covered there.
#pragma once

namespace kx {

// Read from the environment once, at the first call.
bool fastPathsOn();

}  // namespace kx
