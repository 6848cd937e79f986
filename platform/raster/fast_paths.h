// The drawing code's caches and fast paths spare work that would give the same pixels. With
// KALYX_NO_CACHES in the environment they are off: "1" (or "all") turns every one off, a list of
// their names ("shapes,pool") only those, so each can be measured alone. The recordings test holds
// a recording made with them against one made without, for every screen: a new cache or fast path
// gets a name here and is switched by it.
#pragma once

namespace kx {

enum class FastPath {
  Shapes,      // the pixels of shapes drawn again at the same place (shape_cache.h)
  Strokes,     // the runs of wide strokes of the same shape (stroke_cache.h)
  PlainAreas,  // a bitmap's record of its plain pixels and inked tiles, and its ink runs (raster.h)
  Pool,        // the pixel buffers of deleted bitmaps, kept for the next ones
};

// Read from the environment once, at the first call.
bool fastPathOn(FastPath path);

}  // namespace kx
