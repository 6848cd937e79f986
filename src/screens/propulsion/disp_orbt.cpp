/*
 * Builds the standard orbit screen, id 5, from the shared propulsion frame look, an orbit lower
 * panel allocated without throwing, and one class-wide shown flag.
 */
#include "screens/propulsion/disp_orbt.h"

#include <new>

#include "screens/propulsion/propulsion_frame.h"
#include "screens/propulsion/sub_orbit.h"

bool CDispOrbt::bPanelsShown = false;

namespace {

constexpr CStdScreenLook kLook{CDispOrbt::kId, "STANDARD ORBIT", kPropulsionFrame, kUpperPanelNotInitialized};

}  // namespace

CDispOrbt::CDispOrbt(CKalyx* app)
    : CDispStdScreen(app, kLook, new (std::nothrow) CSubOrbit(app), &bPanelsShown) {}
