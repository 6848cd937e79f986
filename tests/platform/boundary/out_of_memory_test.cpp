// No C++ exception crosses a Win32 call: calls that allocate fail as Win32 reports it, with
// ERROR_NOT_ENOUGH_MEMORY, when memory runs out, and what they leave behind stays consistent.
// This program replaces operator new so that a test can make the next allocations fail.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <new>

#include "support/headless_desktop.h"

namespace {

// Allocations still allowed before operator new throws; negative for no limit.
long g_allocationsLeft = -1;

void* allocate(std::size_t size) {
  if (g_allocationsLeft == 0) throw std::bad_alloc();
  if (g_allocationsLeft > 0) --g_allocationsLeft;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace kx::test {
namespace {

// Runs `call` with only `allowed` allocations left, then lifts the limit.
template <class Call>
auto withAllocations(long allowed, Call&& call) {
  g_allocationsLeft = allowed;
  auto result = call();
  g_allocationsLeft = -1;
  return result;
}

class OutOfMemory : public HeadlessDesktop {};

TEST_F(OutOfMemory, PostMessageFailsAndTheQueueKeepsWhatItHad) {
  HWND window = createWindow(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  pumpMessages();
  ASSERT_TRUE(PostMessageA(window, WM_USER, 1, 0));
  // The queue grows in blocks: posting until it needs memory reaches a failing post.
  int posted = 0;
  BOOL ok = TRUE;
  DWORD error = 0;
  while (ok && posted < 100000) {
    SetLastError(0);
    ok = withAllocations(0, [&] { return PostMessageA(window, WM_USER, 2, 0); });
    error = GetLastError();
    if (ok) ++posted;
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(error, DWORD(ERROR_NOT_ENOUGH_MEMORY));
  // Every message posted before the failure is still there, in order, and no other.
  MSG msg{};
  int user = 0;
  while (PeekMessageA(&msg, window, WM_USER, WM_USER, PM_REMOVE)) {
    EXPECT_EQ(msg.wParam, WPARAM(user == 0 ? 1 : 2));
    ++user;
  }
  EXPECT_EQ(user, posted + 1);
}

// A blit and a shape drawn into a bitmap, cut short at every allocation they make: each fails
// cleanly, nothing of the bitmap's record of its pixels goes stale, and done again they draw right.
TEST_F(OutOfMemory, BlitsAndShapesFailCleanlyAtEveryAllocation) {
  HDC screen = GetDC(nullptr);
  HDC source = CreateCompatibleDC(screen);
  HDC target = CreateCompatibleDC(screen);
  HBITMAP sourceBitmap = CreateCompatibleBitmap(screen, 200, 100);
  HBITMAP targetBitmap = CreateCompatibleBitmap(screen, 200, 100);
  HGDIOBJ oldSource = SelectObject(source, sourceBitmap);
  HGDIOBJ oldTarget = SelectObject(target, targetBitmap);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ oldBrush = SelectObject(source, red);
  Ellipse(source, 10, 10, 190, 90);

  int failures = 0;
  for (long allowed = 0; allowed < 64; ++allowed) {
    PatBlt(target, 0, 0, 200, 100, BLACKNESS);
    SetLastError(0);
    const BOOL blitted =
        withAllocations(allowed, [&] { return BitBlt(target, 0, 0, 200, 100, source, 0, 0, SRCPAINT); });
    const DWORD blitError = GetLastError();
    if (!blitted) {
      ++failures;
      EXPECT_EQ(blitError, DWORD(ERROR_NOT_ENOUGH_MEMORY)) << allowed;
    }
    SetLastError(0);
    const BOOL drawn = withAllocations(allowed, [&] { return Ellipse(target, 50, 20, 150, 80); });
    if (!drawn) {
      ++failures;
      EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY)) << allowed;
    }
    // Whatever was drawn before a call failed counts as drawn: a copy out of the bitmap, which
    // goes by the bitmap's record of where it has ink, shows every pixel the bitmap holds.
    ASSERT_TRUE(BitBlt(screen, 0, 0, 200, 100, target, 0, 0, SRCCOPY));
    for (int y = 0; y < 100; y += 3) {
      for (int x = 0; x < 200; x += 3) {
        ASSERT_EQ(GetPixel(screen, x, y), GetPixel(target, x, y)) << x << "," << y << " after " << allowed;
      }
    }
    // Done again with memory to spare, the picture is the same whatever failed before.
    ASSERT_TRUE(PatBlt(target, 0, 0, 200, 100, BLACKNESS));
    ASSERT_TRUE(BitBlt(target, 0, 0, 200, 100, source, 0, 0, SRCPAINT));
    EXPECT_EQ(GetPixel(target, 100, 50), RGB(255, 0, 0)) << allowed;
    EXPECT_EQ(GetPixel(target, 2, 2), RGB(0, 0, 0)) << allowed;
  }
  // Some allocation counts are reached by the calls (the first ones at least).
  EXPECT_GT(failures, 0);

  SelectObject(source, oldBrush);
  DeleteObject(red);
  SelectObject(source, oldSource);
  SelectObject(target, oldTarget);
  DeleteObject(sourceBitmap);
  DeleteObject(targetBitmap);
  DeleteDC(source);
  DeleteDC(target);
  ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace kx::test
