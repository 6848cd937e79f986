/*
 * Loads and saves the application's settings in a private profile file, derives the timer period
 * and the count of enabled screens from them, and owns the message text and the colour objects.
 * Every stored integer key goes through the one walk in ForEachIntKey, so loading and saving visit
 * the same keys in the same order. The message text is stored with its CR LF pairs spelled as
 * "||". BuildColors fills the colour table from the scheme ClrCd picks, so it must run again after
 * ClrCd changes.
 */
#include "app/kalyx.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "app/screen_table.h"
#include "framework/owned_str.h"

namespace {

const char kIniFile[] = "Kalyx.ini";
const char kSection[] = "Settings";
const char kDefaultCommText[] = "INCOMING SUBSPACE MESSAGE:||Commander Tarvell";
// A stored text is read into this many bytes, so at most 255 characters survive.
constexpr DWORD kCommTextBuffer = 256;

struct IntKey {
  const char* key;
  // A pointer to member, so one table row can both read and write its own field of any CKalyx.
  int CKalyx::*field;
  int fallback;  // when the key is absent
};

// The file's order, which SaveSettings keeps: these keys, the screens' enable keys, then the tail.
const IntKey kLeadKeys[] = {
    {"ClrCd", &CKalyx::ClrCd, 1},
    {"ScrnScnds", &CKalyx::ScrnScnds, 30},
    {"ClkScndCnt", &CKalyx::ClkScndCnt, 2},
};
const IntKey kTailKeys[] = {
    {"ScrnAnim", &CKalyx::ScrnAnim, 1},
    {"ScrnTran", &CKalyx::ScrnTran, 1},
};
// A stored screen is enabled when its key is absent.
constexpr int kScreenFallback = 1;

// Visits every stored integer setting in the file's order.
template <class Visit>
void ForEachIntKey(Visit visit) {
  for (const IntKey& k : kLeadKeys) visit(k.key, k.field, k.fallback);
  // Screen entries with a null key have no stored setting and are skipped.
  for (const ScreenEntry& screen : aScreens) {
    if (screen.key != nullptr) visit(screen.key, screen.enable, kScreenFallback);
  }
  for (const IntKey& k : kTailKeys) visit(k.key, k.field, k.fallback);
}

struct SlotColors {
  ColorSlot slot;
  BYTE high[3];
  BYTE low[3];  // the 256-colour scheme: graded families collapse to one colour each
};

using enum ColorSlot;
constexpr SlotColors kSlotColors[CKalyx::kColorSlots] = {
    {Black, {0, 0, 0}, {0, 0, 0}},
    {White, {255, 255, 255}, {255, 255, 255}},
    {Yellow, {255, 255, 0}, {255, 255, 0}},
    {Olive, {128, 128, 0}, {128, 128, 0}},
    {Cyan, {0, 255, 255}, {0, 255, 255}},
    {Blue, {0, 0, 255}, {0, 0, 255}},
    {Navy, {0, 0, 128}, {0, 0, 128}},
    {Maroon, {128, 0, 0}, {128, 0, 0}},
    {Red, {255, 0, 0}, {255, 0, 0}},
    {Lemon, {255, 255, 96}, {255, 255, 64}},
    {Canary, {255, 255, 64}, {255, 255, 64}},
    {PaleCyan, {128, 255, 255}, {128, 255, 255}},
    {Salmon, {255, 128, 128}, {255, 128, 128}},
    {Pink, {255, 192, 192}, {255, 192, 192}},
    {Thistle, {223, 192, 223}, {128, 96, 128}},
    {Mint, {128, 255, 128}, {128, 255, 128}},
    {Amber, {255, 212, 64}, {255, 255, 64}},
    {Gold, {255, 228, 96}, {255, 255, 64}},
    {PaleGold, {255, 244, 128}, {255, 255, 64}},
    {Turquoise, {64, 228, 228}, {128, 255, 255}},
    {Ice, {144, 255, 255}, {128, 255, 255}},
    {Frost, {212, 255, 255}, {128, 255, 255}},
    {Purple, {160, 64, 160}, {160, 64, 160}},
    {Orchid, {196, 96, 196}, {160, 64, 160}},
    {Lilac, {196, 128, 196}, {160, 64, 160}},
    {SlateBlue, {96, 96, 255}, {128, 128, 255}},
    {Periwinkle, {128, 128, 255}, {128, 128, 255}},
    {Lavender, {164, 164, 255}, {128, 128, 255}},
};

// Checked at compile time, so kSlotColors can be indexed by a slot's number directly.
constexpr bool RowsInSlotOrder() {
  for (int i = 0; i < CKalyx::kColorSlots; ++i) {
    if (static_cast<int>(kSlotColors[i].slot) != i) return false;
  }
  return true;
}
static_assert(RowsInSlotOrder(), "each row of the colour table stands at its slot's index");

// Replaces every pair `from`, searched from the left, by `to` in place (both two characters).
void ReplacePairs(char* text, const char (&from)[3], const char (&to)[3]) {
  // Matches never overlap: "a|||b" with "||" becomes "a", CR LF, "|b"; a single last character is
  // never matched.
  for (char* p = text; p[0] != '\0' && p[1] != '\0';) {
    if (p[0] == from[0] && p[1] == from[1]) {
      p[0] = to[0];
      p[1] = to[1];
      p += 2;
    } else {
      ++p;
    }
  }
}

HFONT MakeFont(LONG height, LONG width, const char* face) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  // lf is zeroed and at most LF_FACESIZE - 1 characters are copied, so the face name always ends
  // in a terminator.
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

}  // namespace

CKalyx::CKalyx() {
  LoadSettings();
}

CKalyx::~CKalyx() {
  delete[] CommText;
  for (CGfxClr*& clr : clrTable) {
    delete clr;
    clr = nullptr;
  }
}

void CKalyx::LoadSettings() {
  ForEachIntKey([this](const char* key, int CKalyx::*field, int fallback) {
    this->*field = static_cast<int>(GetPrivateProfileIntA(kSection, key, fallback, kIniFile));
  });
  // Non-positive values would give a zero divisor or no screen time, so they fall back; for
  // example ClkScndCnt 2 gives a TimerPeriod of 1000 / 2 + 1 = 501 ms.
  if (ScrnScnds <= 0) ScrnScnds = 30;
  if (ClkScndCnt <= 0) ClkScndCnt = 2;
  TimerPeriod = 1000 / ClkScndCnt + 1;
  CountDisplays();

  char text[kCommTextBuffer] = {};
  DWORD length =
      GetPrivateProfileStringA(kSection, "CommText", kDefaultCommText, text, kCommTextBuffer, kIniFile);
  // A key with an empty value keeps whatever text there was (none on the first load).
  if (length == 0) return;
  // The default text also carries "||", so it gets its line break here just as a stored text does;
  // the pairs are replaced only when StrAssign gives back a text.
  if (StrAssign(&CommText, text) != nullptr) ReplacePairs(CommText, "||", "\r\n");
}

int CKalyx::SaveSettings() {
  bool written = true;
  ForEachIntKey([this, &written](const char* key, int CKalyx::*field, int) {
    char* number = IntToText(this->*field);
    // The write comes before && so that an earlier failure never skips later keys; a number that
    // could not be formatted is written as "0".
    written =
        WritePrivateProfileStringA(kSection, key, number != nullptr ? number : "0", kIniFile) && written;
    delete[] number;
  });
  char* stored = nullptr;
  // A lone CR or LF is kept as it is; only CR LF pairs become "||".
  if (StrDup(&stored, CommText) != nullptr) ReplacePairs(stored, "\r\n", "||");
  written =
      WritePrivateProfileStringA(kSection, "CommText", stored != nullptr ? stored : "", kIniFile) && written;
  delete[] stored;
  CountDisplays();
  return written ? 0 : -1;
}

void CKalyx::CountDisplays() {
  DispCnt = 0;
  for (const ScreenEntry& screen : aScreens) {
    if (screen.key != nullptr && this->*screen.enable != 0) ++DispCnt;
  }
  // DispTest is cleared here but never set again, so the test screen stays off once any screen has
  // been enabled.
  if (DispCnt != 0) DispTest = 0;
}

int CKalyx::BuildColors() {
  for (CGfxClr*& clr : clrTable) {
    // A failed allocation leaves its slot null; the loop below skips that slot and Clr returns
    // null for it.
    if (clr == nullptr) clr = new (std::nothrow) CGfxClr;
  }
  for (int slot = 0; slot < kColorSlots; ++slot) {
    if (clrTable[slot] == nullptr) continue;
    const BYTE* rgb = ClrCd == kHighColor ? kSlotColors[slot].high : kSlotColors[slot].low;
    clrTable[slot]->SetRGB(rgb[0], rgb[1], rgb[2]);
  }
  return 0;
}

CGfxClr* CKalyx::Clr(ColorSlot slot) const {
  const int index = static_cast<int>(slot);
  return index >= 0 && index < kColorSlots ? clrTable[index] : nullptr;
}

int CKalyx::Rand15() {
  return std::rand() & 0x7FFF;
}

double CKalyx::RandomRange(double lo, double hi) const {
  long double r = Rand15();
  // r / 32767 runs from 0 to 1 inclusive, so both lo and hi can come out; the long double
  // arithmetic keeps precision in the product.
  return static_cast<double>(lo + r * (1.0L / 32767) * (static_cast<long double>(hi) - lo));
}

HFONT CKalyx::CreateSmallFont(HDC hdc) const {
  if (hdc == nullptr) return nullptr;
  int logPixelsY = GetDeviceCaps(hdc, LOGPIXELSY);
  if (logPixelsY == 0) return nullptr;
  // An 8-point font: the negative height asks for a character height in pixels, for example 96
  // dots per inch gives -MulDiv(8, 96, 72) = -11.
  return MakeFont(-MulDiv(8, logPixelsY, 72), 0, "MS Sans Serif");
}

HFONT CKalyx::CreateScreenFont(HDC hdc) const {
  if (hdc == nullptr) return nullptr;
  int vertRes = GetDeviceCaps(hdc, VERTRES);
  if (vertRes == 0) return nullptr;
  // The height is a fifteenth of the device's vertical resolution, for example 768 rows give -51.
  return MakeFont(-(vertRes / 15), -(GetDeviceCaps(hdc, HORZRES) / 88), "Arial");
}
