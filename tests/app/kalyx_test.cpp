/*
 * Checks how CKalyx reads and writes Kalyx.ini, builds its colour table, draws random values and
 * creates its fonts. Each CKalyx reads the file when it is constructed, so tests write the file
 * first and then construct the object. LoadSettings reads the file again, and SaveSettings writes
 * every key back and recounts the screens. TempHome gives each test its own Windows directory for
 * the file. The font tests start the platform with a chosen screen size and stop it after the
 * CKalyx is gone, under a GDI leak check.
 */
#include "app/kalyx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/file_bytes.h"
#include "framework/owned_str.h"
#include "kx/platform.h"
#include "support/gdi_leak_check.h"
#include "support/temp_home.h"

namespace {

// WriteIni adds the [Settings] header, so each test only supplies the key lines.
class KalyxSettings : public ::testing::Test {
 protected:
  void WriteIni(const std::string& settingsLines) {
    WriteBytes(home.windowsDirectory() / "Kalyx.ini", "[Settings]\r\n" + settingsLines);
  }
  kx::test::TempHome home;
};

// With no file, every field takes its default. TimerPeriod is 1000 / ClkScndCnt + 1 in integer
// arithmetic, so 1000 / 2 + 1 = 501.
TEST_F(KalyxSettings, MissingFileGivesTheDefaults) {
  CKalyx kalyx;
  EXPECT_EQ(kalyx.ClrCd, 1);
  EXPECT_EQ(kalyx.ScrnScnds, 30);
  EXPECT_EQ(kalyx.ClkScndCnt, 2);
  EXPECT_EQ(kalyx.TimerPeriod, 501);
  for (int flag : {kalyx.DispShld, kalyx.DispMedc, kalyx.DispComm, kalyx.DispWarp, kalyx.DispOrbt,
                   kalyx.ScrnAnim, kalyx.ScrnTran}) {
    EXPECT_EQ(flag, 1);
  }
  EXPECT_EQ(kalyx.DispCnt, 5);
  EXPECT_EQ(kalyx.DispTest, 0);
  EXPECT_STREQ(kalyx.CommText, "INCOMING SUBSPACE MESSAGE:\r\nCommander Tarvell");
}

// ScrnScnds and ClkScndCnt fall back to 30 and 2 when they read as 0 or less. "0x10" reads as 0
// and so gives 30. ClrCd keeps whatever it reads, even -7. The TimerPeriod values follow 1000 / n
// + 1: 10 gives 101, 1000 gives 2, and 1001 gives 0 + 1 = 1.
TEST_F(KalyxSettings, NumbersAreReadWithCorrections) {
  struct Case {
    const char* line;
    int CKalyx::*field;
    int expected;
    int period;  // TimerPeriod expected with it
  };
  // Unparsable text reads as 0 and large numbers wrap modulo 2^32, as the profile reader does;
  // 99999999999 mod 2^32 = 1215752191.
  const Case cases[] = {
      {"ScrnScnds=45", &CKalyx::ScrnScnds, 45, 501},
      {"ScrnScnds=0", &CKalyx::ScrnScnds, 30, 501},
      {"ScrnScnds=-7", &CKalyx::ScrnScnds, 30, 501},
      {"ScrnScnds=abc", &CKalyx::ScrnScnds, 30, 501},
      {"ScrnScnds=0x10", &CKalyx::ScrnScnds, 30, 501},
      {"ScrnScnds=99999999999", &CKalyx::ScrnScnds, 1215752191, 501},
      {"ClkScndCnt=0", &CKalyx::ClkScndCnt, 2, 501},
      {"ClkScndCnt=-7", &CKalyx::ClkScndCnt, 2, 501},
      {"ClkScndCnt=abc", &CKalyx::ClkScndCnt, 2, 501},
      {"ClkScndCnt=10", &CKalyx::ClkScndCnt, 10, 101},
      {"ClkScndCnt=1000", &CKalyx::ClkScndCnt, 1000, 2},
      {"ClkScndCnt=1001", &CKalyx::ClkScndCnt, 1001, 1},
      {"ClkScndCnt=99999999999", &CKalyx::ClkScndCnt, 1215752191, 1},
      {"ClrCd=abc", &CKalyx::ClrCd, 0, 501},
      {"ClrCd=-7", &CKalyx::ClrCd, -7, 501},
      {"ClrCd=2", &CKalyx::ClrCd, 2, 501},
      {"ScrnTran=0", &CKalyx::ScrnTran, 0, 501},
  };
  for (const Case& c : cases) {
    WriteIni(std::string(c.line) + "\r\n");
    CKalyx kalyx;
    EXPECT_EQ(kalyx.*c.field, c.expected) << c.line;
    EXPECT_EQ(kalyx.TimerPeriod, c.period) << c.line;
  }
}

// When all five screens are off, DispCnt is 0 and DispTest turns the test screen on.
TEST_F(KalyxSettings, NoScreenEnabledKeepsTheTestScreen) {
  WriteIni("DispShld=0\r\nDispMedc=0\r\nDispComm=0\r\nDispWarp=0\r\nDispOrbt=0\r\n");
  CKalyx kalyx;
  EXPECT_EQ(kalyx.DispCnt, 0);
  EXPECT_EQ(kalyx.DispTest, 1);
  // Once a count finds a screen, the test screen stays off.
  kalyx.DispWarp = 1;
  // A count that finds one screen clears DispTest. The next count, with no screens, does not set
  // it again.
  kalyx.CountDisplays();
  kalyx.DispWarp = 0;
  kalyx.CountDisplays();
  EXPECT_EQ(kalyx.DispTest, 0);
}

TEST_F(KalyxSettings, BrokenFilesGiveTheDefaults) {
  // The inputs are an empty file, binary junk, and a file whose keys sit under another section.
  // All of them must give the defaults.
  const std::string files[] = {
      "",
      std::string("\x00\xff\xfe[Set\x01tings\r\n=\x80\x81"
                  "ClrCd\n\n\x1a",
                  22),
      "[Other]\r\nScrnScnds=9\r\n",
  };
  for (const std::string& bytes : files) {
    WriteBytes(home.windowsDirectory() / "Kalyx.ini", bytes);
    CKalyx kalyx;
    EXPECT_EQ(kalyx.ScrnScnds, 30);
    EXPECT_EQ(kalyx.ClkScndCnt, 2);
    EXPECT_STREQ(kalyx.CommText, "INCOMING SUBSPACE MESSAGE:\r\nCommander Tarvell");
  }
}

TEST_F(KalyxSettings, AGigabyteFileLoadsTheDefaultsAndSaysSoOnce) {
  // Built before any file exists, so it holds the defaults to compare against.
  CKalyx defaults;
  const std::filesystem::path ini = home.windowsDirectory() / "Kalyx.ini";
  WriteBytes(ini, "");
  std::filesystem::resize_file(ini, std::uintmax_t{1} << 30);  // sparse: it reads as zero bytes
  testing::internal::CaptureStderr();
  CKalyx kalyx;
  const std::string said = testing::internal::GetCapturedStderr();
  for (int CKalyx::*field : {&CKalyx::ClrCd, &CKalyx::ScrnScnds, &CKalyx::ClkScndCnt, &CKalyx::TimerPeriod,
                             &CKalyx::DispCnt, &CKalyx::DispTest, &CKalyx::ScrnAnim, &CKalyx::ScrnTran}) {
    EXPECT_EQ(kalyx.*field, defaults.*field);
  }
  EXPECT_STREQ(kalyx.CommText, defaults.CommText);
  // The size limit is reported exactly once, as one line on stderr.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("Kalyx.ini is larger than 64 KB"), std::string::npos) << said;
}

// Each "||" becomes CRLF, taking pairs from left to right. So "a|||b" becomes "a", CRLF, "|b", and
// a single "|" stays as it is.
TEST_F(KalyxSettings, CommTextDecoding) {
  struct Case {
    const char* stored;
    const char* expected;  // null: no text
  };
  const Case cases[] = {
      {"CommText=\r\n", nullptr},  // present but empty: nothing to replace the (absent) text with
      {"CommText=A||B\r\n", "A\r\nB"},   {"CommText=a|||b\r\n", "a\r\n|b"},
      {"CommText=||||\r\n", "\r\n\r\n"}, {"CommText=one|line\r\n", "one|line"},
  };
  for (const Case& c : cases) {
    WriteIni(c.stored);
    CKalyx kalyx;
    if (c.expected == nullptr) {
      EXPECT_EQ(kalyx.CommText, nullptr) << c.stored;
    } else {
      EXPECT_STREQ(kalyx.CommText, c.expected) << c.stored;
    }
  }
}

// Of the 300 stored characters, only the first 255 remain.
TEST_F(KalyxSettings, LongCommTextIsCutTo255Characters) {
  WriteIni("CommText=" + std::string(300, 'x') + "\r\n");
  CKalyx kalyx;
  EXPECT_EQ(std::string(kalyx.CommText), std::string(255, 'x'));
}

// Loading an empty CommText again keeps the text the object already holds, here the default.
TEST_F(KalyxSettings, EmptyCommTextKeepsTheCurrentText) {
  CKalyx kalyx;
  WriteIni("CommText=\r\n");
  kalyx.LoadSettings();
  EXPECT_STREQ(kalyx.CommText, "INCOMING SUBSPACE MESSAGE:\r\nCommander Tarvell");
}

TEST_F(KalyxSettings, SaveWritesEveryKeyAndTheTwoLineTextRoundTrips) {
  {
    CKalyx kalyx;
    kalyx.ClrCd = 2;
    kalyx.ScrnScnds = 12;
    kalyx.DispOrbt = 0;
    StrAssign(&kalyx.CommText, "A\r\nB");
    kalyx.SaveSettings();
    // Saving recounts the screens: five minus DispOrbt leaves 4.
    EXPECT_EQ(kalyx.DispCnt, 4);
  }
  std::string file = ReadBytes(home.windowsDirectory() / "Kalyx.ini");
  const char* keys[] = {"ClrCd=2",    "ScrnScnds=12", "ClkScndCnt=2", "DispShld=1",
                        "DispMedc=1", "DispComm=1",   "DispWarp=1",   "DispOrbt=0",
                        "ScrnAnim=1", "ScrnTran=1",   "CommText=A||B"};
  // Each search starts where the previous key was found, so the keys must appear in this order.
  size_t at = 0;
  for (const char* key : keys) {
    size_t found = file.find(key, at);
    ASSERT_NE(found, std::string::npos) << key << " in order in:\n" << file;
    at = found;
  }
  CKalyx reloaded;
  EXPECT_STREQ(reloaded.CommText, "A\r\nB");
  EXPECT_EQ(reloaded.ClrCd, 2);
  EXPECT_EQ(reloaded.ScrnScnds, 12);
  EXPECT_EQ(reloaded.DispOrbt, 0);
}

// The empty value loads CommText as null, and saving writes it as an empty value.
TEST_F(KalyxSettings, NullCommTextIsSavedEmpty) {
  WriteIni("CommText=\r\n");
  CKalyx kalyx;
  kalyx.SaveSettings();
  EXPECT_NE(ReadBytes(home.windowsDirectory() / "Kalyx.ini").find("CommText=\r\n"), std::string::npos);
}

// All 28 slots in both schemes; only code 2 selects high colour.
TEST(KalyxColors, EverySlotInBothSchemes) {
  struct Slot {
    COLORREF high;
    COLORREF low;
  };
  // The expected colours, indexed by slot. The high column applies to code 2 and the low column to
  // every other code.
  const Slot slots[CKalyx::kColorSlots] = {
      {RGB(0, 0, 0), RGB(0, 0, 0)},
      {RGB(255, 255, 255), RGB(255, 255, 255)},
      {RGB(255, 255, 0), RGB(255, 255, 0)},
      {RGB(128, 128, 0), RGB(128, 128, 0)},
      {RGB(0, 255, 255), RGB(0, 255, 255)},
      {RGB(0, 0, 255), RGB(0, 0, 255)},
      {RGB(0, 0, 128), RGB(0, 0, 128)},
      {RGB(128, 0, 0), RGB(128, 0, 0)},
      {RGB(255, 0, 0), RGB(255, 0, 0)},
      {RGB(255, 255, 96), RGB(255, 255, 64)},
      {RGB(255, 255, 64), RGB(255, 255, 64)},
      {RGB(128, 255, 255), RGB(128, 255, 255)},
      {RGB(255, 128, 128), RGB(255, 128, 128)},
      {RGB(255, 192, 192), RGB(255, 192, 192)},
      {RGB(223, 192, 223), RGB(128, 96, 128)},
      {RGB(128, 255, 128), RGB(128, 255, 128)},
      {RGB(255, 212, 64), RGB(255, 255, 64)},
      {RGB(255, 228, 96), RGB(255, 255, 64)},
      {RGB(255, 244, 128), RGB(255, 255, 64)},
      {RGB(64, 228, 228), RGB(128, 255, 255)},
      {RGB(144, 255, 255), RGB(128, 255, 255)},
      {RGB(212, 255, 255), RGB(128, 255, 255)},
      {RGB(160, 64, 160), RGB(160, 64, 160)},
      {RGB(196, 96, 196), RGB(160, 64, 160)},
      {RGB(196, 128, 196), RGB(160, 64, 160)},
      {RGB(96, 96, 255), RGB(128, 128, 255)},
      {RGB(128, 128, 255), RGB(128, 128, 255)},
      {RGB(164, 164, 255), RGB(128, 128, 255)},
  };
  kx::test::TempHome home;
  // Codes 0, 1 and 3 all expect the low scheme.
  for (int code : {0, 1, 2, 3}) {
    CKalyx kalyx;
    kalyx.ClrCd = code;
    EXPECT_EQ(kalyx.BuildColors(), 0);
    for (int slot = 0; slot < CKalyx::kColorSlots; ++slot) {
      const CGfxClr* clr = kalyx.Clr(static_cast<ColorSlot>(slot));
      ASSERT_NE(clr, nullptr);
      EXPECT_EQ(clr->GetRGB(), code == 2 ? slots[slot].high : slots[slot].low)
          << "code " << code << " slot " << slot;
    }
    // Slot numbers below 0 or at kColorSlots or above return null instead of a colour.
    EXPECT_EQ(kalyx.Clr(static_cast<ColorSlot>(-1)), nullptr);
    EXPECT_EQ(kalyx.Clr(static_cast<ColorSlot>(CKalyx::kColorSlots)), nullptr);
  }
}

TEST(KalyxRandom, StaysWithinBothEnds) {
  kx::test::TempHome home;
  CKalyx kalyx;
  struct Range {
    double lo, hi;
  };
  // {3, -3} passes the ends in reverse order and {10, 10} gives an empty span. Each value must lie
  // between the smaller and the larger end.
  for (Range r : {Range{0, 1}, Range{-5, 5}, Range{10, 10}, Range{3, -3}}) {
    // A fixed seed makes every run draw the same sequence.
    std::srand(7);
    double low = std::min(r.lo, r.hi), high = std::max(r.lo, r.hi);
    for (int i = 0; i < 20000; ++i) {
      double value = kalyx.RandomRange(r.lo, r.hi);
      ASSERT_GE(value, low);
      ASSERT_LE(value, high);
    }
  }
}

// Each value is lo + r / 32767 x (hi - lo) for the number r the generator draws (0 to 32767).
TEST(KalyxRandom, ValuesFollowTheDrawnNumber) {
  kx::test::TempHome home;
  CKalyx kalyx;
  struct Range {
    double lo, hi;
  };
  constexpr unsigned kSeed = 11;
  for (Range r : {Range{0, 1}, Range{-5, 5}, Range{3, -3}, Range{10, 10}, Range{100, 250}}) {
    std::srand(kSeed);
    std::vector<int> drawn(500);
    // The draws are recorded with the same mask as the 0 to 32767 range. Reseeding then lets
    // RandomRange draw the same sequence, assuming it calls rand once per value. For example, a
    // draw of 16384 in the range 0..1 gives 16384 / 32767, about 0.50002.
    for (int& d : drawn) d = std::rand() & 0x7FFF;
    std::srand(kSeed);
    for (int d : drawn) {
      const double expected = r.lo + (r.hi - r.lo) * d / 32767.0;
      EXPECT_NEAR(kalyx.RandomRange(r.lo, r.hi), expected, 1e-12) << r.lo << ".." << r.hi << " r " << d;
    }
  }
}

class KalyxFonts : public kx::test::GdiLeakCheck {
 protected:
  // GetObjectA returns the number of bytes it filled, and that must be a whole LOGFONTA.
  static LOGFONTA Described(HFONT font) {
    LOGFONTA lf{};
    EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), int(sizeof lf));
    return lf;
  }
  // Every field other than size and face must be 0, which leaves weight, slant, character set and
  // quality at their defaults.
  static void ExpectOnlySizeAndFace(const LOGFONTA& lf, LONG height, LONG width, const char* face) {
    EXPECT_EQ(lf.lfHeight, height);
    EXPECT_EQ(lf.lfWidth, width);
    EXPECT_STREQ(lf.lfFaceName, face);
    EXPECT_EQ(lf.lfWeight, 0);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfCharSet, 0);
    EXPECT_EQ(lf.lfQuality, 0);
  }
  kx::test::TempHome home;
};

// The screen font is Arial of height -(VERTRES / 15) and width -(HORZRES / 88); the small font is
// 8 points at LOGPIXELSY (96 here, so -MulDiv(8, 96, 72) = -11) in "MS Sans Serif".
TEST_F(KalyxFonts, SizesFollowTheDevice) {
  struct Case {
    int width, height;
    LONG screenHeight, screenWidth;
  };
  const Case cases[] = {
      {1024, 768, -51, -11}, {1366, 768, -51, -15}, {800, 600, -40, -9}, {1920, 1080, -72, -21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    kx::PlatformOptions options;
    options.width = c.width;
    options.height = c.height;
    // An empty string from startPlatform means the platform started.
    ASSERT_EQ(kx::startPlatform(options), "");
    {
      CKalyx kalyx;
      HDC dc = CreateCompatibleDC(nullptr);
      HFONT screen = kalyx.CreateScreenFont(dc);
      HFONT small = kalyx.CreateSmallFont(dc);
      ASSERT_NE(screen, nullptr);
      ASSERT_NE(small, nullptr);
      ExpectOnlySizeAndFace(Described(screen), c.screenHeight, c.screenWidth, "Arial");
      ExpectOnlySizeAndFace(Described(small), -11, 0, "MS Sans Serif");
      DeleteObject(screen);
      DeleteObject(small);
      DeleteDC(dc);
    }
    kx::stopPlatform();
  }
}

// No context, or one whose device reports no size or resolution: no font.
TEST_F(KalyxFonts, NoFontWithoutAContextOrItsCapabilities) {
  ASSERT_EQ(kx::startPlatform(kx::PlatformOptions{}), "");
  {
    CKalyx kalyx;
    // A made-up handle. The asserts that follow check that it reports zero for the capabilities
    // the fonts depend on.
    HDC notADc = reinterpret_cast<HDC>(static_cast<INT_PTR>(0x4321));
    ASSERT_EQ(GetDeviceCaps(notADc, VERTRES), 0);
    ASSERT_EQ(GetDeviceCaps(notADc, LOGPIXELSY), 0);
    for (HDC dc : {HDC(nullptr), notADc}) {
      EXPECT_EQ(kalyx.CreateSmallFont(dc), nullptr);
      EXPECT_EQ(kalyx.CreateScreenFont(dc), nullptr);
    }
  }
  kx::stopPlatform();
}

}  // namespace
