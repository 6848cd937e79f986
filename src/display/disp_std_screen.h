// A standard screen: the console frame in the screen's colours with its colour cycles, a numbers
// panel above the bars and, below them, the screen's own panel. Each screen gives its look as a
// constant table and its own panel to the constructor:
//
//   bool CDispOrbt::bPanelsShown = false;
//   CDispOrbt::CDispOrbt(CKalyx* app)
//       : CDispStdScreen(app, kOrbitLook, new (std::nothrow) CSubOrbit(app), &bPanelsShown) {}
//
// SetUp, Animate and Paint then need no override:
// - SetUp lays out and colours the frame, adds the cycles of the current colour scheme and sets up
//   the numbers panel, then the screen's own one. A failing numbers panel writes the look's
//   message; a failing or missing own panel, or one left unbuilt after the numbers panel failed,
//   writes "\nError setting up lower sub display". Either makes the result -1.
// - Animate hands every step to both panels and steps the colour cycles on step 2 (the tick that
//   completes a second).
// - Paint draws the title and frame and, on the first paint of any screen of the class in the
//   process, shows the panels' windows.
// A screen with more parts of its own builds its SetUp, Animate and Paint from the protected
// steps below.
#pragma once

#include <windows.h>

#include "display/disp_std.h"
#include "display/frame_look.h"
#include "display/sub_disp.h"
#include "display/sub_nbrs.h"

// The two wordings the screens give a failed numbers panel in the trace.
inline constexpr char kUpperPanelNotSetUp[] = "\nError setting up upper sub display";
inline constexpr char kUpperPanelNotInitialized[] = "\nError initializing upper sub display";

// What tells one standard screen from another, besides the panel of its own.
struct CStdScreenLook {
  int id;
  const char* title;
  const CFrameLook& frame;
  const char* upperPanelError;  // written to the trace when the numbers panel fails
};

class CDispStdScreen : public CDispStd {
 public:
  // lower is owned from here on (null when its creation failed); panelsShown is borrowed.
  CDispStdScreen(CKalyx* app, const CStdScreenLook& look, CSubDisp* lower, bool* panelsShown);
  // A screen whose only panel is the numbers panel.
  CDispStdScreen(CKalyx* app, const CStdScreenLook& look, bool* panelsShown);
  ~CDispStdScreen() override;

  int SetUp() override;
  int Animate(int step) override;
  int Paint(HWND hwnd, HDC hdc) override;

  CSubNbrs* subUpper = nullptr;
  CSubDisp* subLower = nullptr;

 protected:
  // The frame laid out and coloured with its cycles; the result of CDispStd::SetUp.
  int SetUpFrame();
  // The numbers panel, then the screen's own panel in lowerRect. 0, or -1 when either failed, so
  // that a panel after them can carry the failure on.
  int SetUpPanels(const RECT& lowerRect);
  // Creates and sets up a panel that is already registered and placed. A failure carried from
  // the panel before, a missing panel or its own failure writes message: so one failing panel
  // reports itself and every panel after it. 0 or -1.
  int SetUpNextPanel(CSubDisp* panel, int carried, const char* message);
  void AnimatePanels(int step);
  // Shows both panels on the first paint of the class in the process; true on that paint.
  bool ShowPanelsOnFirstPaint();

 private:
  int SetUpUpperPanel();

  const CStdScreenLook& look;
  bool ownPanel;
  bool* bPanelsShown;
};
