#include "screens/ship/disp_analysis.h"

#include <new>

bool CDispAnalysis::bPanelsShown = false;

namespace {

using enum ColorSlot;
using enum FrameShape;

// The same cycles in both colour schemes.
constexpr CFrameCycle kCycles[] = {
    {ColBlock1, {{3, Ice}, {2, Salmon}}},
    {ColBlock3, {{4, Amber}, {3, Ice}}},
    {OvalBottomRight, {{5, Ice}, {4, Black}}},
};

constexpr CFrameLook kFrame{
    {
        Pink,                             // colTop
        Ice,       Salmon,                // bendUpper, bendLower
        Salmon,    Amber,  Ice,  Amber,   // colBlock1 to colBlock4
        Frost,     Salmon,                // barUpper1, barLower1
        Frost,     Pink,                  // barUpper2, barLower2
        Frost,     Pink,                  // barUpper3, barLower3
        Frost,     Pink,                  // barUpper4, barLower4
        Turquoise, Amber,  Pink, Salmon,  // ovalTopLeft, ovalBottomLeft, ovalTopRight, ovalBottomRight
    },
    kCycles,
    kCycles,
};

constexpr CStdScreenLook kLook{CDispAnalysis::kId, "DEFLECTOR SHIELD STATUS", kFrame, kUpperPanelNotSetUp};

}  // namespace

CDispAnalysis::CDispAnalysis(CKalyx* app)
    : CDispStdScreen(app, kLook, new (std::nothrow) CSubShields(app), &bPanelsShown) {}
