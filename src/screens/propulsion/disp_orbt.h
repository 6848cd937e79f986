// "STANDARD ORBIT": the standard frame with the numbers panel above and the orbit panel below.
#pragma once

#include "display/disp_std_screen.h"

class CDispOrbt : public CDispStdScreen {
 public:
  static constexpr int kId = 5;

  explicit CDispOrbt(CKalyx* app);

  // Shared by every orbit screen of the process: the panels are shown explicitly only once.
  static bool bPanelsShown;
};
