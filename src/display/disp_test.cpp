#include "display/disp_test.h"

bool CDispTest::bPanelsShown = false;

namespace {

using enum ColorSlot;

// The bottom-right oval is black on black and does not show.
constexpr CFrameLook kFrame{
    {
        PaleGold,                          // colTop
        Ice,       Purple,                 // bendUpper, bendLower
        Orchid,    Amber,  Lilac,  Amber,  // colBlock1 to colBlock4
        Frost,     Lilac,                  // barUpper1, barLower1
        Ice,       Orchid,                 // barUpper2, barLower2
        Ice,       Orchid,                 // barUpper3, barLower3
        Salmon,    Gold,                   // barUpper4, barLower4
        Turquoise, Amber,  Salmon, Black,  // ovalTopLeft, ovalBottomLeft, ovalTopRight, ovalBottomRight
    },
    {},
    {},
};

constexpr CStdScreenLook kLook{CDispTest::kId, "TEST SCREEN", kFrame, kUpperPanelNotSetUp};

}  // namespace

// Without a panel of its own by design, the screen sets up no lower panel and logs no failure.
CDispTest::CDispTest(CKalyx* app) : CDispStdScreen(app, kLook, &bPanelsShown) {}

int CDispTest::Animate(int /*step*/) {
  return 0;
}
