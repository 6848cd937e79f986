// Top-level windows as windows of the window system, on a fake backend of native windows: what the
// window manager asks of each native window, the pixels it draws into them, and how it takes what
// the window system reports (a place, a close, the keyboard focus, input in screen coordinates).
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "kx/platform.h"
#include "message_log.h"
#include "support/fake_native_backend.h"
#include "support/headless_desktop.h"

namespace kx::test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class NativeWindowsTest : public HeadlessDesktop {
 protected:
  void startDesktop() override {
    backend = startFakeNativeDesktop();
    registerClass("KxNativeLogged", LoggingWndProc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  HWND make(DWORD style, RECT rect, HWND owner = nullptr, const char* text = "native") {
    return CreateWindowExA(0, "KxNativeLogged", text, style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, owner, nullptr, nullptr, nullptr);
  }
  // Hands the events to the next look at the queue, as one batch from the window system.
  void arrive(std::initializer_list<InputEvent> events) {
    for (const InputEvent& e : events) backend->queue(e);
    pumpMessages();
  }
  static InputEvent event(InputEvent::Kind kind, HWND window) {
    InputEvent e;
    e.kind = kind;
    e.window = window;
    return e;
  }
  int count(UINT message, HWND hwnd, WPARAM wParam) const {
    int n = 0;
    for (const LoggedMessage& m : messageLog())
      n += m.message == message && m.hwnd == hwnd && m.wParam == wParam;
    return n;
  }

  FakeNativeBackend* backend = nullptr;
};

TEST_F(NativeWindowsTest, ACaptionedWindowIsFramedByTheWindowManagerAndShownOncePainted) {
  HWND hwnd = make(WS_POPUP | WS_CAPTION, {100, 50, 300, 200}, nullptr, "Framed");
  EXPECT_EQ(backend->windowOf(hwnd), nullptr) << "no native window before the first show";
  ShowWindow(hwnd, SW_SHOW);
  FakeNativeWindow* native = backend->windowOf(hwnd);
  ASSERT_NE(native, nullptr);
  // The client area (3-pixel frame, 18-pixel caption inside the window) is the native window; the
  // window manager's frame goes where Win32 has the whole window.
  EXPECT_TRUE(native->spec.framed);
  const RECT client{103, 71, 297, 197};
  EXPECT_TRUE(EqualRect(&native->spec.rect, &client))
      << native->spec.rect.left << "," << native->spec.rect.top << "," << native->spec.rect.right << ","
      << native->spec.rect.bottom;
  EXPECT_EQ(native->spec.frameAt.x, 100);
  EXPECT_EQ(native->spec.frameAt.y, 50);
  EXPECT_EQ(native->spec.title, "Framed");
  EXPECT_FALSE(native->shown) << "mapped before it was painted";
  pumpMessages();
  EXPECT_TRUE(native->shown);
  // Painted in its own pixels, the client's (0, 0) at theirs, edge to edge.
  EXPECT_EQ(native->pixel(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(native->pixel(193, 125), RGB(255, 255, 255));
  HDC hdc = GetDC(hwnd);
  RECT square{0, 0, 10, 10};
  HBRUSH red = CreateSolidBrush(kRed);
  FillRect(hdc, &square, red);
  DeleteObject(red);
  ReleaseDC(hwnd, hdc);
  EXPECT_EQ(native->pixel(0, 0), kRed);
  EXPECT_EQ(native->pixel(9, 9), kRed);
  EXPECT_EQ(native->pixel(10, 9), RGB(255, 255, 255));
  EXPECT_EQ(native->pixel(9, 10), RGB(255, 255, 255));
  ASSERT_FALSE(native->changed.empty());
  EXPECT_EQ(native->changed.back().right, 10);

  SetWindowTextA(hwnd, "Renamed");
  EXPECT_EQ(native->title, "Renamed");
  ShowWindow(hwnd, SW_HIDE);
  EXPECT_FALSE(native->shown);
  DestroyWindow(hwnd);
  EXPECT_TRUE(backend->windows.empty());
}

// Whether each window's native window was already shown when its WM_PAINT began.
FakeNativeBackend* g_watched = nullptr;
std::vector<bool> g_shownAtPaint;
LRESULT CALLBACK paintWatchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT && g_watched) {
    if (FakeNativeWindow* native = g_watched->windowOf(hwnd)) g_shownAtPaint.push_back(native->shown);
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(NativeWindowsTest, NoWindowAppearsBeforeItIsPainted) {
  registerClass("KxPaintWatch", paintWatchProc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  g_watched = backend;
  g_shownAtPaint.clear();
  // Two windows wait for paint at once: the first one's paint is shown before the second is
  // painted, and the second must not appear before its own.
  HWND windows[2];
  for (int i = 0; i < 2; ++i)
    windows[i] = CreateWindowExA(0, "KxPaintWatch", "", WS_POPUP | WS_VISIBLE, 10 + 100 * i, 10, 80, 80,
                                 nullptr, nullptr, nullptr, nullptr);
  pumpMessages();
  g_watched = nullptr;
  EXPECT_EQ(g_shownAtPaint, (std::vector<bool>{false, false}));
  for (HWND hwnd : windows) EXPECT_TRUE(backend->windowOf(hwnd)->shown);
}

TEST_F(NativeWindowsTest, AWindowWithoutCaptionIsNativeWholeWithItsBorderDrawnByUs) {
  HWND hwnd = make(WS_POPUP | WS_BORDER | WS_VISIBLE, {20, 30, 120, 90});
  pumpMessages();
  FakeNativeWindow* native = backend->windowOf(hwnd);
  ASSERT_NE(native, nullptr);
  EXPECT_FALSE(native->spec.framed);
  const RECT whole{20, 30, 120, 90};
  EXPECT_TRUE(EqualRect(&native->spec.rect, &whole));
  // A black border one pixel wide, the client's white inside it.
  for (POINT p : {POINT{0, 0}, POINT{99, 0}, POINT{0, 59}, POINT{99, 59}, POINT{50, 0}, POINT{0, 30}})
    EXPECT_EQ(native->pixel(p.x, p.y), kBlack) << p.x << "," << p.y;
  for (POINT p : {POINT{1, 1}, POINT{98, 58}}) EXPECT_EQ(native->pixel(p.x, p.y), RGB(255, 255, 255)) << p.x;
}

TEST_F(NativeWindowsTest, ThePlaceTheWindowSystemGivesIsTheWin32PlaceAndWin32MovesAreHandedOn) {
  HWND hwnd = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, {100, 50, 300, 200});
  pumpMessages();
  FakeNativeWindow* native = backend->windowOf(hwnd);
  ASSERT_NE(native, nullptr);
  messageLog().clear();
  // The window manager framed it: the client came to rest at (101, 70).
  const RECT placed{101, 70, 295, 196};
  native->placedBySystem(placed);
  InputEvent moved = event(InputEvent::Kind::Placed, hwnd);
  moved.rect = placed;
  arrive({moved});
  RECT window;
  GetWindowRect(hwnd, &window);
  EXPECT_EQ(window.left, 98);
  EXPECT_EQ(window.top, 49);
  EXPECT_EQ(window.right, 298);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  EXPECT_EQ(origin.x, 101);
  EXPECT_EQ(origin.y, 70);
  EXPECT_EQ(count(WM_MOVE, hwnd, 0), 1);
  EXPECT_EQ(native->places, 0) << "the window system's own move is not handed back";

  // A larger size from the window system is a WM_SIZE, and the window repaints into the new pixels.
  const RECT larger{101, 70, 395, 296};
  native->placedBySystem(larger);
  moved.rect = larger;
  arrive({moved});
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 294);
  EXPECT_EQ(client.bottom, 226);
  EXPECT_EQ(native->pixel(293, 225), RGB(255, 255, 255));

  MoveWindow(hwnd, 10, 20, 200, 150, TRUE);
  EXPECT_EQ(native->places, 1);
  const RECT moveTo{13, 41, 207, 167};
  EXPECT_TRUE(EqualRect(&native->rect, &moveTo));
}

TEST_F(NativeWindowsTest, TheCloseButtonIsTheSystemMenusClose) {
  HWND hwnd = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, {100, 50, 300, 200});
  pumpMessages();
  messageLog().clear();
  arrive({event(InputEvent::Kind::Close, hwnd)});
  std::vector<UINT> closing;
  for (const LoggedMessage& m : messageLog())
    if (m.message == WM_SYSCOMMAND || m.message == WM_CLOSE || m.message == WM_DESTROY)
      closing.push_back(m.message);
  EXPECT_EQ(closing, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
  EXPECT_EQ(count(WM_SYSCOMMAND, hwnd, SC_CLOSE), 1);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(NativeWindowsTest, InputComesToTheWindowItArrivedInInScreenCoordinates) {
  HWND lower = make(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND upper = make(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
  pumpMessages();
  messageLog().clear();
  // Where Win32 has the upper window on top, the window system says the lower one had the click.
  InputEvent click = event(InputEvent::Kind::ButtonDown, lower);
  click.point = POINT{150, 120};
  arrive({click});
  ASSERT_EQ(count(WM_LBUTTONDOWN, lower, MK_LBUTTON), 1);
  EXPECT_EQ(count(WM_LBUTTONDOWN, upper, MK_LBUTTON), 0);
  for (const LoggedMessage& m : messageLog()) {
    if (m.message != WM_LBUTTONDOWN) continue;
    EXPECT_EQ(LOWORD(m.lParam), 150);
    EXPECT_EQ(HIWORD(m.lParam), 120);
  }
  POINT cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 150);
  EXPECT_EQ(cursor.y, 120);
  // A disabled window takes no input.
  EnableWindow(lower, FALSE);
  messageLog().clear();
  arrive({click});
  EXPECT_EQ(count(WM_LBUTTONDOWN, lower, MK_LBUTTON), 0);
}

TEST_F(NativeWindowsTest, TheKeyboardFocusOfTheWindowSystemMovesActivationOnlyWhereWin32Would) {
  HWND main = make(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND curtain = make(WS_POPUP, {0, 0, 400, 300});
  ShowWindow(curtain, SW_SHOWNOACTIVATE);
  pumpMessages();
  ASSERT_EQ(GetActiveWindow(), main);
  FakeNativeWindow* mainNative = backend->windowOf(main);
  ASSERT_NE(mainNative, nullptr);
  const int asked = mainNative->activations;
  messageLog().clear();
  // The window manager focuses the curtain it just mapped: the program's active window stays.
  arrive({event(InputEvent::Kind::FocusLost, main), event(InputEvent::Kind::FocusGained, curtain)});
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(count(WM_ACTIVATE, main, WA_INACTIVE), 0);
  // The focus goes to another program, and later comes back to the main window.
  arrive({event(InputEvent::Kind::FocusLost, curtain)});
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(count(WM_ACTIVATE, main, WA_INACTIVE), 1);
  arrive({event(InputEvent::Kind::FocusGained, main)});
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(mainNative->activations, asked) << "the window system's own activation is not asked for again";
  // Win32's own activation is handed on.
  SetActiveWindow(curtain);
  EXPECT_EQ(backend->windowOf(curtain)->activations, 1);
}

TEST_F(NativeWindowsTest, AWindowThatWaitsForItsDialogPassesFocusAndCloseOnToTheDialog) {
  HWND owner = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0, 300, 200}, nullptr, "owner");
  HWND dialog = make(WS_POPUP | WS_CAPTION | WS_VISIBLE, {50, 50, 200, 150}, owner, "dialog");
  EnableWindow(owner, FALSE);
  pumpMessages();
  FakeNativeWindow* dialogNative = backend->windowOf(dialog);
  ASSERT_NE(dialogNative, nullptr);
  EXPECT_EQ(dialogNative->spec.owner, backend->windowOf(owner)) << "kept above its owner";
  SetActiveWindow(owner);  // as a click on the owner's frame would
  const int asked = dialogNative->activations;
  messageLog().clear();
  arrive({event(InputEvent::Kind::FocusGained, owner), event(InputEvent::Kind::Close, owner)});
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_GT(dialogNative->activations, asked);
  EXPECT_EQ(count(WM_SYSCOMMAND, owner, SC_CLOSE), 0);
  EXPECT_TRUE(IsWindow(owner));
}

TEST_F(NativeWindowsTest, TheScreenDcDrawsNowhereAndReadsNothing) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  RECT all{0, 0, 800, 600};
  FillRect(screen, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, 16, 16, screen, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
}

}  // namespace
}  // namespace kx::test
