#include "screens/propulsion/propulsion_frame.h"

namespace {

using enum ColorSlot;
using enum FrameShape;

constexpr CFrameCycle kHighColorCycles[] = {
    {ColTop, {{2, Thistle}, {1, Lavender}}},
    {ColBlock3, {{3, Amber}, {2, Lilac}, {1, Orchid}}},
    {ColBlock4, {{1, Orchid}, {4, Lilac}, {2, Amber}}},
    {OvalBottomRight, {{3, Black}, {5, Amber}}},
};

// Outside the high-colour scheme only the middle block and the last oval cycle.
constexpr CFrameCycle kLowColorCycles[] = {
    {ColBlock3, {{3, Lilac}, {2, Lemon}}},
    {OvalBottomRight, {{3, Black}, {5, Amber}}},
};

}  // namespace

// The bottom-right oval starts black on black and shows only while its cycle lights it.
const CFrameLook kPropulsionFrame{
    {
        Lavender,                           // colTop
        Periwinkle, Purple,                 // bendUpper, bendLower
        Orchid,     Amber,  Lilac,  Amber,  // colBlock1 to colBlock4
        Lavender,   Lilac,                  // barUpper1, barLower1
        Periwinkle, Orchid,                 // barUpper2, barLower2
        Periwinkle, Orchid,                 // barUpper3, barLower3
        Salmon,     Gold,                   // barUpper4, barLower4
        Lavender,   Amber,  Salmon, Black,  // ovalTopLeft, ovalBottomLeft, ovalTopRight, ovalBottomRight
    },
    kHighColorCycles,
    kLowColorCycles,
};
