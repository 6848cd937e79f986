// "WARP PROPULSION SYSTEM STATUS": the standard frame with the numbers panel above and the warp
// panel below.
#pragma once

#include "display/disp_std_screen.h"

class CDispWarp : public CDispStdScreen {
 public:
  static constexpr int kId = 4;

  explicit CDispWarp(CKalyx* app);

  // Shared by every warp screen of the process: the panels are shown explicitly only once.
  static bool bPanelsShown;
};
