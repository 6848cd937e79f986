// The test screen: the bare console frame in a fixed colouring, its title and one numbers panel,
// with no animation. The host shows it only while no other screen is enabled.
#pragma once

#include "display/disp_std_screen.h"

class CDispTest : public CDispStdScreen {
 public:
  static constexpr int kId = 6;

  explicit CDispTest(CKalyx* app);

  // Nothing moves: the numbers panel keeps what its paints printed and no colour cycles.
  int Animate(int step) override;

  // Shared by every test screen of the process: the panel is shown explicitly only once.
  static bool bPanelsShown;
};
