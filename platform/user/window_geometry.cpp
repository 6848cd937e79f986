// Where windows lie: GetWindowRect, GetClientRect, MoveWindow, ClientToScreen, ScreenToClient,
// GetParent, GetDesktopWindow.
#include <windows.h>

#include "kernel/api_boundary.h"
#include "user/desktop.h"
#include "user/native_windows.h"
#include "user/paint.h"
#include "user/window.h"

using namespace kx;

HWND WINAPI GetDesktopWindow(void) {
  return desktopWindow();
}

HWND WINAPI GetParent(HWND hWnd) {
  Window* w = checkWindow(hWnd);
  if (!w) return nullptr;
  // A child's parent, a pop-up's owner; an overlapped window has neither.
  if (w->isChild()) return w->parent;
  return (w->style & WS_POPUP) ? w->owner : nullptr;
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  Window* w = checkWindow(hWnd);
  if (!w) return FALSE;
  if (lpRect) *lpRect = windowScreenRect(*w);
  return TRUE;
}

// The client rectangle is reported with its origin at (0, 0); only its width and height come from
// the stored rectangle, which lies in the parent's coordinates.
BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  Window* w = checkWindow(hWnd);
  if (!w) return FALSE;
  if (lpRect)
    *lpRect = RECT{0, 0, w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top};
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  Window* w = checkWindow(hWnd);
  if (!w || !lpPoint) return FALSE;
  POINT origin = clientOriginOnScreen(*w);
  lpPoint->x += origin.x;
  lpPoint->y += origin.y;
  return TRUE;
}

// The inverse of ClientToScreen; both shift the point by the client origin's screen position and
// leave it untouched when they fail.
BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  Window* w = checkWindow(hWnd);
  if (!w || !lpPoint) return FALSE;
  POINT origin = clientOriginOnScreen(*w);
  lpPoint->x -= origin.x;
  lpPoint->y -= origin.y;
  return TRUE;
}

void kx::setWindowRect(HWND hWnd, const RECT& rect, bool repaint, bool placeNative) {
  Window* w = findWindow(hWnd);
  if (!w) return;
  // Both rectangles are kept before any message is sent, so the move and size checks below compare
  // against what the window had on entry.
  RECT before = w->windowRect;
  RECT beforeClient = w->clientRect;
  SendMessageA(hWnd, WM_WINDOWPOSCHANGING, 0, 0);
  // The window procedure may destroy the window while it handles WM_WINDOWPOSCHANGING, so the
  // handle is looked up again.
  w = findWindow(hWnd);
  if (!w) return;
  bool shown = isShown(*w);
  RECT oldScreen = windowScreenRect(*w);
  // A rectangle whose right lies left of its left, or whose bottom lies above its top, is
  // flattened to zero size. The client area is the window minus the frame insets, clamped the same
  // way: window {10,10,110,60} with insets {1,20,1,1} gives client {11,30,109,59}.
  w->windowRect = RECT{rect.left, rect.top, std::max(rect.right, rect.left), std::max(rect.bottom, rect.top)};
  RECT insets = nonClientInsets(w->style, w->exStyle);
  w->clientRect = RECT{w->windowRect.left + insets.left, w->windowRect.top + insets.top,
                       std::max(w->windowRect.left + insets.left, w->windowRect.right - insets.right),
                       std::max(w->windowRect.top + insets.top, w->windowRect.bottom - insets.bottom)};
  // Copied so that the WM_MOVE and WM_SIZE checks below read no Window pointer after messages that
  // may destroy the window.
  RECT client = w->clientRect;
  const bool resized = client.right - client.left != beforeClient.right - beforeClient.left ||
                       client.bottom - client.top != beforeClient.bottom - beforeClient.top;
  if (!w->isChild() && placeNative) placeNativeWindow(hWnd);
  if (shown && repaint) {
    // What the window left shows what lies beneath (a native window's, the window system's); the
    // window itself repaints whole.
    if (Window* parent = findWindow(w->parent)) {
      InvalidateRect(parent->hwnd(), &before, TRUE);
    } else if (!nativeWindowsShown()) {
      // A top-level window on the composed desktop: its old screen area is repainted with the
      // background and every window is invalidated, so whatever it uncovered is drawn again.
      Desktop::instance().paintBackground(oldScreen);
      InvalidateRect(nullptr, nullptr, TRUE);
    }
    invalidateTree(hWnd);
  }
  SendMessageA(hWnd, WM_WINDOWPOSCHANGED, 0, 0);
  if (client.left != beforeClient.left || client.top != beforeClient.top) {
    SendMessageA(hWnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
  }
  if (resized) {
    SendMessageA(hWnd, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(client.right - client.left, client.bottom - client.top));
  }
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    Window* w = checkWindow(hWnd);
    if (!w || hWnd == windowManager().desktop) return FALSE;
    // Negative sizes become zero; the desktop window itself cannot be moved.
    setWindowRect(hWnd, RECT{X, Y, X + std::max(nWidth, 0), Y + std::max(nHeight, 0)}, bRepaint != FALSE,
                  true);
    return TRUE;
  });
}
