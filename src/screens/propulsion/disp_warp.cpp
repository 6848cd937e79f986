/*
 * Builds the warp propulsion status screen, id 4, from the shared propulsion frame look, a warp
 * lower panel allocated without throwing, and one class-wide shown flag.
 */
#include "screens/propulsion/disp_warp.h"

#include <new>

#include "screens/propulsion/propulsion_frame.h"
#include "screens/propulsion/sub_warp.h"

bool CDispWarp::bPanelsShown = false;

namespace {

constexpr CStdScreenLook kLook{CDispWarp::kId, "WARP PROPULSION SYSTEM STATUS", kPropulsionFrame,
                               kUpperPanelNotInitialized};

}  // namespace

CDispWarp::CDispWarp(CKalyx* app)
    : CDispStdScreen(app, kLook, new (std::nothrow) CSubWarp(app), &bPanelsShown) {}
