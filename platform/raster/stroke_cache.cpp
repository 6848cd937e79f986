/*
 * Keeps the runs of recent wide strokes in a RecentStore keyed by path shape and width. find and
 * add hash the same way; a hash hit counts only when the whole key matches. add weighs each entry
 * by its run count against the store's kRuns bound, and returns a reference to the runs held in
 * the store.
 */
#include "raster/stroke_cache.h"

#include <functional>
#include <utility>

namespace kx {

StrokeCache& StrokeCache::local() {
  static StrokeCache cache;
  return cache;
}

size_t StrokeCache::hashOf(const std::vector<PathOp>& shape, int width) {
  size_t key = std::hash<int>()(width);
  for (const PathOp& op : shape) {
    // Each op mixes in all six doubles whatever its kind, so two ops count as equal only if their
    // unused fields match too.
    for (double value : {op.x, op.y, op.rx, op.ry, op.from, op.to})
      key = key * 1000003u ^ std::hash<double>()(value);
    key = key * 1000003u ^ size_t(op.kind);
  }
  return key;
}

const std::vector<StrokeRun>* StrokeCache::find(const std::vector<PathOp>& shape, int width) {
  return m_store.find(hashOf(shape, width),
                      [&](const Key& key) { return key.width == width && key.shape == shape; });
}

const std::vector<StrokeRun>& StrokeCache::add(std::vector<PathOp> shape, int width,
                                               std::vector<StrokeRun> runs) {
  const size_t hash = hashOf(shape, width);
  const size_t weight = runs.size();
  return m_store.add(hash, Key{std::move(shape), width}, std::move(runs), weight);
}

}  // namespace kx
