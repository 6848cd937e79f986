#include "display/disp_test.h"

#include <new>

#include "app/kalyx.h"

bool CDispTest::bPanelsShown = false;

namespace {

using enum ColorSlot;

// Colour slot of each frame shape, in the order of CDispStd::Shapes. The bottom-right oval is
// black on black and does not show.
constexpr ColorSlot kShapeSlots[CDispStd::kFrameShapes] = {
    PaleGold,                          // colTop
    Ice,       Purple,                 // bendUpper, bendLower
    Orchid,    Amber,  Lilac,  Amber,  // colBlock1 to colBlock4
    Frost,     Lilac,                  // barUpper1, barLower1
    Ice,       Orchid,                 // barUpper2, barLower2
    Ice,       Orchid,                 // barUpper3, barLower3
    Salmon,    Gold,                   // barUpper4, barLower4
    Turquoise, Amber,  Salmon, Black,  // ovalTopLeft, ovalBottomLeft, ovalTopRight, ovalBottomRight
};

}  // namespace

CDispTest::CDispTest(CKalyx* app) : CDispStd(app) {
  id = kId;
  title = "TEST SCREEN";
  subUpper = new (std::nothrow) CSubNbrs(app);
}

CDispTest::~CDispTest() {
  delete subUpper;
  subUpper = nullptr;
  delete subLower;
  subLower = nullptr;
}

int CDispTest::Animate(int /*step*/) {
  return 0;
}

// Without a panel of its own by design, the screen skips the lower panel's set-up instead of
// logging a failure that is none.
int CDispTest::SetUp() {
  int result = CDispStd::SetUp();
  ColorFrame(kShapeSlots);
  if (SetUpUpperPanel(subUpper, "\nError setting up upper sub display") != 0) result = -1;
  return result;
}

int CDispTest::Paint(HWND hwnd, HDC hdc) {
  CDispStd::Paint(hwnd, hdc);
  if (!bPanelsShown) {
    bPanelsShown = true;
    if (subUpper && subUpper->hwnd) ShowWindow(subUpper->hwnd, SW_SHOW);
  }
  return 0;
}
