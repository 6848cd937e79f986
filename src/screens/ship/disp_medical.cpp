#include "screens/ship/disp_medical.h"

#include <algorithm>
#include <new>

#include "app/kalyx.h"
#include "gfx/gfx_dc.h"
#include "gfx/gfx_frac.h"

bool CDispMedical::bPanelsShown = false;

namespace {

using enum ColorSlot;

constexpr CFrameCycle kHighColorCycles[] = {
    {FrameShape::ColBlock3, {{2, Ice}, {1, Gold}, {3, Amber}}},
    {FrameShape::OvalBottomRight, {{3, Black}, {2, Salmon}, {4, Ice}}},
};
constexpr CFrameCycle kLowColorCycles[] = {
    {FrameShape::ColBlock3, {{2, Lemon}, {3, PaleCyan}}},
    {FrameShape::OvalBottomRight, {{3, Black}, {2, Salmon}, {4, PaleCyan}}},
};

constexpr CFrameLook kFrame{
    {
        Ice,                               // colTop
        Turquoise, Salmon,                 // bendUpper, bendLower
        Salmon,    Amber,  Amber, Amber,   // colBlock1 to colBlock4
        Ice,       Salmon,                 // barUpper1, barLower1
        Ice,       Salmon,                 // barUpper2, barLower2
        Ice,       Salmon,                 // barUpper3, barLower3
        Ice,       Salmon,                 // barUpper4, barLower4
        Ice,       Gold,   Pink,  Salmon,  // ovalTopLeft, ovalBottomLeft, ovalTopRight, ovalBottomRight
    },
    kHighColorCycles,
    kLowColorCycles,
};

constexpr CStdScreenLook kLook{CDispMedical::kId, "BIOMOLECULAR SCAN", kFrame, kUpperPanelNotSetUp};

// Colour slot of each bracket shape, in the order of BracketShapes.
constexpr ColorSlot kBracketSlots[CDispMedical::kBracketShapes] = {
    Gold,       // upper bend
    Gold,       // upper end cap
    Turquoise,  // vertical bar
    Gold,       // lower bend
    Gold,       // lower end cap
};

// The bracket's vertical arm is 25 pixels wide, its horizontal arms and end caps 10 high.
constexpr CGfxBendDims kBracketArms{25, 10};
constexpr int kCap = 10;
constexpr int kBendHeight = 35;
constexpr int kBarInset = 40;
constexpr int kPanelGap = 10;  // between the molecule panel and the scan field
// From this field height down the bracket's pieces shrink with the field: in a preview-sized field
// the full-size pieces would leave almost nothing of it black.
constexpr int kFullBracketField = 160;

// The still helix's atoms are 7 % of the field's width across their radius, but never more than
// 7.5 % of its height: the band above the field, which hides the top atom, is only about that
// high, and a wide field's atom would poke out above it into the bar.
constexpr double kAtomOfFieldWidth = 0.07;
constexpr double kAtomOfFieldHeight = 0.075;

// A bracket piece of full size, scaled down with a scan field lower than kFullBracketField.
int BracketPiece(int full, int fieldHeight) {
  if (fieldHeight >= kFullBracketField) return full;
  return std::max(1, full * std::max(fieldHeight, 0) / kFullBracketField);
}

}  // namespace

CDispMedical::CDispMedical(CKalyx* app)
    : CDispStdScreen(app, kLook, new (std::nothrow) CSubMolecule(app), &bPanelsShown) {
  subScan = new (std::nothrow) CSubNbrs(app);
}

CDispMedical::~CDispMedical() {
  delete subScan;
  delete helix;
}

std::array<CGfxShape*, CDispMedical::kBracketShapes> CDispMedical::BracketShapes() {
  return {&bracketBendUpper, &bracketCapUpper, &bracketBar, &bracketBendLower, &bracketCapLower};
}

int CDispMedical::SetUp() {
  const int frameResult = SetUpFrame();
  const auto bracket = BracketShapes();
  for (int i = 0; i < kBracketShapes; ++i) bracket[i]->SetColor(app->Clr(kBracketSlots[i]), nullptr);
  LayOutBracket();
  const int result = MakeStillHelix(frameResult);
  return SetUpThreePanels() != 0 ? -1 : result;
}

// The scan field takes the right part of the lower panel area, and the bracket frames its left
// side: two bends with end caps at the top and bottom, a bar between them.
void CDispMedical::LayOutBracket() {
  const RECT& l = rcLower;
  const int w = l.right - l.left;
  const int h = l.bottom - l.top;
  rcScan = RECT{TruncFrac(w, 0.6, l.left), TruncFrac(h, 0.05, l.top), TruncFrac(w, -0.02, l.right),
                TruncFrac(h, -0.3, l.bottom)};
  const RECT& f = rcScan;
  scanWidth = f.right - f.left;
  scanHeight = f.bottom - f.top;
  const int cap = BracketPiece(kCap, scanHeight);
  const int bend = BracketPiece(kBendHeight, scanHeight);
  const int inset = BracketPiece(kBarInset, scanHeight);
  const CGfxBendDims arms{BracketPiece(kBracketArms.armWidth, scanHeight),
                          BracketPiece(kBracketArms.armHeight, scanHeight)};
  bracketCapUpper.SetRect(RECT{f.right - cap, f.top, f.right, f.top + cap});
  bracketBendUpper.SetRect(RECT{f.left, f.top, f.right - cap, f.top + bend}, arms);
  bracketCapLower.SetRect(RECT{f.right - cap, f.bottom - cap, f.right, f.bottom});
  bracketBendLower.SetRect(RECT{f.left, f.bottom - bend, f.right - cap, f.bottom}, arms);
  bracketBar.SetRect(RECT{f.left, f.top + inset, f.left + arms.armWidth, f.bottom - inset});
}

int CDispMedical::MakeStillHelix(int frameResult) {
  const int radius =
      std::min(TruncFrac(scanWidth, kAtomOfFieldWidth), TruncFrac(scanHeight, kAtomOfFieldHeight));
  helix = new (std::nothrow) CMolecule(app, kStillAtoms, radius);
  if (!helix) return frameResult;
  RECT field = rcScan;
  field.right -= TruncFrac(scanWidth, 0.1);
  return helix->LayOut(field);
}

// Upper, molecule and scan numbers panel in turn; each one that fails, or follows one that did,
// writes its own message.
int CDispMedical::SetUpThreePanels() {
  const int h = rcLower.bottom - rcLower.top;
  if (subScan) {
    subScan->RegisterClass();
    subScan->SetRect(RECT{rcScan.left, TruncFrac(h, 0.03, rcScan.bottom), rcScan.right, rcLower.bottom});
    subScan->SetColors(app->Clr(Cyan), app->Clr(Black));
  }
  RECT molecule = rcLower;
  molecule.right = rcScan.left - kPanelGap;
  const int panels = SetUpPanels(molecule);
  const int scan = SetUpNextPanel(subScan, panels, "\nError setting up numbers 3 sub display");
  return panels != 0 || scan != 0 ? -1 : 0;
}

int CDispMedical::Animate(int step) {
  AnimatePanels(step);
  if (subScan) subScan->Animate(step == 2 ? 2 : 1);
  StepAnimations(step);
  return 0;
}

int CDispMedical::Paint(HWND hwnd, HDC hdc) {
  CGfxDc dc(hwnd, hdc);
  const int result = CDispStd::Paint(hwnd, dc);
  HideOutsideScanField(dc);
  for (CGfxShape* shape : BracketShapes()) shape->Draw(hwnd, dc);
  if (ShowPanelsOnFirstPaint() && subScan && subScan->hwnd) ShowWindow(subScan->hwnd, SW_SHOW);
  return result;
}

// The still helix runs past the scan field at both ends; black bands above and below the field,
// as wide as it, hide the atoms that stand outside.
void CDispMedical::HideOutsideScanField(HDC hdc) {
  HBRUSH black = app->Clr(Black)->MakeBrush();
  CGfxSel pen(hdc, app->Clr(Cyan)->MakePen(1));
  CGfxSel brush(hdc, black);
  if (helix) helix->Draw(nullptr, hdc);
  const RECT above{rcScan.left, rcLower.top, rcScan.right, rcScan.top};
  const RECT below{rcScan.left, rcScan.bottom, rcScan.right, rcLower.bottom};
  FillRect(hdc, &above, black);
  FillRect(hdc, &below, black);
}
