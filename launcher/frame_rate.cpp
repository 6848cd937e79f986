#include "launcher/frame_rate.h"

#include <cstdio>
#include <ctime>

#include "app/globals.h"
#include "app/kalyx.h"
#include "kx/platform.h"

namespace kx {

namespace {

constexpr DWORD kPeriodMs = 1000;
constexpr int kMargin = 8;   // from the corner of the window
constexpr int kPadding = 3;  // black around the text
constexpr int kFontHeight = -14;

// The saver's main window is subclassed: after each of its paints the read-out is drawn again on
// top, and a new reading repaints the corner through it.
struct Readout {
  HWND main = nullptr;
  WNDPROC original = nullptr;
  DWORD start = 0;
  int frames = -1;  // -1 until the first frame starts the count
  std::clock_t busyStart = 0;
  std::string text;
  RECT box{};  // where the read-out goes, in the main window's client area
};

Readout g_readout;

HFONT createReadoutFont() {
  return CreateFontA(kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Courier New");
}

// The box the text needs, in the bottom-left corner of the window's client area.
RECT readoutBox(HWND hwnd) {
  RECT text{0, 0, 0, 0};
  HDC dc = GetDC(hwnd);
  if (dc == nullptr) return text;
  HFONT font = createReadoutFont();
  HGDIOBJ oldFont = SelectObject(dc, font);
  DrawTextA(dc, g_readout.text.c_str(), -1, &text, DT_CALCRECT | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  DeleteObject(font);
  ReleaseDC(hwnd, dc);
  RECT client{};
  GetClientRect(hwnd, &client);
  const int width = text.right + 2 * kPadding, height = text.bottom + 2 * kPadding;
  return RECT{kMargin, client.bottom - kMargin - height, kMargin + width, client.bottom - kMargin};
}

void drawReadout(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  if (dc == nullptr) return;
  HFONT font = createReadoutFont();
  HGDIOBJ oldFont = SelectObject(dc, font);
  FillRect(dc, &g_readout.box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT text = g_readout.box;
  InflateRect(&text, -kPadding, -kPadding);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 0));
  DrawTextA(dc, g_readout.text.c_str(), -1, &text, DT_NOPREFIX);
  SelectObject(dc, oldFont);
  DeleteObject(font);
  ReleaseDC(hwnd, dc);
}

LRESULT CALLBACK MainWithReadout(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const WNDPROC original = g_readout.original;
  if (msg == WM_NCDESTROY) g_readout = Readout{};
  const LRESULT result = CallWindowProcA(original, hwnd, msg, wParam, lParam);
  if (msg == WM_PAINT && hwnd == g_readout.main && !g_readout.text.empty()) drawReadout(hwnd);
  return result;
}

// The main window exists from the first frame on; a restart of the saver makes a new one.
void followMainWindow() {
  HWND main = lpKalyx != nullptr ? lpKalyx->hwndMain : nullptr;
  if (main == nullptr || main == g_readout.main) return;
  g_readout.main = main;
  g_readout.original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MainWithReadout)));
}

void onFrame(DWORD now) {
  followMainWindow();
  Readout& r = g_readout;
  if (r.frames < 0) {
    r.frames = 0;
    r.start = now;
    r.busyStart = std::clock();
    return;
  }
  ++r.frames;
  if (now - r.start < kPeriodMs) return;
  const std::clock_t busy = std::clock();
  const double busyMs = clockIsVirtual() ? -1.0 : 1000.0 * double(busy - r.busyStart) / CLOCKS_PER_SEC;
  r.text = frameRateText(r.frames, now - r.start, busyMs);
  r.frames = 0;
  r.start = now;
  r.busyStart = busy;
  if (r.main == nullptr) return;
  // The corner is painted again, the old read-out with it, and the new one is drawn over it.
  RECT area = r.box;
  r.box = readoutBox(r.main);
  UnionRect(&area, &area, &r.box);
  InvalidateRect(r.main, &area, FALSE);
}

}  // namespace

void showFrameRate() {
  g_readout = Readout{};
  setFrameObserver(onFrame);
}

std::string frameRateText(int frames, DWORD elapsedMs, double busyMs) {
  char text[64];
  const double seconds = elapsedMs / 1000.0;
  int length = std::snprintf(text, sizeof text, "FPS: %.1f", seconds > 0 ? frames / seconds : 0.0);
  if (busyMs >= 0 && elapsedMs > 0)
    std::snprintf(text + length, sizeof text - length, "\nLoad: %.1f%%", 100.0 * busyMs / elapsedMs);
  return text;
}

}  // namespace kx
