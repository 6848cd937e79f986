// The shield status screen: the standard frame titled "DEFLECTOR SHIELD STATUS", a numbers panel
// above and the shields panel below, with three frame shapes on slow colour cycles.
#pragma once

#include "display/disp_std_screen.h"
#include "screens/ship/sub_shields.h"

class CDispAnalysis : public CDispStdScreen {
 public:
  static constexpr int kId = 1;

  explicit CDispAnalysis(CKalyx* app);

  // The shields panel; null when it could not be made.
  CSubShields* Shields() const { return static_cast<CSubShields*>(subLower); }

  // Shared by every shield status screen of the process: the panels are shown explicitly only on
  // the first paint of the first such screen.
  static bool bPanelsShown;
};
