/*
 * Builds a vertical column of atoms, each one below the last and twisted 80 degrees further, and
 * draws them from the farthest depth band to the nearest. LayOut allocates the atom array and
 * places the atoms; until it has, Draw and TurnAll do nothing. The destructor frees each atom and
 * then the array.
 */
#include "screens/ship/molecule.h"

#include <new>

#include "gfx/gfx_frac.h"

namespace {

// The lower bounds of the depth bands above the farthest.
constexpr double kBandFloors[CMolecule::kDepthBands - 1] = {-0.75, -0.5, -0.25, 0.0, 0.25, 0.5, 0.75};
constexpr double kAtomSpacing = 0.65;  // in atom radii
constexpr int kAtomTwist = 80;         // degrees between neighbouring atoms

}  // namespace

CMolecule::CMolecule(CKalyx* app, int atoms, int atomRadius)
    : app(app), radius(atomRadius), count(atoms > 0 ? atoms : 0) {}

CMolecule::~CMolecule() {
  if (!atoms) return;
  for (int i = 0; i < count; ++i) delete atoms[i];
  delete[] atoms;
}

int CMolecule::SetColor(CGfxClr* color, CGfxClr* color2) {
  clr = color;
  clr2 = color2;
  return 0;
}

// This counts the floors the depth reaches: 0.3 passes -0.75 through 0.25 and lands in band 5,
// anything below -0.75 is band 0, and 0.75 or more is the top band.
int CMolecule::DepthBand(double depth) {
  int band = 0;
  for (double floor : kBandFloors) band += depth >= floor;
  return band;
}

int CMolecule::Draw(HWND /*hwnd*/, HDC hdc) {
  if (!atoms) return 0;
  // Farther bands are drawn first, so nearer atoms cover them.
  for (int band = 0; band < kDepthBands; ++band) {
    for (int i = 0; i < count; ++i) {
      if (atoms[i] && DepthBand(atoms[i]->cosine) == band) atoms[i]->DrawAtom(hdc);
    }
  }
  return 0;
}

int CMolecule::LayOut(const RECT& rc) {
  layout = rc;
  layoutWidth = rc.right - rc.left;
  layoutHeight = rc.bottom - rc.top;
  topX = rc.left + layoutWidth / 2;
  topY = rc.top;
  amplitude = radius;
  // The slots start as null, so when PlaceAtoms stops early, Draw, TurnAll and the destructor skip
  // the unfilled ones.
  atoms = new (std::nothrow) CAtom* [count] {};
  if (!atoms) return -991;
  const int placed = PlaceAtoms();
  if (placed != 0) return placed;
  // TurnAll ignores its argument and turns by kTurnDegrees.
  return TurnAll(10);
}

int CMolecule::PlaceAtoms() {
  int y = topY;
  for (int i = 0; i < count; ++i) {
    atoms[i] = new (std::nothrow) CAtom(app);
    if (!atoms[i]) return -1;
    atoms[i]->Place(POINT{topX, y}, radius, amplitude, kAtomTwist * i);
    // Each next atom sits 0.65 of a radius on from the last.
    y = TruncFrac(radius, kAtomSpacing, y);
  }
  return 0;
}

int CMolecule::TurnAll(int /*unused*/) {
  if (!atoms) return 0;
  for (int i = 0; i < count; ++i) {
    if (atoms[i]) atoms[i]->Turn(kTurnDegrees);
  }
  return 0;
}
