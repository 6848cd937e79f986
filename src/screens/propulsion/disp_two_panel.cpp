#include "screens/propulsion/disp_two_panel.h"

#include <new>

#include "app/kalyx.h"
#include "gfx/gfx_dc.h"

namespace {

using enum ColorSlot;

// Colour slot of each frame shape, in the order of CDispStd::Shapes. The bottom-right oval starts
// black on black and shows only while its cycle lights it.
constexpr ColorSlot kShapeSlots[CDispStd::kFrameShapes] = {
    Lavender,                           // colTop
    Periwinkle, Purple,                 // bendUpper, bendLower
    Orchid,     Amber,  Lilac,  Amber,  // colBlock1 to colBlock4
    Lavender,   Lilac,                  // barUpper1, barLower1
    Periwinkle, Orchid,                 // barUpper2, barLower2
    Periwinkle, Orchid,                 // barUpper3, barLower3
    Salmon,     Gold,                   // barUpper4, barLower4
    Lavender,   Amber,  Salmon, Black,  // ovalTopLeft, ovalBottomLeft, ovalTopRight, ovalBottomRight
};

}  // namespace

CDispTwoPanel::CDispTwoPanel(CKalyx* app, CSubDisp* lower, bool* panelsShown)
    : CDispStd(app), subLower(lower), bPanelsShown(panelsShown) {
  subUpper = new (std::nothrow) CSubNbrs(app);
}

CDispTwoPanel::~CDispTwoPanel() {
  delete subUpper;
  subUpper = nullptr;
  delete subLower;
  subLower = nullptr;
}

int CDispTwoPanel::SetUp() {
  int result = CDispStd::SetUp();
  ColorFrame(kShapeSlots);
  AddColourCycles();
  const int upper = SetUpUpperPanel(subUpper, "\nError initializing upper sub display");
  if (upper != 0) result = -1;
  if (SetUpLowerPanel(subLower, upper) != 0) result = -1;
  return result;
}

// Outside the high-colour scheme only the middle block and the last oval cycle.
void CDispTwoPanel::AddColourCycles() {
  if (app->ClrCd == CKalyx::kHighColor) {
    AddCycle(&colTop, {{2, Thistle}, {1, Lavender}});
    AddCycle(&colBlock3, {{3, Amber}, {2, Lilac}, {1, Orchid}});
    AddCycle(&colBlock4, {{1, Orchid}, {4, Lilac}, {2, Amber}});
  } else {
    AddCycle(&colBlock3, {{3, Lilac}, {2, Lemon}});
  }
  AddCycle(&ovalBottomRight, {{3, Black}, {5, Amber}});
}

int CDispTwoPanel::Animate(int step) {
  if (subUpper) subUpper->Animate(step);
  if (subLower) subLower->Animate(step);
  StepAnimations(step);
  return 0;
}

int CDispTwoPanel::Paint(HWND hwnd, HDC hdc) {
  CGfxDc dc(hwnd, hdc);
  const int result = CDispStd::Paint(hwnd, dc);
  if (bPanelsShown && !*bPanelsShown) {
    *bPanelsShown = true;
    if (subUpper && subUpper->hwnd) ShowWindow(subUpper->hwnd, SW_SHOW);
    if (subLower && subLower->hwnd) ShowWindow(subLower->hwnd, SW_SHOW);
  }
  return result;
}
