// The frame the warp propulsion and standard orbit screens share: its colours, and cycles that
// run four shapes in the high-colour scheme and two in the 256-colour one.
#pragma once

#include "display/frame_look.h"

extern const CFrameLook kPropulsionFrame;
