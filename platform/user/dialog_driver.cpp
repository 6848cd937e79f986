/*
 * Scripts input for dialogs under test. A DialogDriver queues steps (typed text, key presses,
 * clicks at a control's centre or at a point, callbacks) as closures, and runNextStep plays one
 * per call, in the order queued. A DialogDriverSession built for a dialog passes its driver to the
 * registered open hook, which can queue steps. On the headless backend the session also installs
 * an idle handler that plays one step per idle and restores the previous handler on destruction.
 * Message boxes are recorded in one shared list that callers read and clear.
 */
#include <cstdio>
#include <utility>

#include "user/dialog_driver_internal.h"
#include "user/window.h"

namespace kx {
namespace {

DialogOpenHook& openHook() {
  static DialogOpenHook hook;
  return hook;
}

std::vector<ShownMessageBox>& messageBoxes() {
  static std::vector<ShownMessageBox> boxes;
  return boxes;
}

IdleHandler& currentIdleHandler() {
  static IdleHandler handler;
  return handler;
}

void installIdleHandler(IdleHandler handler) {
  // The copy lets a nested session save the current handler in its constructor and restore it
  // later.
  currentIdleHandler() = handler;
  setIdleHandler(std::move(handler));
}

}  // namespace

std::string DialogDriver::caption() const {
  char text[256] = {};
  // The zeroed buffer yields an empty caption if the call fails; longer captions are cut to 255
  // characters.
  GetWindowTextA(m_dialog, text, sizeof text);
  return text;
}

HWND DialogDriver::control(int id) const {
  return GetDlgItem(m_dialog, id);
}

DialogDriver& DialogDriver::type(std::string_view text) {
  m_steps.push_back([chars = std::string(text)] {
    for (char c : chars) injectChar(c);
  });
  return *this;
}

DialogDriver& DialogDriver::press(UINT virtualKey, bool shift) {
  m_steps.push_back([virtualKey, shift] {
    if (shift) injectKeyDown(VK_SHIFT);
    injectKeyDown(virtualKey);
    injectKeyUp(virtualKey);
    if (shift) injectKeyUp(VK_SHIFT);
  });
  return *this;
}

DialogDriver& DialogDriver::pressWithAlt(UINT virtualKey) {
  m_steps.push_back([virtualKey] {
    injectKeyDown(VK_MENU, true);
    injectKeyDown(virtualKey, true);
    injectKeyUp(virtualKey, true);
    injectKeyUp(VK_MENU);
  });
  return *this;
}

DialogDriver& DialogDriver::click(int id) {
  m_steps.push_back([this, id] {
    HWND target = control(id);
    RECT rect{};
    // A missing control or a failed rect makes the step a silent no-op, yet it still counts as
    // played.
    if (!target || !GetClientRect(target, &rect)) return;
    // The centre of the client area: a 80x24 control is clicked at client (40,12), then converted
    // to screen.
    POINT point{rect.right / 2, rect.bottom / 2};
    ClientToScreen(target, &point);
    injectMouseButton(MouseButton::Left, true, point.x, point.y);
    injectMouseButton(MouseButton::Left, false, point.x, point.y);
  });
  return *this;
}

DialogDriver& DialogDriver::clickAt(int id, POINT clientPoint) {
  m_steps.push_back([this, id, clientPoint] {
    HWND target = control(id);
    POINT point = clientPoint;
    if (!target || !ClientToScreen(target, &point)) return;
    injectMouseButton(MouseButton::Left, true, point.x, point.y);
    injectMouseButton(MouseButton::Left, false, point.x, point.y);
  });
  return *this;
}

DialogDriver& DialogDriver::then(std::function<void(HWND dialog)> step) {
  m_steps.push_back([this, step = std::move(step)] { step(m_dialog); });
  return *this;
}

bool DialogDriver::runNextStep() {
  // The index only grows, so once every step has played this stays false. It advances before the
  // step runs, so a later call during that step moves on rather than repeating it.
  if (m_next >= m_steps.size()) return false;
  // The step may open a nested dialog, which runs its own loop before this returns.
  m_steps[m_next++]();
  return true;
}

void setDialogOpenHook(DialogOpenHook hook) {
  openHook() = std::move(hook);
}

const std::vector<ShownMessageBox>& shownMessageBoxes() {
  return messageBoxes();
}
void clearShownMessageBoxes() {
  messageBoxes().clear();
}

void recordMessageBox(HWND owner, const char* caption, const char* text, UINT type) {
  // Null strings are stored as empty, so readers never see null.
  messageBoxes().push_back({owner, caption ? caption : "", text ? text : "", type});
}

DialogDriverSession::DialogDriverSession(HWND dialog)
    : m_dialog(dialog), m_driver(std::make_unique<DialogDriver>(dialog)), m_previous(currentIdleHandler()) {
  if (openHook()) {
    DialogOpenHook hook = openHook();  // a copy: the hook may replace itself
    hook(*m_driver);
  }
  // The lambda captures this, so the session must outlive the installed handler; the destructor
  // removes it.
  if (platformBackend() == BackendKind::Headless) installIdleHandler([this] { return onIdle(); });
}

DialogDriverSession::~DialogDriverSession() {
  // Restoring works as a stack: sessions must end in the reverse order of their creation.
  if (platformBackend() == BackendKind::Headless) installIdleHandler(m_previous);
}

bool DialogDriverSession::onIdle() {
  // Returns false once the window is gone, true whenever it played a step or cancelled the dialog.
  if (!IsWindow(m_dialog)) return false;
  if (m_driver->runNextStep()) return true;
  // Nobody can type into a headless dialog once its steps are done.
  std::fprintf(stderr, "dialog \"%s\" waits for input that cannot come headless; cancelled\n",
               m_driver->caption().c_str());
  // Cancelling lets the modal loop return instead of idling forever.
  EndDialog(m_dialog, IDCANCEL);
  return true;
}

}  // namespace kx
