/*
 * Lays out and draws one field coil of the nacelle. SetRect splits the coil's box into a block
 * narrowed by a tenth of the width on each side, and a bar that reaches past the box's sides but
 * keeps only the middle fifth of its height. Draw outlines the block as two halves and the bar as
 * a frame around a smaller centred rectangle.
 */
#include "screens/propulsion/field_coil.h"

#include "app/kalyx.h"
#include "gfx/gfx_dc.h"
#include "gfx/gfx_frac.h"
#include "screens/propulsion/img_warp_nacelle.h"

int CFieldCoil::SetRect(const RECT& rc) {
  box = rc;
  const int width = rc.right - rc.left;
  const int height = rc.bottom - rc.top;
  const int narrow = TruncFrac(width, 0.1);
  blockBox = RECT{rc.left + narrow, rc.top, rc.right - narrow, rc.bottom};
  // 0.65 of the nacelle's 3-pixel margin: one pixel.
  const int widen = TruncFrac(CImgWarpNacelle::kMargin, 0.65);
  const int shorten = TruncFrac(height, 0.4);
  barBox = RECT{rc.left - widen, rc.top + shorten, rc.right + widen, rc.bottom - shorten};
  return 0;
}

int CFieldCoil::Draw(HDC hdc, bool highlighted) {
  if (!nacelle) return -1;
  {
    // Only the highlighted coil gets the lemon pen, and the scope limits it to the two block
    // halves.
    CGfxClr* lemon = highlighted && app ? app->Clr(ColorSlot::Lemon) : nullptr;
    CGfxSel pen(hdc, lemon ? lemon->MakePen(1) : nullptr);
    // Each half takes 0.47 of the block's height, so a 50-pixel block gives halves of 23 and a
    // 4-pixel gap between them.
    const int k = TruncFrac(blockBox.bottom - blockBox.top, 0.47);
    Rectangle(hdc, blockBox.left, blockBox.top, blockBox.right, blockBox.top + k);
    Rectangle(hdc, blockBox.left, blockBox.bottom - k, blockBox.right, blockBox.bottom);
  }
  Rectangle(hdc, barBox.left + 1, barBox.top, barBox.right - 1, barBox.bottom);
  // The inner rectangle is inset by 0.35 of the bar's width and height on every side.
  const int a = TruncFrac(barBox.right - barBox.left, 0.35);
  const int b = TruncFrac(barBox.bottom - barBox.top, 0.35);
  Rectangle(hdc, barBox.left + a, barBox.top + b, barBox.right - a, barBox.bottom - b);
  return 0;
}
