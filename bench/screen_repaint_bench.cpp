// The whole repaint a user sees when a screen begins, for every screen of the table: the main
// window erased in black, the screen's Paint, then each of its panels invalidated and painted
// through WM_PAINT, on a headless desktop of 1920 x 1080 and 3840 x 2160. The counter x_memcpy_cpu
// is the repaint's processor time as a multiple of the processor time of a memcpy of the whole
// desktop frame, measured in the same run.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "app/screen_table.h"
#include "bench_desktop.h"
#include "display/disp_std_screen.h"
#include "memcpy_baseline.h"
#include "screens/ship/disp_medical.h"

namespace {

// The panels' windows of a screen, in the order the screen sets them up; none for a screen drawn
// straight into the main window.
std::vector<HWND> PanelsOf(CDisplay& screen) {
  std::vector<HWND> panels;
  if (auto* standard = dynamic_cast<CDispStdScreen*>(&screen)) {
    if (standard->subUpper != nullptr) panels.push_back(standard->subUpper->hwnd);
    if (standard->subLower != nullptr) panels.push_back(standard->subLower->hwnd);
  }
  if (auto* medical = dynamic_cast<CDispMedical*>(&screen); medical && medical->subScan)
    panels.push_back(medical->subScan->hwnd);
  return panels;
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// range(0): the screen's number; range(1), range(2): the desktop's size.
void BM_ScreenFullRepaint(benchmark::State& state) {
  const int number = int(state.range(0));
  const int width = int(state.range(1));
  const int height = int(state.range(2));
  const ScreenEntry& entry = aScreens[number - 1];
  if (entry.create == nullptr) {
    state.SkipWithError("screen not built");
    return;
  }
  BenchDesktop desktop(width, height, "KxBenchRepaint");
  HWND hwnd = desktop.hwnd;
  {
    std::unique_ptr<CDisplay> screen(entry.create(&desktop.app()));
    if (!screen || screen->SetUp() < 0) {
      state.SkipWithError("screen set-up failed");
      return;
    }
    const std::vector<HWND> panels = PanelsOf(*screen);
    // Each screen class shows its panels only at its first paint in the process, so a second run
    // of the same screen shows them here.
    for (HWND panel : panels) ShowWindow(panel, SW_SHOW);
    const RECT all{0, 0, width, height};
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    HDC dc = GetDC(hwnd);
    screen->Paint(hwnd, dc);
    PumpMessages();  // layers and off-screen bitmaps built before timing
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state) {
      FillRect(dc, &all, black);
      screen->Paint(hwnd, dc);
      for (HWND panel : panels) {
        InvalidateRect(panel, nullptr, TRUE);
        UpdateWindow(panel);
      }
    }
    const double cpuPerRepaint = (ThreadCpuSeconds() - cpuStart) / double(state.iterations());
    ReleaseDC(hwnd, dc);
    state.counters["x_memcpy_cpu"] = cpuPerRepaint / FrameMemcpyCpuSeconds(width, height);
  }
}

void EveryScreenAtBothSizes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"screen", "width", "height"});
  for (int number = 1; number <= kDisplays; ++number) {
    bench->Args({number, 1920, 1080});
    bench->Args({number, 3840, 2160});
  }
}
BENCHMARK(BM_ScreenFullRepaint)->Apply(EveryScreenAtBothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
