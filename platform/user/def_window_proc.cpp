// DefWindowProcA and CallWindowProcA.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "kernel/api_boundary.h"
#include "user/activation.h"
#include "user/native_windows.h"
#include "user/window.h"

using namespace kx;

namespace {

// A class brush below 32 is a system colour index plus one, as Windows allows.
HBRUSH classBrush(const Window& w) {
  HBRUSH brush = w.windowClass->info.hbrBackground;
  auto value = reinterpret_cast<ULONG_PTR>(brush);
  // For example, (HBRUSH)(COLOR_BTNFACE + 1) gives the button-face system brush. A value of 32 or
  // more is used as a real brush.
  if (value > 0 && value <= 31) return GetSysColorBrush(static_cast<int>(value - 1));
  return brush;
}

// The frame and caption of a window that has them (dialogs), drawn round the client area. The
// window manager draws the frame of a native window with a caption.
void paintNonClient(HWND hwnd) {
  Window* w = findWindow(hwnd);
  // Unknown or hidden windows, and windows with no left or top inset, have nothing to draw.
  if (!w || !isShown(*w)) return;
  RECT insets = nonClientInsets(w->style, w->exStyle);
  if (insets.left == 0 && insets.top == 0) return;
  if (!w->isChild() && nativeWindowsShown() && hasNativeFrame(*w)) return;
  // Window coordinates: the frame from (0, 0), the client area inside it.
  RECT frame{0, 0, w->windowRect.right - w->windowRect.left, w->windowRect.bottom - w->windowRect.top};
  // The client area is placed at the insets, in the same window coordinates as the frame.
  RECT client{insets.left, insets.top, insets.left + (w->clientRect.right - w->clientRect.left),
              insets.top + (w->clientRect.bottom - w->clientRect.top)};
  HDC hdc = GetWindowDC(hwnd);
  if (!hdc) return;
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  // The four bands between the client area and the frame (above, below, left and right) are
  // filled, leaving the client area itself untouched.
  RECT bands[] = {{frame.left, frame.top, frame.right, client.top},
                  {frame.left, client.bottom, frame.right, frame.bottom},
                  {frame.left, client.top, client.left, client.bottom},
                  {client.right, client.top, frame.right, client.bottom}};
  for (const RECT& band : bands) FillRect(hdc, &band, face);
  FrameRect(hdc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // WS_CAPTION is the two bits WS_BORDER | WS_DLGFRAME, so both must be set.
  if ((w->style & WS_CAPTION) == WS_CAPTION) {
    // The caption bar spans the client area's width. It starts one left-inset below the frame's
    // top and ends one pixel above the client area.
    RECT caption{client.left, frame.top + insets.left, client.right, client.top - 1};
    // The caption shows as active when this window's root is the active window.
    bool active = rootWindow(hwnd) == windowManager().active;
    HBRUSH bar = CreateSolidBrush(active ? RGB(0, 0, 128) : RGB(128, 128, 128));
    FillRect(hdc, &caption, bar);
    // The brush is created for each paint and deleted straight after the fill.
    DeleteObject(bar);
    caption.left += 4;
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    COLORREF oldColour = SetTextColor(hdc, RGB(255, 255, 255));
    DrawTextA(hdc, w->text.c_str(), -1, &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
  }
  ReleaseDC(hwnd, hdc);
}

}  // namespace

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return failSafe<LRESULT>(LRESULT(0), [&]() -> LRESULT {
    Window* w = findWindow(hWnd);
    if (!w) return 0;
    switch (Msg) {
      case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // Only a string name is stored. An integer resource name leaves the text unchanged.
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
        return TRUE;
      }
      case WM_NCCALCSIZE: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect) return 0;
        RECT insets = nonClientInsets(w->style, w->exStyle);
        rect->left += insets.left;
        rect->top += insets.top;
        // The insets shrink the proposed window rectangle to the client area. std::max stops right
        // and bottom from crossing left and top, so a window smaller than its frame gets an empty
        // client area. For example, {0,0,100,50} with insets {3,22,3,3} becomes {3,22,97,47}.
        rect->right = std::max(rect->left, rect->right - insets.right);
        rect->bottom = std::max(rect->top, rect->bottom - insets.bottom);
        return 0;
      }
      case WM_NCPAINT:
        paintNonClient(hWnd);
        return 0;
      case WM_NCACTIVATE:
        paintNonClient(hWnd);
        // Returning TRUE lets the activation change go ahead.
        return TRUE;
      case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
      case WM_SYSCOMMAND:
        // The close box and the system menu's Close.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
      case WM_ACTIVATE:
        // An activated window takes the keyboard focus.
        if (LOWORD(wParam) != WA_INACTIVE) setFocusTo(hWnd);
        return 0;
      case WM_ERASEBKGND: {
        HBRUSH brush = classBrush(*w);
        // With no brush, or no DC in wParam, the background is left unerased and 0 is returned.
        if (!brush || !wParam) return 0;
        RECT client;
        GetClientRect(hWnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
        return 1;
      }
      case WM_PAINT: {
        PAINTSTRUCT ps;
        if (BeginPaint(hWnd, &ps)) EndPaint(hWnd, &ps);
        return 0;
      }
      case WM_SETTEXT: {
        auto* text = reinterpret_cast<LPCSTR>(lParam);
        w->text = text ? text : "";
        // A top-level window also retitles its native window, and a window with a full caption
        // repaints its frame to show the new title.
        if (!w->isChild()) retitleNativeWindow(hWnd);
        if ((w->style & WS_CAPTION) == WS_CAPTION) paintNonClient(hWnd);
        return TRUE;
      }
      case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<LPSTR>(lParam);
        if (!buffer || wParam == 0) return 0;
        // wParam is the buffer size including the terminator, so at most wParam - 1 characters are
        // copied. For example, "Hello" into a 4-byte buffer copies "Hel" and returns 3.
        size_t count = std::min(w->text.size(), static_cast<size_t>(wParam) - 1);
        std::memcpy(buffer, w->text.data(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
      }
      case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
      case WM_SETCURSOR: {
        // A child lets its parent choose first.
        if (w->isChild() && SendMessageA(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
        // The cursor is the class cursor of the window the mouse is over (wParam).
        Window* over = findWindow(reinterpret_cast<HWND>(wParam));
        // When wParam names no known window, this window's own class cursor is used.
        if (!over) over = findWindow(hWnd);
        // The cursor is set only over the client area, and only when the class has a cursor.
        // Otherwise FALSE lets the caller choose one.
        if (over && LOWORD(lParam) == HTCLIENT && over->windowClass->info.hCursor) {
          SetCursor(over->windowClass->info.hCursor);
          return TRUE;
        }
        return FALSE;
      }
      default:
        // Any other message is ignored and returns 0.
        return 0;
    }
  });
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  // A null previous procedure returns 0.
  return failSafe<LRESULT>(
      LRESULT(0), [&]() -> LRESULT { return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0; });
}
