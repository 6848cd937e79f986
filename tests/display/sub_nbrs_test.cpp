#include "display/sub_nbrs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/display_fixture.h"

namespace {

constexpr RECT kPanel{200, 100, 600, 200};  // 100 pixels high: 6 lines of the default font
constexpr COLORREF kWhite = RGB(255, 255, 255);

class SubNbrsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    panel = std::make_unique<CSubNbrs>(app.get());
    panel->RegisterClass();
    panel->SetRect(kPanel);
    panel->SetColors(app->Clr(ColorSlot::White), app->Clr(ColorSlot::Black));
    ASSERT_EQ(panel->Create(0, 0), 0);
    Pump();
  }
  void TearDown() override {
    panel.reset();
    DisplayTest::TearDown();
  }

  // Whether a line of text stands in the band of one line height starting at panel row y.
  bool LineAt(int y) const {
    for (int row = y; row < y + 13; ++row)
      for (int x = 0; x < 40; ++x)
        if (At(kPanel.left + x, kPanel.top + row) == kWhite) return true;
    return false;
  }

  // The first panel row at or below y with ink of a line, -1 when none stands up to y + 13.
  int InkTop(int y) const {
    for (int row = y; row < y + 13; ++row)
      for (int x = 0; x < 40; ++x)
        if (At(kPanel.left + x, kPanel.top + row) == kWhite) return row;
    return -1;
  }

  std::unique_ptr<CSubNbrs> panel;
};

// The default font is 16 pixels high with 3 of internal leading: lines stand 13 pixels apart.
TEST_F(SubNbrsTest, FirstPaintMeasuresThePanelAndPrintsOneLine) {
  EXPECT_EQ(panel->tm.tmHeight, 16);
  EXPECT_EQ(panel->rows, 6);
  EXPECT_EQ(panel->lineY, 13);
  EXPECT_TRUE(LineAt(0));
  EXPECT_FALSE(LineAt(13));
}

TEST_F(SubNbrsTest, OrdinaryTicksChangeNothing) {
  for (int tick = 0; tick < 5; ++tick) panel->Animate(1);
  Pump();
  EXPECT_EQ(panel->lineY, 13);
  EXPECT_EQ(panel->count, 0);
  EXPECT_FALSE(LineAt(13));
}

TEST_F(SubNbrsTest, OneLinePerSecondThenANewPage) {
  ASSERT_NE(InkTop(0), -1);
  for (int second = 1; second <= 5; ++second) {
    panel->Animate(2);
    EXPECT_EQ(panel->lineY, 13 * (second + 1));
    EXPECT_TRUE(LineAt(13 * second)) << "second " << second;
    EXPECT_EQ(InkTop(13 * second), InkTop(0) + 13 * second) << "second " << second;
  }
  panel->Animate(2);  // the sixth second clears the page
  EXPECT_EQ(panel->lineY, 0);
  EXPECT_EQ(panel->count, 0);
  Pump();
  EXPECT_TRUE(LineAt(0));
  EXPECT_FALSE(LineAt(13));
  EXPECT_FALSE(LineAt(65));
}

// The eight columns of 6, 7, 5, 8, 7, 8, 9 and 3 digits stand width x tmAveCharWidth + 2 apart,
// each number starting at its column's left edge. The small font's digits are narrower than the
// default font's average character, so even a number one digit too long ends before the next
// column: the pixel just left of every column start is blank.
TEST_F(SubNbrsTest, NumbersStayInTheirColumns) {
  const int widths[] = {6, 7, 5, 8, 7, 8, 9, 3};
  auto inkIn = [&](int left, int right) {
    for (int row = 0; row < 13; ++row)
      for (int x = left; x < right; ++x)
        if (At(kPanel.left + x, kPanel.top + row) == kWhite) return true;
    return false;
  };
  for (int line = 0; line < 5; ++line) {
    int start = 0;
    for (int width : widths) {
      EXPECT_TRUE(inkIn(start, start + 3)) << "column at " << start << ", line " << line;
      if (start > 0) {
        EXPECT_FALSE(inkIn(start - 1, start)) << "column at " << start << ", line " << line;
      }
      start += width * panel->tm.tmAveCharWidth + 2;
    }
    RECT all{0, 0, kPanel.right - kPanel.left, kPanel.bottom - kPanel.top};
    HDC dc = GetDC(panel->hwnd);  // a fresh line on a cleared panel
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(panel->hwnd, dc);
    panel->lineY = 0;
    panel->Paint(panel->hwnd, nullptr);
  }
}

// The small font follows the DPI (8 points are 11 pixels at 96 DPI, 16 at 144, 21 at 192) while
// the context's default font need not, and this desktop's DPI is always 96: the panel is laid out
// here for the small font each DPI gives, against the default font it measured. At 96 DPI the
// columns keep their places; at every DPI each number starts in its column, apart from the one
// before it, a new line leaves the lines above it as they were, and a page fits the panel.
TEST_F(SubNbrsTest, ColumnsAndLinesMakeRoomForTheSmallFontOfEachDpi) {
  const int widths[] = {6, 7, 5, 8, 7, 8, 9, 3};
  const int panelWidth = kPanel.right - kPanel.left, panelHeight = kPanel.bottom - kPanel.top;
  for (int dpi : {96, 144, 192}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    HDC dc = GetDC(panel->hwnd);
    HFONT small =
        CreateFontA(-MulDiv(8, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS Sans Serif");
    HGDIOBJ old = SelectObject(dc, small);
    SetTextColor(dc, kWhite);
    SetBkColor(dc, RGB(0, 0, 0));
    RECT all{0, 0, panelWidth, panelHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    panel->lineY = 0;
    panel->LayOut(dc);
    ASSERT_GT(panel->rows, 2);
    EXPECT_LE(panel->rows * std::max(static_cast<int>(panel->tm.tmHeight), panel->linePitch), panelHeight);

    std::vector<int> starts{0};
    for (int width : widths) starts.push_back(starts.back() + width * panel->digitPitch + 2);
    starts.pop_back();
    if (dpi == 96) {
      EXPECT_EQ(starts, (std::vector<int>{0, 44, 95, 132, 190, 241, 299, 364}));
    }

    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    auto inkAt = [&](int x, int row) { return At(kPanel.left + x, kPanel.top + row) == kWhite; };
    // The rightmost panel column in [left, right) with ink of the line at top; left - 1 when none.
    auto lastInk = [&](int left, int right, int top) {
      const int bottom = std::min(top + static_cast<int>(metrics.tmHeight), panelHeight);
      for (int x = std::min(right, panelWidth) - 1; x >= left; --x)
        for (int row = top; row < bottom; ++row)
          if (inkAt(x, row)) return x;
      return left - 1;
    };
    std::vector<POINT> inked;
    for (int line = 0; line < 3; ++line) {
      SCOPED_TRACE("line " + std::to_string(line));
      const int top = panel->lineY;
      panel->PrintLine(dc);
      int lost = 0;
      for (const POINT& p : inked) lost += inkAt(p.x, p.y) ? 0 : 1;
      EXPECT_EQ(lost, 0) << "pixels of the lines above painted over";
      for (size_t column = 0; column < starts.size() && starts[column] < panelWidth; ++column) {
        const int start = starts[column];
        EXPECT_GE(lastInk(start, start + panel->digitPitch, top), start) << "no number at " << start;
        if (column > 0) {
          // As at 96 DPI: two pixels, and one more for each digit of the column before.
          const int gap = start - 1 - lastInk(starts[column - 1], start, top);
          EXPECT_GE(gap, widths[column - 1] + 2) << "before the column at " << start;
        }
      }
      inked.clear();
      for (int row = 0; row < panelHeight; ++row)
        for (int x = 0; x < panelWidth; ++x)
          if (inkAt(x, row)) inked.push_back(POINT{x, row});
    }
    SelectObject(dc, old);
    DeleteObject(small);
    ReleaseDC(panel->hwnd, dc);
  }
}

// Shorter than one line: no row fits, so every whole second clears the panel, and each repaint
// shows the one line it prints.
TEST_F(SubNbrsTest, APanelShorterThanALineClearsEverySecond) {
  CSubNbrs strip(app.get());
  strip.SetRect(RECT{200, 300, 600, 310});
  strip.SetColors(app->Clr(ColorSlot::White), app->Clr(ColorSlot::Black));
  ASSERT_EQ(strip.Create(0, 0), 0);
  Pump();
  EXPECT_EQ(strip.rows, 0);
  for (int second = 1; second <= 3; ++second) {
    strip.Animate(2);
    EXPECT_EQ(strip.lineY, 0);
    Pump();
    EXPECT_EQ(strip.lineY, 13) << "second " << second;
    EXPECT_EQ(strip.count, 0);
  }
}

}  // namespace
