/*
 * Records every message that reaches LoggingWndProc in one process-wide vector and compares that
 * record with an expected sequence. compareSequence first drops the ignored messages. It then
 * walks the expected entries in order, moving through the actual ones only on a match and passing
 * over optional entries that do not match. It returns an empty string on a full match and a
 * two-line expected/actual listing otherwise. Nothing here empties the log, so tests clear
 * messageLog() before the steps they check.
 */
#include "message_log.h"

#include <cstdio>
#include <set>

namespace kx::test {

std::vector<LoggedMessage>& messageLog() {
  // A function-local static is built on first use, before any window can log into it.
  static std::vector<LoggedMessage> log;
  return log;
}

LRESULT CALLBACK LoggingWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  messageLog().push_back(LoggedMessage{hwnd, message, wParam, lParam});
  // Logging before default handling puts messages that DefWindowProcA sends after the one that
  // caused them.
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

const char* messageName(UINT message) {
#define KX_NAME(m) \
  { m, #m }
  static constexpr struct {
    UINT message;
    const char* name;
  } kNames[] = {
      KX_NAME(WM_CREATE),
      KX_NAME(WM_DESTROY),
      KX_NAME(WM_MOVE),
      KX_NAME(WM_SIZE),
      KX_NAME(WM_ACTIVATE),
      KX_NAME(WM_SETFOCUS),
      KX_NAME(WM_KILLFOCUS),
      KX_NAME(WM_ENABLE),
      KX_NAME(WM_PAINT),
      KX_NAME(WM_CLOSE),
      KX_NAME(WM_ERASEBKGND),
      KX_NAME(WM_SHOWWINDOW),
      KX_NAME(WM_ACTIVATEAPP),
      KX_NAME(WM_WINDOWPOSCHANGING),
      KX_NAME(WM_WINDOWPOSCHANGED),
      KX_NAME(WM_NCCREATE),
      KX_NAME(WM_NCDESTROY),
      KX_NAME(WM_NCCALCSIZE),
      KX_NAME(WM_NCPAINT),
      KX_NAME(WM_NCACTIVATE),
      KX_NAME(WM_PARENTNOTIFY),
      KX_NAME(WM_TIMER),
      KX_NAME(WM_KEYDOWN),
      KX_NAME(WM_KEYUP),
      KX_NAME(WM_CHAR),
      KX_NAME(WM_SYSKEYDOWN),
      KX_NAME(WM_MOUSEMOVE),
      KX_NAME(WM_LBUTTONDOWN),
      KX_NAME(WM_LBUTTONUP),
      KX_NAME(WM_SETCURSOR),
      KX_NAME(WM_USER),
  };
#undef KX_NAME
  for (const auto& entry : kNames) {
    if (entry.message == message) return entry.name;
  }
  // compareSequence tests this leading '?' to append the raw hex code of unnamed messages.
  return "?";
}

bool isTrackedMessage(UINT message) {
  static const std::set<UINT> kIgnored = {WM_GETTEXT, WM_GETTEXTLENGTH, WM_SETCURSOR};
  return !kIgnored.contains(message);
}

std::string compareSequence(const std::vector<ExpectedMessage>& expected) {
  std::vector<LoggedMessage> actual;
  for (const LoggedMessage& m : messageLog()) {
    if (isTrackedMessage(m.message)) actual.push_back(m);
  }
  size_t a = 0;
  bool ok = true;
  for (const ExpectedMessage& e : expected) {
    bool matches =
        a < actual.size() && actual[a].message == e.message && (!e.hwnd || actual[a].hwnd == e.hwnd);
    if (matches) {
      ++a;
    } else if (!e.optional) {
      ok = false;
      break;
    }
  }
  // Actual messages left over after the last expectation also count as a mismatch.
  if (ok && a == actual.size()) return {};
  std::string text = "expected:";
  for (const ExpectedMessage& e : expected)
    text += std::string(" ") + messageName(e.message) + (e.optional ? "?" : "");
  text += "\nactual:  ";
  for (const LoggedMessage& m : actual) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "(0x%X)", m.message);
    text += std::string(" ") + messageName(m.message) + (messageName(m.message)[0] == '?' ? hex : "");
  }
  return text;
}

}  // namespace kx::test
