#include "user/native_windows.h"

#include <algorithm>

#include "user/activation.h"
#include "user/desktop.h"
#include "user/paint.h"
#include "user/window.h"

namespace kx {

namespace {

// Set while the window system's own activation is applied, which it needs not hear back.
bool g_activatedBySystem = false;

Window* nativeTop(HWND top) {
  Window* w = findWindow(top);
  return w && !w->isChild() && top != windowManager().desktop && nativeWindowsShown() ? w : nullptr;
}

bool isDialogClass(const Window& window) {
  return window.windowClass && window.windowClass->name == "#32770";
}

NativeWindowSpec specOf(const Window& window) {
  NativeWindowSpec spec;
  spec.window = window.hwnd();
  spec.rect = nativeRect(window);
  spec.title = window.text;
  spec.framed = hasNativeFrame(window);
  spec.frameAt = POINT{window.windowRect.left, window.windowRect.top};
  spec.dialog = isDialogClass(window);
  if (Window* owner = findWindow(window.owner)) spec.owner = owner->native.get();
  return spec;
}

// The enabled, visible window that a disabled one waits for (its modal dialog), topmost first.
HWND enabledPopupOf(HWND owner) {
  for (HWND top : windowManager().topLevels) {
    Window* t = findWindow(top);
    if (t && t->owner == owner && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED)) return top;
  }
  return nullptr;
}

// Activates the window a disabled one waits for, as a click on a window with a modal dialog open
// brings the dialog forward; false when the window is not disabled.
bool forwardToPopup(HWND top) {
  Window* w = findWindow(top);
  if (!w || !(w->style & WS_DISABLED)) return false;
  HWND popup = top;
  while (HWND next = enabledPopupOf(popup)) popup = next;
  if (popup != top) {
    activateWindow(popup);
    activateNativeWindow(popup);
  }
  return true;
}

}  // namespace

bool nativeWindowsShown() {
  Desktop& desktop = Desktop::instance();
  return desktop.started() && desktop.backend().nativeWindows();
}

bool hasNativeFrame(const Window& window) {
  return (window.style & WS_CAPTION) == WS_CAPTION;
}

RECT nativeRect(const Window& window) {
  return hasNativeFrame(window) ? window.clientRect : window.windowRect;
}

void showNativeWindow(HWND top) {
  Window* w = nativeTop(top);
  if (!w) return;
  if (!w->native) w->native = Desktop::instance().backend().createWindow(specOf(*w));
  w->nativeMapPending = w->native != nullptr;
}

void hideNativeWindow(HWND top) {
  Window* w = nativeTop(top);
  if (!w || !w->native) return;
  w->nativeMapPending = false;
  w->native->show(false);
}

void placeNativeWindow(HWND top) {
  Window* w = nativeTop(top);
  if (w && w->native) w->native->place(nativeRect(*w));
}

void retitleNativeWindow(HWND top) {
  Window* w = nativeTop(top);
  if (w && w->native) w->native->setTitle(w->text);
}

void activateNativeWindow(HWND top) {
  Window* w = nativeTop(top);
  if (w && w->native && !g_activatedBySystem) w->native->activate();
}

void mapPaintedWindows() {
  if (!nativeWindowsShown()) return;
  // Bottom first, so an owner is mapped before the dialog that stays above it.
  std::vector<HWND> tops = windowManager().topLevels;
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    Window* w = findWindow(*it);
    if (!w || !w->nativeMapPending || !w->native || windowNeedingPaint(*it)) continue;
    w->nativeMapPending = false;
    w->native->show(true);
  }
}

void windowPlacedBySystem(HWND top, const RECT& rect) {
  Window* w = nativeTop(top);
  if (!w) return;
  RECT window = rect;
  if (hasNativeFrame(*w)) {
    RECT insets = nonClientInsets(w->style, w->exStyle);
    window = RECT{rect.left - insets.left, rect.top - insets.top, rect.right + insets.right,
                  rect.bottom + insets.bottom};
  }
  if (EqualRect(&window, &w->windowRect)) return;
  setWindowRect(top, window, TRUE, false);
}

void windowCloseRequested(HWND top) {
  Window* w = nativeTop(top);
  if (!w || forwardToPopup(top)) return;
  // As the close box of a caption: the system menu's Close.
  PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void windowFocusGained(HWND top) {
  Window* w = nativeTop(top);
  if (!w || forwardToPopup(top)) return;
  // Only a focus that comes back from another program activates: among the program's own windows
  // Win32 decides, and the window manager's habit of focusing whatever was mapped last (a curtain
  // shown without activation, say) must not take the activation from the window that has it.
  if (GetActiveWindow() || !(w->style & WS_VISIBLE)) return;
  g_activatedBySystem = true;
  activateWindow(top);
  g_activatedBySystem = false;
}

}  // namespace kx
