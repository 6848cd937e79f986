// The settings dialog keeps every control drawn while the focus moves through it and while the
// dialogs it opens come and go over it: each partial repaint leaves the dialog as a full repaint
// draws it, and no control is left blank.
#include <string>
#include <vector>

#include "app/config_dlg.h"
#include "app/settings_dialogs.h"
#include "resource.h"

namespace kx::test {
namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);

// Each control of the settings template by its place in dialog units (the statics and group
// boxes share one id), so the test finds it whatever its id.
struct Control {
  const char* name;
  RECT units;  // left, top, width, height as the template gives them
};
const Control kControls[] = {
    {"title", {5, 4, 190, 8}},
    {"version", {5, 14, 190, 8}},
    {"Displays group", {5, 25, 90, 70}},
    {"Shield Status", {10, 37, 75, 10}},
    {"Biomolecular Scan", {10, 47, 75, 10}},
    {"Warp Drive Status", {10, 57, 75, 10}},
    {"Standard Orbit", {10, 67, 75, 10}},
    {"Federation Logo", {10, 77, 75, 10}},
    {"Animation group", {110, 25, 90, 60}},
    {"Animate Screens", {115, 37, 70, 8}},
    {"Seconds per Screen", {115, 52, 70, 8}},
    {"seconds edit", {115, 65, 20, 12}},
    {"OK", {5, 105, 45, 14}},
    {"Cancel", {55, 105, 45, 14}},
    {"Advanced", {105, 105, 45, 14}},
    {"About", {155, 105, 45, 14}},
};
constexpr int kTabStops = 11;  // six check boxes, the edit and four buttons

std::vector<COLORREF> clientPixels(HWND dialog) {
  RECT client;
  GetClientRect(dialog, &client);
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  std::vector<COLORREF> pixels;
  for (LONG y = 0; y < client.bottom; ++y) {
    for (LONG x = 0; x < client.right; ++x) pixels.push_back(desktopPixel(origin.x + x, origin.y + y));
  }
  return pixels;
}

// The controls with nothing but the dialog's face inside them.
std::string blankControls(HWND dialog) {
  std::string blank;
  for (const Control& control : kControls) {
    RECT r{control.units.left, control.units.top, control.units.left + control.units.right,
           control.units.top + control.units.bottom};
    MapDialogRect(dialog, &r);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    OffsetRect(&r, origin.x, origin.y);
    int ink = 0;
    for (LONG y = r.top; y < r.bottom; ++y) {
      for (LONG x = r.left; x < r.right; ++x) ink += desktopPixel(x, y) != kFace;
    }
    if (ink == 0) blank += std::string(blank.empty() ? "" : ", ") + control.name;
  }
  return blank;
}

class ConfigDialogRepaint : public SettingsDialogs {
 protected:
  // Every control is drawn, and exactly as a repaint of the whole dialog draws it.
  void expectAllDrawn(DialogDriver& d, std::string when) {
    d.then([this, when](HWND dialog) {
      ++checks;
      const std::vector<COLORREF> shown = clientPixels(dialog);
      EXPECT_EQ(blankControls(dialog), "") << when;
      InvalidateRect(dialog, nullptr, TRUE);
      UpdateWindow(dialog);
      EXPECT_TRUE(clientPixels(dialog) == shown) << when << ": a full repaint draws something else";
    });
  }
  int checks = 0;
};

TEST_F(ConfigDialogRepaint, EveryControlStaysDrawnThroughTabsAndTheDialogsOpenedOverIt) {
  steps[kSettingsCaption] = [this](DialogDriver& d) {
    expectAllDrawn(d, "when shown");
    for (int i = 1; i <= kTabStops; ++i) {
      d.press(VK_TAB);
      expectAllDrawn(d, "after Tab " + std::to_string(i));
    }
    d.press(VK_TAB, true);
    expectAllDrawn(d, "after Shift+Tab");
    d.click(IDC_DISP_WARP);
    expectAllDrawn(d, "after a click on a check box");
    // The focus comes back to the button that opened the dialog, however it was pressed.
    d.click(IDC_ADVANCED);
    expectAllDrawn(d, "after the advanced dialog");
    d.then([](HWND dialog) { EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_ADVANCED)); });
    d.pressWithAlt('A');
    expectAllDrawn(d, "after the About box");
    d.then([](HWND dialog) { EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_ABOUT)); });
    d.press(VK_ESCAPE);
  };
  steps[kAdvancedCaption] = [](DialogDriver& d) { d.press(VK_ESCAPE); };
  steps[kAboutCaption] = [](DialogDriver& d) { d.press(VK_RETURN); };
  RunDialog("DLG_CONFIG", ConfigDlgProc);
  EXPECT_EQ(opened[kAdvancedCaption], 1);
  EXPECT_EQ(opened[kAboutCaption], 1);
  EXPECT_EQ(checks, kTabStops + 5);
}

}  // namespace
}  // namespace kx::test
