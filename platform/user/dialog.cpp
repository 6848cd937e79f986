// Dialog boxes: creation from templates, the modal loop, the default dialog procedure and the
// keyboard interface.
#include <algorithm>
#include <cstring>
#include <memory>

#include "kernel/api_boundary.h"
#include "user/control_paint.h"
#include "user/control_state.h"
#include "user/dialog_driver_internal.h"
#include "user/dialog_manager.h"
#include "user/dialog_navigation.h"
#include "user/window.h"

namespace kx {
namespace {

// Dialog states are keyed by window handle. createDialog adds an entry once CreateWindowExA
// succeeds, and WM_NCDESTROY removes it.
WindowStates<DialogState>& dialogs() {
  static WindowStates<DialogState> s;
  return s;
}

// A case-insensitive comparison, so a template's "button" matches "BUTTON". A length mismatch
// returns false before any character is compared.
bool sameName(const std::string& a, const char* b) {
  return a.size() == std::strlen(b) &&
         std::equal(a.begin(), a.end(), b, [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

// The predefined class for a template's class name; anything else becomes an empty static.
const char* controlClass(const std::string& name) {
  for (const char* known : {"BUTTON", "EDIT", "STATIC"})
    if (sameName(name, known)) return known;
  return nullptr;
}

// With no font in the template, the dialog uses the system font. The negative height asks for the
// character height rather than the cell height, with 96 DPI used when no screen DC is available.
// For example, 8 points at 96 DPI gives -MulDiv(8, 96, 72) = -11. A weight of zero becomes
// FW_NORMAL.
HFONT createDialogFont(const DialogTemplate& dialog) {
  if (!dialog.hasFont) return nullptr;
  HDC screen = GetDC(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return CreateFontA(-MulDiv(dialog.pointSize, dpi, 72), 0, 0, 0, dialog.weight ? dialog.weight : FW_NORMAL,
                     dialog.italic, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, dialog.typeface.c_str());
}

// The base units default to 8 by 16 pixels. With a screen DC, x comes from averageLetterWidth of
// the first 52 characters of kAllLetters, and y from the line height, both measured in the given
// font or in the system font when it is null.
DialogBaseUnits baseUnitsOf(HFONT font) {
  HDC screen = GetDC(nullptr);
  DialogBaseUnits base{8, 16};
  if (!screen) return base;
  HGDIOBJ old = SelectObject(screen, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics{};
  SIZE extent{};
  if (GetTextMetricsA(screen, &metrics) && GetTextExtentPoint32A(screen, kAllLetters, 52, &extent) &&
      extent.cx > 0) {
    base.x = averageLetterWidth(extent.cx);
    base.y = metrics.tmHeight;
  }
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return base;
}

// Where the dialog goes on the screen: its template position from the owner's client area
// (DS_CENTER centres it), kept on the desktop.
RECT dialogWindowRect(const DialogTemplate& dialog, const DialogBaseUnits& base, HWND owner, DWORD style,
                      DWORD exStyle) {
  // The template size is the client area, so the non-client insets are added to it.
  RECT insets = nonClientInsets(style, exStyle);
  int width = dialogUnitsToPixelsX(dialog.units.cx, base) + insets.left + insets.right;
  int height = dialogUnitsToPixelsY(dialog.units.cy, base) + insets.top + insets.bottom;
  RECT desktop;
  GetClientRect(GetDesktopWindow(), &desktop);
  POINT origin{dialogUnitsToPixelsX(dialog.units.x, base), dialogUnitsToPixelsY(dialog.units.y, base)};
  // DS_CENTER centres the dialog on the desktop and ignores the template position. Without
  // DS_ABSALIGN, the position is relative to the owner's client area and is converted to screen
  // coordinates.
  if (dialog.style & DS_CENTER) {
    origin = {(desktop.right - width) / 2, (desktop.bottom - height) / 2};
  } else if (owner && !(dialog.style & DS_ABSALIGN)) {
    ClientToScreen(owner, &origin);
  }
  // The right and bottom edges are clamped to the desktop first, then the left and top edges to 0.
  // For example, a 300-wide dialog at x 900 on a 1024-wide desktop moves to x 724. A dialog wider
  // than the desktop ends up at 0.
  origin.x = std::max<LONG>(0, std::min<LONG>(origin.x, desktop.right - width));
  origin.y = std::max<LONG>(0, std::min<LONG>(origin.y, desktop.bottom - height));
  return RECT{origin.x, origin.y, origin.x + width, origin.y + height};
}

HWND createControl(HWND dialog, const DialogItemTemplate& item, const DialogState& state,
                   HINSTANCE instance) {
  const char* cls = controlClass(item.className);
  DWORD style = item.style;
  std::string title = item.title;
  // An unknown class becomes a static. It keeps the template's high-word window styles, but its
  // control bits are replaced by SS_LEFT, WS_TABSTOP is removed, and its title is cleared.
  if (!cls) {
    cls = "STATIC";
    style = (style & 0xFFFF0000 & ~WS_TABSTOP) | SS_LEFT;
    title.clear();
  }
  int x = dialogUnitsToPixelsX(item.units.x, state.base);
  int y = dialogUnitsToPixelsY(item.units.y, state.base);
  int cx = dialogUnitsToPixelsX(item.units.cx, state.base);
  int cy = dialogUnitsToPixelsY(item.units.cy, state.base);
  // (style & 0x1F) selects a static's type bits. An icon static ignores the template size and
  // takes the system icon size.
  bool icon = std::strcmp(cls, "STATIC") == 0 && (style & 0x1F) == SS_ICON;
  if (icon) {
    cx = GetSystemMetrics(SM_CXICON);
    cy = GetSystemMetrics(SM_CYICON);
  }
  // WS_CHILD is forced and WS_POPUP removed, so each control is a child of the dialog. The item id
  // becomes the control id that GetDlgItem finds.
  HWND control =
      CreateWindowExA(item.exStyle, cls, title.c_str(), (style | WS_CHILD) & ~WS_POPUP, x, y, cx, cy, dialog,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, nullptr);
  if (!control) return nullptr;
  // Each control gets the dialog font, or the system font when the template names none.
  HFONT font = state.font ? state.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (icon && item.titleOrdinal >= 0) {
    HICON loaded = LoadIconA(instance, MAKEINTRESOURCEA(item.titleOrdinal));
    if (loaded) SendMessageA(control, STM_SETICON, reinterpret_cast<WPARAM>(loaded), 0);
  }
  return control;
}

// There is one entry per control in template order, so an index into the result is also an index
// into state.controls. The WM_GETDLGCODE query marks the statics.
std::vector<TabCandidate> tabCandidates(const DialogState& state) {
  std::vector<TabCandidate> candidates;
  for (HWND control : state.controls) {
    DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    candidates.push_back({IsWindowVisible(control) != FALSE, IsWindowEnabled(control) != FALSE,
                          (style & WS_TABSTOP) != 0, (style & WS_GROUP) != 0,
                          (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) != 0});
  }
  return candidates;
}

HWND tabStopFrom(const DialogState& state, HWND from, bool backwards) {
  auto it = std::find(state.controls.begin(), state.controls.end(), from);
  // A control that is not in the list, or null, is passed as index -1. A negative result from
  // nextTabStop gives null.
  int index = it == state.controls.end() ? -1 : static_cast<int>(it - state.controls.begin());
  int next = nextTabStop(tabCandidates(state), index, backwards);
  return next < 0 ? nullptr : state.controls[static_cast<size_t>(next)];
}

HWND groupItemFrom(const DialogState& state, HWND from, bool backwards) {
  auto it = std::find(state.controls.begin(), state.controls.end(), from);
  // Unlike tabStopFrom, a control outside the list gives no result at all.
  if (it == state.controls.end()) return nullptr;
  int next = nextGroupItem(tabCandidates(state), static_cast<int>(it - state.controls.begin()), backwards);
  return next < 0 ? nullptr : state.controls[static_cast<size_t>(next)];
}

HWND focusedControlOf(HWND dialog) {
  HWND focus = GetFocus();
  // The focus counts only when it is on a control inside this dialog, not on the dialog itself or
  // on another window.
  return focus && focus != dialog && isDescendant(dialog, focus) ? focus : nullptr;
}

// The message a DLGPROC returns itself rather than through DWLP_MSGRESULT.
bool returnsDirectly(UINT msg) {
  // The WM_CTLCOLOR messages form one contiguous range, from WM_CTLCOLORMSGBOX to
  // WM_CTLCOLORSTATIC.
  return msg == WM_INITDIALOG || (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC);
}

// Runs for messages the dialog procedure did not handle, and directly for DefDlgProcA called from
// within that procedure. state is null while CreateWindowExA is still inside createDialog, before
// the state is created.
LRESULT defaultDialogHandling(HWND hwnd, DialogState* state, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_ERASEBKGND: {
      RECT rect;
      GetClientRect(hwnd, &rect);
      // The whole client area is filled with the button-face colour, whatever the class brush is.
      fillSolid(reinterpret_cast<HDC>(wParam), rect, kFaceColor);
      return 1;
    }
    case WM_CLOSE:
      // Closing acts as pressing Cancel: WM_COMMAND carries IDCANCEL and the Cancel button's
      // handle, or null when there is no such button.
      SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case WM_ACTIVATE:
      // Leaving, the dialog remembers which control had the focus, to give it back on return.
      if (state && LOWORD(wParam) == WA_INACTIVE) {
        if (HWND focus = focusedControlOf(hwnd)) state->lastFocus = focus;
      }
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_SETFOCUS:
      if (state) {
        // The focus returns to the remembered control if it still exists, otherwise to the first
        // tab stop.
        HWND target = state->lastFocus && IsWindow(state->lastFocus) ? state->lastFocus
                                                                     : tabStopFrom(*state, nullptr, false);
        if (target) SetFocus(target);
      }
      return 0;
    case WM_GETFONT:
      return state ? reinterpret_cast<LRESULT>(state->font) : 0;
    case WM_NCDESTROY:
      if (state) {
        // The dialog owns the font that createDialog made, and deletes it together with its state.
        if (state->font) DeleteObject(state->font);
        dialogs().destroy(hwnd);
      }
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

INT_PTR callDialogProc(HWND hwnd, DialogState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
  // procDepth counts nested calls of the dialog procedure, for DefDlgProcA. The state is looked up
  // again after the call because the procedure may have destroyed the dialog, which removes its
  // state.
  ++state.procDepth;
  INT_PTR result = state.proc(hwnd, msg, wParam, lParam);
  if (DialogState* still = findDialog(hwnd)) --still->procDepth;
  return result;
}

void pressButton(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  // A disabled button is not pressed. A missing button still sends WM_COMMAND, with a null handle,
  // so Enter and Escape reach IDOK and IDCANCEL even when there are no such buttons.
  if (button && !IsWindowEnabled(button)) return;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Enter: the focused push button, else the default push button, else IDOK.
void pressDefault(HWND dialog, const DialogState& state, HWND focus) {
  if (focus && SendMessageA(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
    pressButton(dialog, GetDlgCtrlID(focus));
    return;
  }
  // The controls are scanned in template order, and the first one that reports itself as the
  // default push button wins.
  for (HWND control : state.controls)
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
      pressButton(dialog, GetDlgCtrlID(control));
      return;
    }
  pressButton(dialog, IDOK);
}

bool wantsReturn(HWND control) {
  Window* window = control ? findWindow(control) : nullptr;
  // Enter goes to the control only for a multiline edit with ES_WANTRETURN.
  if (!window || !window->windowClass || !sameName(window->windowClass->name, "EDIT")) return false;
  return (window->style & ES_MULTILINE) && (window->style & ES_WANTRETURN);
}

bool isGroupBox(HWND control) {
  Window* window = control ? findWindow(control) : nullptr;
  return window && window->windowClass && sameName(window->windowClass->name, "BUTTON") &&
         (window->style & 0x0F) == BS_GROUPBOX;
}

// A group box lets clicks through to the controls it frames, as Windows' HTTRANSPARENT does.
void passClickThroughGroupBox(const DialogState& state, MSG& msg) {
  // Only the left, right and middle button messages are redirected; their codes lie in the range
  // WM_LBUTTONDOWN to WM_MBUTTONDBLCLK.
  if (msg.message < WM_LBUTTONDOWN || msg.message > WM_MBUTTONDBLCLK || !isGroupBox(msg.hwnd)) return;
  POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  ClientToScreen(msg.hwnd, &point);
  // The point goes through screen coordinates into the client coordinates of the first visible,
  // non-group-box control in template order whose window rectangle holds it. The message is
  // retargeted in place, and with no such control it stays with the group box.
  for (HWND control : state.controls) {
    RECT rect;
    if (control == msg.hwnd || isGroupBox(control) || !IsWindowVisible(control) ||
        !GetWindowRect(control, &rect) || !PtInRect(&rect, point))
      continue;
    ScreenToClient(control, &point);
    msg.hwnd = control;
    msg.lParam = MAKELPARAM(point.x, point.y);
    return;
  }
}

// The letter a control's label underlines, for controls that have mnemonics at all: buttons, group
// boxes and statics that show "&" as an underline, while visible and enabled.
char mnemonicFor(HWND control) {
  Window* window = findWindow(control);
  if (!window || !IsWindowVisible(control) || !IsWindowEnabled(control)) return 0;
  LRESULT code = SendMessageA(control, WM_GETDLGCODE, 0, 0);
  if (!(code & (DLGC_BUTTON | DLGC_STATIC))) return 0;
  // A static with SS_NOPREFIX shows "&" literally, so it has no mnemonic.
  if (sameName(window->windowClass->name, "STATIC") && (window->style & SS_NOPREFIX)) return 0;
  return mnemonicOf(windowText(control));
}

// A mnemonic key, as Windows' dialog manager takes it: a button's presses the button; a label's
// (a static text or a group box) moves the focus on to the next control in the tab order.
bool handleMnemonic(HWND dialog, const DialogState& state, char key) {
  std::vector<char> mnemonics;
  // mnemonics runs parallel to state.controls, with 0 for controls that have none. The search
  // starts from the focused control's index, or from -1 when no control here has the focus.
  for (HWND control : state.controls) mnemonics.push_back(mnemonicFor(control));
  auto focus = std::find(state.controls.begin(), state.controls.end(), focusedControlOf(dialog));
  int from = focus == state.controls.end() ? -1 : static_cast<int>(focus - state.controls.begin());
  int index = controlForMnemonic(mnemonics, from, key);
  if (index < 0) return false;
  HWND target = state.controls[static_cast<size_t>(index)];
  if (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) {
    // BM_CLICK makes the button take the focus and, for an auto check box, toggle, as a mouse
    // click would.
    SendMessageA(target, BM_CLICK, 0, 0);
  } else if (HWND next = tabStopFrom(state, target, false)) {
    SetFocus(next);
  }
  return true;
}

// A character is a mnemonic with Alt held (WM_SYSCHAR), or alone while the focus is on a control
// that takes no characters (a button, say; never an edit).
bool isMnemonicKey(HWND dialog, const MSG& msg) {
  if (msg.message == WM_SYSCHAR) return true;
  if (msg.message != WM_CHAR) return false;
  HWND focus = focusedControlOf(dialog);
  // The message is passed along, so the control can answer for the actual key.
  LRESULT code = focus ? SendMessageA(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) : 0;
  return !(code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE));
}

// Handles the dialog keys of a WM_KEYDOWN; false when the key belongs to the control.
bool handleDialogKey(HWND dialog, DialogState& state, const MSG& msg) {
  HWND focus = focusedControlOf(dialog);
  LRESULT code = focus ? SendMessageA(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) : 0;
  // A control that reports DLGC_WANTMESSAGE gets every key.
  if (code & DLGC_WANTMESSAGE) return false;
  switch (msg.wParam) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return false;
      // Shift-Tab moves backwards. shiftDown is tracked from the Shift key messages seen in
      // IsDialogMessageA.
      HWND next = tabStopFrom(state, focus, state.shiftDown);
      if (next) SetFocus(next);
      return true;
    }
    case VK_RETURN:
      if (wantsReturn(focus)) return false;
      pressDefault(dialog, state, focus);
      return true;
    case VK_ESCAPE:
      pressButton(dialog, IDCANCEL);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      // The arrows move within the focused control's group, backwards for Left and Up. With no
      // focus, or a control that wants arrows, the key stays with the control.
      if (!focus || code & DLGC_WANTARROWS) return false;
      HWND next = groupItemFrom(state, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
      if (next && next != focus) SetFocus(next);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

DialogState* findDialog(HWND hwnd) {
  return dialogs().find(hwnd);
}

DialogBaseUnits systemDialogBaseUnits() {
  // With a null font, baseUnitsOf measures the system font.
  return baseUnitsOf(nullptr);
}

LRESULT CALLBACK dialogWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  DialogState* state = findDialog(hwnd);
  if (state && state->proc) {
    // DWLP_MSGRESULT is cleared before each call, so a procedure that handles a message without
    // setting it returns 0 rather than an earlier message's result.
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
    INT_PTR handled = callDialogProc(hwnd, *state, msg, wParam, lParam);
    // A nonzero return means the message was handled. Most messages then give back DWLP_MSGRESULT;
    // the returnsDirectly ones give the procedure's own value.
    if (handled) return returnsDirectly(msg) ? handled : GetWindowLongPtrA(hwnd, DWLP_MSGRESULT);
    // The procedure may have destroyed the dialog, so the state is fetched again before the
    // default handling.
    state = findDialog(hwnd);
  }
  return defaultDialogHandling(hwnd, state, msg, wParam, lParam);
}

HWND createDialog(const DialogTemplate& dialog, HINSTANCE instance, HWND owner, DLGPROC proc, LPARAM param) {
  registerControlClasses();
  // The state is built before the window exists. The font and base units decide the window's size,
  // but the state can only be keyed once CreateWindowExA returns a handle.
  auto pending = std::make_unique<DialogState>();
  pending->font = createDialogFont(dialog);
  pending->base = baseUnitsOf(pending->font);
  // A dialog is created as a hidden top-level popup. runModalDialog shows it after WM_INITDIALOG.
  DWORD style = (dialog.style & ~(WS_VISIBLE | WS_CHILD)) | WS_POPUP;
  DWORD exStyle = dialog.exStyle | (dialog.style & DS_MODALFRAME ? WS_EX_DLGMODALFRAME : 0);
  RECT place = dialogWindowRect(dialog, pending->base, owner, style, exStyle);
  // "#32770" is the predefined dialog class used when the template names none.
  const char* cls = dialog.className.empty() ? "#32770" : dialog.className.c_str();
  HWND hwnd =
      CreateWindowExA(exStyle, cls, dialog.caption.c_str(), style, place.left, place.top,
                      place.right - place.left, place.bottom - place.top, owner, nullptr, instance, nullptr);
  // Nothing owns the font yet, so a failed creation deletes it here.
  if (!hwnd) {
    if (pending->font) DeleteObject(pending->font);
    return nullptr;
  }
  DialogState& state = dialogs().create(hwnd);
  state = std::move(*pending);
  state.proc = proc;
  SetWindowLongPtrA(hwnd, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
  for (const DialogItemTemplate& item : dialog.items)
    if (HWND control = createControl(hwnd, item, state, instance)) state.controls.push_back(control);
  HWND first = tabStopFrom(state, nullptr, false);
  // WM_INITDIALOG gets the first tab stop as wParam. A nonzero return, or no procedure at all,
  // records that control as lastFocus for runModalDialog.
  INT_PTR focusFirst =
      proc ? callDialogProc(hwnd, state, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) : TRUE;
  // The procedure may have destroyed the dialog during WM_INITDIALOG.
  if (!IsWindow(hwnd)) return nullptr;
  if (focusFirst && first) findDialog(hwnd)->lastFocus = first;
  return hwnd;
}

void enableOwner(DialogState& state) {
  // disabledOwner is cleared before the owner is enabled, so a second call (EndDialog, then the
  // cleanup in runModalDialog) does nothing.
  if (HWND owner = state.disabledOwner) {
    state.disabledOwner = nullptr;
    if (IsWindow(owner)) EnableWindow(owner, TRUE);
  }
}

INT_PTR runModalDialog(const DialogTemplate& dialog, HINSTANCE instance, HWND owner, DLGPROC proc,
                       LPARAM param) {
  HWND hwnd = createDialog(dialog, instance, owner, proc, param);
  if (!hwnd) return -1;
  DialogState* state = findDialog(hwnd);
  // An owner that is already disabled is left alone and is never enabled afterwards, because
  // disabledOwner stays null.
  if (owner && IsWindowEnabled(owner)) {
    // A disabled window loses the focus: an owning dialog remembers where it was, to give it back
    // when this one ends.
    if (DialogState* ownerState = findDialog(owner)) {
      if (HWND focus = focusedControlOf(owner)) ownerState->lastFocus = focus;
    }
    EnableWindow(owner, FALSE);
    state->disabledOwner = owner;
  }
  // The dialog may have been ended during WM_INITDIALOG, in which case it is never shown.
  if (!state->ended) {
    ShowWindow(hwnd, SW_SHOW);
    if (state->lastFocus) SetFocus(state->lastFocus);
    UpdateWindow(hwnd);
  }
  DialogDriverSession driver(hwnd);
  MSG msg;
  // The state is fetched on each pass, so the loop ends when the dialog is destroyed as well as
  // when EndDialog sets ended.
  while ((state = findDialog(hwnd)) && !state->ended) {
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see the quit too
      break;
    }
    // An error from GetMessageA ends the loop.
    if (got < 0) break;
    // IsDialogMessageA dispatches the messages for this dialog and its controls itself. It returns
    // FALSE for other windows, whose messages go the normal way.
    if (!IsDialogMessageA(hwnd, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  // When the state is gone because the dialog was destroyed without EndDialog, the result is 0.
  INT_PTR result = state ? state->result : 0;
  if (state) enableOwner(*state);
  if (IsWindow(hwnd)) DestroyWindow(hwnd);
  // Activation goes back to the owner after the dialog is destroyed.
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  return result;
}

}  // namespace kx

using namespace kx;

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                               DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  return failSafe<INT_PTR>(INT_PTR(-1), [&]() -> INT_PTR {
    HRSRC found = FindResourceA(hInstance, lpTemplateName, RT_DIALOG);
    HGLOBAL loaded = found ? LoadResource(hInstance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    // Failing to find, load or lock the template resource returns -1.
    if (!bytes) return -1;
    auto dialog = parseDialogTemplate(
        std::span(static_cast<const uint8_t*>(bytes), static_cast<size_t>(SizeofResource(hInstance, found))));
    // A template that parseDialogTemplate cannot read returns -1, with
    // ERROR_RESOURCE_DATA_NOT_FOUND set.
    if (!dialog) {
      SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
      return -1;
    }
    return runModalDialog(*dialog, hInstance, hWndParent, lpDialogFunc, dwInitParam);
  });
}

BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
  DialogState* state = findDialog(hDlg);
  if (!state) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // EndDialog only marks the end. The loop in runModalDialog then destroys the window once the
  // current message has returned.
  state->ended = true;
  state->result = nResult;
  // The owner is enabled before the dialog hides, so the activation and the focus can go back to it.
  enableOwner(*state);
  ShowWindow(hDlg, SW_HIDE);
  PostMessageA(hDlg, WM_NULL, 0, 0);  // wakes the loop so it sees the end
  return TRUE;
}

LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return failSafe<LRESULT>(LRESULT(0), [&]() -> LRESULT {
    DialogState* state = findDialog(hDlg);
    // Called from inside its own dialog procedure, DefDlgProc does not call that procedure again.
    if (state && state->procDepth > 0) return defaultDialogHandling(hDlg, state, Msg, wParam, lParam);
    // Otherwise the message goes through the full dialog window procedure, which calls the dialog
    // procedure first.
    return dialogWindowProc(hDlg, Msg, wParam, lParam);
  });
}

BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg) {
  return failSafe<BOOL>(FALSE, [&]() -> BOOL {
    DialogState* state = findDialog(hDlg);
    // Messages for windows outside this dialog return FALSE, leaving them to the caller's own
    // dispatch.
    if (!state || !lpMsg || !lpMsg->hwnd || !isDescendant(hDlg, lpMsg->hwnd)) return FALSE;
    // Shift is tracked from the messages passing through, because Tab's direction is read from
    // shiftDown.
    if ((lpMsg->message == WM_KEYDOWN || lpMsg->message == WM_KEYUP) && lpMsg->wParam == VK_SHIFT)
      state->shiftDown = lpMsg->message == WM_KEYDOWN;
    // Dialog keys come first, then mnemonics. Each returns TRUE once handled, so the control never
    // receives the message.
    if (lpMsg->message == WM_KEYDOWN && handleDialogKey(hDlg, *state, *lpMsg)) return TRUE;
    if (isMnemonicKey(hDlg, *lpMsg) && handleMnemonic(hDlg, *state, static_cast<char>(lpMsg->wParam)))
      return TRUE;
    // Every other message for the dialog or its controls is dispatched here, after any click on a
    // group box has been retargeted.
    passClickThroughGroupBox(*state, *lpMsg);
    if (DialogState* still = findDialog(hDlg)) {
      // The focused control is recorded before each dispatch, so WM_SETFOCUS can return the focus
      // to it later.
      if (HWND focus = focusedControlOf(hDlg)) still->lastFocus = focus;
    }
    TranslateMessage(lpMsg);
    DispatchMessageA(lpMsg);
    return TRUE;
  });
}
