/*
 * Runs the fixture's lifecycle. GDI objects are counted only after the desktop has started, and
 * they are compared once it has stopped. Class names registered here are collected in `m_classes`
 * and unregistered at teardown.
 */
#include "support/headless_desktop.h"

namespace kx::test {

namespace {
constexpr const char* kPlainClass = "KxTestPlainWindow";
}

void HeadlessDesktop::SetUp() {
  startDesktop();
  m_gdiBefore = countGdiObjects();
}

void HeadlessDesktop::startDesktop() {
  PlatformOptions options;
  options.width = desktopWidth;
  options.height = desktopHeight;
  std::string error = startPlatform(options);
  // ASSERT returns from this function on failure, so the GDI count in SetUp still runs; the test
  // is still marked failed.
  ASSERT_EQ(error, "");
}

void HeadlessDesktop::TearDown() {
  stopPlatform();
  // UnregisterClassA fails while windows of the class still exist, so it comes after stopPlatform.
  for (const std::string& name : m_classes) UnregisterClassA(name.c_str(), nullptr);
  m_classes.clear();
  expectNoGdiLeaks(m_gdiBefore);
}

void HeadlessDesktop::registerClass(const char* name, WNDPROC proc, HBRUSH background, int windowExtra) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = windowExtra;
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  ASSERT_NE(RegisterClassA(&wc), 0) << "class " << name;
  m_classes.emplace_back(name);
}

HWND HeadlessDesktop::createWindow(DWORD style, RECT rect, HWND parent) {
  WNDCLASSA existing;
  // The plain class is registered lazily on first use in a test. `registerClass` records it for
  // teardown, so the next test registers it again.
  if (!GetClassInfoA(nullptr, kPlainClass, &existing)) {
    registerClass(kPlainClass, DefWindowProcA, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  return CreateWindowExA(0, kPlainClass, "", style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
}

void HeadlessDesktop::pumpMessages() {
  MSG msg;
  // WM_PAINT is generated only when nothing else waits, so this also runs every pending paint.
  while (PeekMessageA(&msg, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
         PeekMessageA(&msg, nullptr, WM_TIMER + 1, 0xFFFF, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Re-posted so that an outer loop still sees the quit request.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace kx::test
