/*
 * Builds a standard screen from its look table and owns both panels. The constructor copies the
 * look's id and title and creates the numbers panel. SetUp runs the frame first and then the
 * panels; Animate passes each step to the panels and then to the frame's cycles; Paint draws and
 * then shows the panels once, through the flag the class shares.
 */
#include "display/disp_std_screen.h"

#include <new>

#include "app/kalyx.h"

CDispStdScreen::CDispStdScreen(CKalyx* app, const CStdScreenLook& look, CSubDisp* lower, bool* panelsShown)
    : CDispStd(app), subLower(lower), look(look), ownPanel(true), bPanelsShown(panelsShown) {
  id = look.id;
  title = look.title;
  // subUpper can be null here; SetUpUpperPanel then fails with -1 and writes the look's message.
  subUpper = new (std::nothrow) CSubNbrs(app);
}

CDispStdScreen::CDispStdScreen(CKalyx* app, const CStdScreenLook& look, bool* panelsShown)
    : CDispStdScreen(app, look, nullptr, panelsShown) {
  // With ownPanel false, SetUpPanels returns after the numbers panel, so the null subLower is
  // never reported.
  ownPanel = false;
}

CDispStdScreen::~CDispStdScreen() {
  delete subUpper;
  subUpper = nullptr;
  delete subLower;
  subLower = nullptr;
}

int CDispStdScreen::SetUp() {
  const int result = SetUpFrame();
  // A panel failure overrides the frame's result with -1.
  return SetUpPanels(rcLower) != 0 ? -1 : result;
}

int CDispStdScreen::SetUpFrame() {
  const int result = CDispStd::SetUp();
  ColorFrame(look.frame);
  return result;
}

int CDispStdScreen::SetUpPanels(const RECT& lowerRect) {
  const int upper = SetUpUpperPanel();
  if (!ownPanel) return upper;
  int e = upper;
  // The own panel is registered and placed only when the numbers panel succeeded. Otherwise its -1
  // is carried into SetUpNextPanel, which writes the lower panel's message as well.
  if (e == 0 && subLower) {
    subLower->RegisterClass();
    e = subLower->SetRect(lowerRect);
  }
  return SetUpNextPanel(subLower, e, "\nError setting up lower sub display");
}

// White numbers on black.
int CDispStdScreen::SetUpUpperPanel() {
  int e = subUpper ? 0 : -1;
  if (e == 0) {
    subUpper->RegisterClass();  // fails harmlessly after the first screen
    e = subUpper->SetRect(rcUpper);
    if (e == 0) e = subUpper->SetColors(app->Clr(ColorSlot::White), app->Clr(ColorSlot::Black));
    if (e == 0) e = subUpper->Create(0, 0);
    if (e == 0) e = subUpper->SetUp();
  }
  if (e != 0) {
    CKalyx::WriteTrace("%s", look.upperPanelError);
    return -1;
  }
  return 0;
}

int CDispStdScreen::SetUpNextPanel(CSubDisp* panel, int carried, const char* message) {
  // A null panel yields -1 before it is dereferenced.
  int e = panel ? carried : -1;
  if (e == 0) e = panel->Create(0, 0);
  if (e == 0) e = panel->SetUp();
  if (e != 0) {
    CKalyx::WriteTrace("%s", message);
    return -1;
  }
  return 0;
}

int CDispStdScreen::Animate(int step) {
  AnimatePanels(step);
  StepAnimations(step);
  return 0;
}

void CDispStdScreen::AnimatePanels(int step) {
  if (subUpper) subUpper->Animate(step);
  if (subLower) subLower->Animate(step);
}

int CDispStdScreen::Paint(HWND hwnd, HDC hdc) {
  const int result = CDispStd::Paint(hwnd, hdc);
  ShowPanelsOnFirstPaint();
  return result;
}

bool CDispStdScreen::ShowPanelsOnFirstPaint() {
  // Without a flag, this path never shows the panels. The flag is set before showing, so later
  // paints skip this block.
  if (!bPanelsShown || *bPanelsShown) return false;
  *bPanelsShown = true;
  if (subUpper && subUpper->hwnd) ShowWindow(subUpper->hwnd, SW_SHOW);
  if (subLower && subLower->hwnd) ShowWindow(subLower->hwnd, SW_SHOW);
  return true;
}
