/*
 * A panel that shows the molecule through an off-screen bitmap. SetUp sizes the atoms from the
 * client width and lays out the molecule. Animate turns it one step and then repaints. Paint
 * clears the back buffer to black, draws the molecule with a cyan outline pen and copies the
 * result to the window in a single blit. PrepareBack keeps the buffer for as long as the size is
 * unchanged.
 */
#include "screens/ship/sub_molecule.h"

#include <new>

#include "app/kalyx.h"
#include "gfx/gfx_dc.h"
#include "gfx/gfx_frac.h"

namespace {

constexpr int kOutlineWidth = 2;
constexpr double kRadiusOfWidth = 0.17;

}  // namespace

CSubMolecule::~CSubMolecule() {
  ReleaseBack();
  delete molecule;
}

bool CSubMolecule::PrepareBack(HDC hdc, int width, int height) {
  // The cached buffer is reused only at the same size; any other size rebuilds it.
  if (hdcBack && width == backWidth && height == backHeight) return true;
  ReleaseBack();
  hdcBack = CreateCompatibleDC(hdc);
  hbmBack = CreateCompatibleBitmap(hdc, width, height);
  if (!hdcBack || !hbmBack) {
    ReleaseBack();
    return false;
  }
  // The bitmap that was first selected is kept so ReleaseBack can put it back before deleting the
  // buffer.
  hbmOld = SelectObject(hdcBack, hbmBack);
  backWidth = width;
  backHeight = height;
  return true;
}

void CSubMolecule::ReleaseBack() {
  // The original bitmap is restored before the buffer's bitmap and context are deleted.
  if (hbmOld) SelectObject(hdcBack, hbmOld);
  if (hbmBack) DeleteObject(hbmBack);
  if (hdcBack) DeleteDC(hdcBack);
  hdcBack = nullptr;
  hbmBack = nullptr;
  hbmOld = nullptr;
  backWidth = backHeight = 0;
}

int CSubMolecule::SetUp() {
  const int result = CSubDisp::SetUp();
  if (result != 0) return result;
  RECT client{0, 0, 0, 0};
  GetClientRect(hwnd, &client);
  // The radius is 0.17 of the client width, so a 400 px panel gives 68 px.
  const int r = TruncFrac(client.right - client.left, kRadiusOfWidth);
  // PlaceAtoms starts at this raised top, so the first atom sits one radius above the panel's
  // edge.
  client.top -= r;
  molecule = new (std::nothrow) CMolecule(app, kAtoms, r);
  if (!molecule) return -991;
  return molecule->LayOut(client);
}

// A panel whose window could not be made has nothing to paint on: the window's context of a null
// window would be the whole screen's.
int CSubMolecule::Animate(int /*step*/) {
  if (!hwnd) return 0;
  HDC hdc = GetDC(hwnd);
  // The molecule is turned before painting, and a failed turn skips the paint.
  int result = molecule ? molecule->TurnAll(10) : 0;
  if (result == 0) result = Paint(hwnd, hdc);
  ReleaseDC(hwnd, hdc);
  return result;
}

int CSubMolecule::Paint(HWND hwnd, HDC hdc) {
  RECT client{0, 0, 0, 0};
  GetClientRect(hwnd, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  CGfxDc dc(hwnd, hdc);
  if (!PrepareBack(dc, width, height)) return -1;
  HDC back = hdcBack;
  HBRUSH black = app->Clr(ColorSlot::Black)->MakeBrush();
  CGfxSel brush(back, black);
  CGfxSel pen(back, app->Clr(ColorSlot::Cyan)->MakePen(kOutlineWidth));
  // The whole client area is cleared each frame, because the buffer keeps the previous picture.
  FillRect(back, &client, black);
  const int result = molecule ? molecule->Draw(hwnd, back) : 0;
  BitBlt(dc, 0, 0, width, height, back, 0, 0, SRCCOPY);
  return result;
}
