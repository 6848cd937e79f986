// "BUTTON": push buttons, the default push button, auto check boxes and group boxes. Other
// button types are drawn as an empty face.
#include "user/control_paint.h"
#include "user/control_proc.h"

namespace kx {
namespace {

// Per-window state kept next to the common control state. check holds BST_UNCHECKED, BST_CHECKED
// or BST_INDETERMINATE. pressed is true from a mouse-down or Space key-down until the matching
// release or loss of focus, and painting shows the sunken look only in that span.
struct ButtonState : ControlState {
  UINT check = BST_UNCHECKED;
  bool pressed = false;
};

// The low four bits of the style hold the button kind, such as BS_PUSHBUTTON or BS_GROUPBOX. The
// higher bits are independent flags, so they are masked away before any comparison.
DWORD buttonType(HWND hwnd) {
  return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & 0x0F;
}

bool isPushButton(DWORD type) {
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}
// The plain and auto kinds of two-state and three-state check boxes are all drawn and keyed as
// check boxes. Only the auto kinds change their own check on a click (see click).
bool isCheckBox(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

// The dark frame goes to the focused push button, or to the default one while no push button
// has the focus.
bool showsDefaultFrame(HWND hwnd) {
  HWND focus = GetFocus();
  if (focus == hwnd) return true;
  if (buttonType(hwnd) != BS_DEFPUSHBUTTON) return false;
  // A focus outside this button's parent, or no focus at all, counts as no push button having the
  // focus, so the default button keeps the frame.
  if (!focus || GetParent(focus) != GetParent(hwnd)) return true;
  // A focused sibling that reports either kind of push button through WM_GETDLGCODE takes the
  // frame. Any other focused sibling, such as an edit or a check box, leaves it on the default
  // button.
  return !(SendMessageA(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

void click(HWND hwnd, ButtonState& state) {
  DWORD type = buttonType(hwnd);
  if (type == BS_AUTOCHECKBOX) state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  // Adding one modulo three cycles unchecked (0), checked (1), indeterminate (2) and back. For
  // example, a check of 2 gives (2 + 1) % 3 = 0.
  if (type == BS_AUTO3STATE) state.check = (state.check + 1) % 3;
  // The check changes before the parent hears BN_CLICKED, so a parent that reads BM_GETCHECK in
  // its handler already sees the new state.
  InvalidateRect(hwnd, nullptr, TRUE);
  notifyParent(hwnd, BN_CLICKED);
}

void paintPushButton(HWND hwnd, HDC hdc, const ButtonState& state, RECT rect) {
  fillSolid(hdc, rect, kFaceColor);
  if (showsDefaultFrame(hwnd)) {
    drawFrame(hdc, rect, kDarkShadowColor, kDarkShadowColor);
    // The dark frame takes the outermost ring of pixels, so the bevel is drawn one pixel inside
    // it.
    InflateRect(&rect, -1, -1);
  }
  RECT inner = drawBevel(hdc, rect, state.pressed ? Bevel::Pressed : Bevel::Raised);
  // While pressed, the text rectangle shifts one pixel right and down, so the label moves with the
  // sunken face.
  if (state.pressed) OffsetRect(&inner, 1, 1);
  COLORREF color = IsWindowEnabled(hwnd) ? kTextColor : kGrayTextColor;
  drawControlText(hdc, state.font, windowText(hwnd).c_str(), inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                  color);
  if (GetFocus() == hwnd) {
    RECT focus = inner;
    // The focus rectangle sits two pixels inside the bevel's interior.
    InflateRect(&focus, -2, -2);
    DrawFocusRect(hdc, &focus);
  }
}

void paintCheckBox(HWND hwnd, HDC hdc, const ButtonState& state, const RECT& rect) {
  fillSolid(hdc, rect, kFaceColor);
  const int box = 13;
  // Centres the 13-pixel square vertically. For a 21-pixel-tall control, top = rect.top + (21 -
  // 13) / 2 = rect.top + 4.
  int top = rect.top + (rect.bottom - rect.top - box) / 2;
  RECT square{rect.left, top, rect.left + box, top + box};
  RECT inside = drawBevel(hdc, square, Bevel::Sunken);
  // The box interior is window-coloured normally, and face-coloured while the button is disabled
  // or held down.
  fillSolid(hdc, inside, IsWindowEnabled(hwnd) && !state.pressed ? kWindowColor : kFaceColor);
  if (state.check != BST_UNCHECKED) {
    // The classic tick: three pixels thick, from the left middle down and up to the right.
    COLORREF tick = state.check == BST_INDETERMINATE ? kShadowColor : kTextColor;
    for (int dy = 0; dy < 3; ++dy) {
      // Each pass draws both strokes one row lower, so the three passes (dy 0, 1, 2) give the tick
      // its three-pixel thickness.
      drawLine(hdc, inside.left + 1, inside.top + 3 + dy, inside.left + 3, inside.top + 5 + dy, tick);
      drawLine(hdc, inside.left + 3, inside.top + 5 + dy, inside.left + 8, inside.top + dy, tick);
    }
  }
  // The label starts four pixels to the right of the box.
  RECT text{rect.left + box + 4, rect.top, rect.right, rect.bottom};
  COLORREF color = IsWindowEnabled(hwnd) ? kTextColor : kGrayTextColor;
  drawControlText(hdc, state.font, windowText(hwnd).c_str(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                  color);
  if (GetFocus() == hwnd) {
    // The focus rectangle hugs the label's measured width rather than the whole control. The text
    // is therefore measured with the control's font, which is selected only when one is set and is
    // put back afterwards.
    HGDIOBJ old = state.font ? SelectObject(hdc, state.font) : nullptr;
    RECT measured = text;
    std::string label = windowText(hwnd);
    DrawTextA(hdc, label.c_str(), -1, &measured, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    if (old) SelectObject(hdc, old);
    int height = measured.bottom - measured.top;
    // The rectangle reaches one pixel beyond the text on every side, and its top centres the text
    // height as DT_VCENTER does. For example, a 21-pixel area and 13-pixel text give top =
    // text.top + 4 - 1.
    RECT focus{text.left - 1, text.top + (text.bottom - text.top - height) / 2 - 1, measured.right + 1, 0};
    focus.bottom = focus.top + height + 2;
    DrawFocusRect(hdc, &focus);
  }
}

// The frame and the caption only: the controls inside the box lie below it in the z-order and
// paint before it, so filling the inside would wipe them out on every repaint of the dialog.
void paintGroupBox(HWND hwnd, HDC hdc, const ButtonState& state, const RECT& rect) {
  std::string label = windowText(hwnd);
  // The font is selected only while the line height and the caption width are measured, then
  // restored.
  HGDIOBJ old = state.font ? SelectObject(hdc, state.font) : nullptr;
  TEXTMETRICA metrics{};
  GetTextMetricsA(hdc, &metrics);
  SIZE extent{};
  GetTextExtentPoint32A(hdc, label.c_str(), static_cast<int>(label.size()), &extent);
  if (old) SelectObject(hdc, old);
  // An etched frame whose top line runs through the middle of the caption.
  RECT frame{rect.left, rect.top + metrics.tmHeight / 2, rect.right, rect.bottom};
  RECT shadow{frame.left, frame.top, frame.right - 1, frame.bottom - 1};
  RECT light{frame.left + 1, frame.top + 1, frame.right, frame.bottom};
  // The highlight frame is drawn one pixel down and right, and the shadow frame is drawn over it.
  // Where they overlap the shadow wins, which leaves a light line beside each dark one.
  drawFrame(hdc, light, kHighlightColor, kHighlightColor);
  drawFrame(hdc, shadow, kShadowColor, kShadowColor);
  // With no caption, the top line of the frame stays unbroken.
  if (label.empty()) return;
  // The caption background starts eight pixels in and is four pixels wider than the text, blanking
  // the frame's top line behind the label. The text starts two pixels further in, leaving a gap on
  // each side.
  RECT caption{rect.left + 8, rect.top, rect.left + 8 + extent.cx + 4, rect.top + metrics.tmHeight};
  fillSolid(hdc, caption, kFaceColor);
  caption.left += 2;
  COLORREF color = IsWindowEnabled(hwnd) ? kTextColor : kGrayTextColor;
  drawControlText(hdc, state.font, label.c_str(), caption, DT_LEFT | DT_TOP | DT_SINGLELINE, color);
}

void paint(HWND hwnd, HDC hdc, const ButtonState& state, const RECT& rect) {
  DWORD type = buttonType(hwnd);
  if (isPushButton(type))
    paintPushButton(hwnd, hdc, state, rect);
  else if (isCheckBox(type))
    paintCheckBox(hwnd, hdc, state, rect);
  else if (type == BS_GROUPBOX)
    paintGroupBox(hwnd, hdc, state, rect);
  else
    fillSolid(hdc, rect, kFaceColor);
}

// Push buttons say which kind they are, so the default one can be found. Anything other than push
// buttons and check boxes reports DLGC_STATIC, which WM_KEYDOWN below uses to ignore Space.
LRESULT dialogCode(HWND hwnd) {
  DWORD type = buttonType(hwnd);
  if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  if (isCheckBox(type)) return DLGC_BUTTON;
  return DLGC_STATIC;
}

LRESULT handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, ButtonState& state) {
  switch (msg) {
    case WM_GETDLGCODE:
      return dialogCode(hwnd);
    case BM_GETCHECK:
      return state.check;
    case BM_SETCHECK:
      // Any value above BST_INDETERMINATE is taken as BST_CHECKED; for example, wParam 5 checks
      // the box.
      state.check = static_cast<UINT>(wParam) <= BST_INDETERMINATE ? static_cast<UINT>(wParam) : BST_CHECKED;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case BM_CLICK:
      // As a click of the mouse: the button takes the focus, then acts.
      if (!IsWindowEnabled(hwnd)) return 0;
      // Sending the down and up pair through this procedure follows the same path as a real click:
      // the button takes the focus, is pressed, then clicks and sends BN_CLICKED.
      SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A group box never becomes pressed, so the mouse-up that follows produces no click.
      if (buttonType(hwnd) == BS_GROUPBOX) return 0;
      state.pressed = true;
      SetFocus(hwnd);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_LBUTTONUP:
      // A release with no matching press on this button does nothing.
      if (!state.pressed) return 0;
      state.pressed = false;
      click(hwnd, state);
      return 0;
    case WM_KEYDOWN:
      // Only push buttons and check boxes react to Space.
      if (wParam == VK_SPACE && dialogCode(hwnd) & DLGC_BUTTON) {
        state.pressed = true;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && state.pressed) {
        state.pressed = false;
        click(hwnd, state);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Losing the focus in the middle of a press cancels it, so a later key-up or mouse-up
      // produces no click.
      if (msg == WM_KILLFOCUS) state.pressed = false;
      // Focus moves the default frame among the push buttons, so the siblings repaint too.
      if (HWND parent = GetParent(hwnd)) InvalidateRect(parent, nullptr, FALSE);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      // The default procedure stores the text first, and the repaint then shows it.
      LRESULT result = DefWindowProcA(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK buttonWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return controlWindowProc<ButtonState, paint, handle>(hwnd, msg, wParam, lParam);
}

}  // namespace kx
