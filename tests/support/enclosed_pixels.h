// Pockets a shape shuts in: the pixels of a box that are not the shape's and that no path of such
// pixels, diagonal steps included, joins to the box's border.
#pragma once

#include <windows.h>

#include <deque>
#include <vector>

namespace kx::test {

template <class IsShape>
int EnclosedPixels(const RECT& box, IsShape&& isShape) {
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  if (w <= 0 || h <= 0) return 0;
  std::vector<char> shape(static_cast<size_t>(w) * h), open(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) shape[static_cast<size_t>(y) * w + x] = isShape(box.left + x, box.top + y);
  std::deque<POINT> queue;
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const size_t i = static_cast<size_t>(y) * w + x;
    if (open[i] || shape[i]) return;
    open[i] = 1;
    queue.push_back(POINT{x, y});
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!queue.empty()) {
    const POINT p = queue.front();
    queue.pop_front();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) visit(p.x + dx, p.y + dy);
  }
  int enclosed = 0;
  for (size_t i = 0; i < shape.size(); ++i) enclosed += !shape[i] && !open[i];
  return enclosed;
}

}  // namespace kx::test
