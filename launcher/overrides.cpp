/*
 * Keeps one run's settings in a file-level copy and, when any is set, installs ApplyOverrides as
 * the settings hook, which writes them into the application's fields; with none set the hook is
 * cleared. A screen list enables exactly the listed screens.
 */
#include "launcher/overrides.h"

#include <algorithm>

#include "app/host.h"
#include "app/kalyx.h"
#include "framework/owned_str.h"

namespace kx {

namespace {

SettingsOverrides g_overrides;

// The file stores a line break of the message as "||".
void SetMessageText(CKalyx* app, const std::string& text) {
  std::string lines;
  // "a||b" becomes "a\r\nb"; a lone "|" stays, and "|||" gives "\r\n|".
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '|' && i + 1 < text.size() && text[i + 1] == '|') {
      lines += "\r\n";
      ++i;
    } else {
      lines += text[i];
    }
  }
  StrAssign(&app->CommText, lines.c_str());
}

void ApplyOverrides(CKalyx* app) {
  const SettingsOverrides& o = g_overrides;
  if (!o.screens.empty()) {
    for (const ScreenEntry& screen : aScreens) {
      const bool listed = std::find(o.screens.begin(), o.screens.end(), screen.number) != o.screens.end();
      app->*screen.enable = listed ? 1 : 0;
    }
    app->CountDisplays();
  }
  if (o.ticksPerSecond != 0) {
    app->ClkScndCnt = o.ticksPerSecond;
    // 30 ticks a second gives 1000 / 30 + 1 = 34 ms.
    app->TimerPeriod = 1000 / o.ticksPerSecond + 1;
  }
  if (o.secondsPerScreen != 0) app->ScrnScnds = o.secondsPerScreen;
  if (o.colorCode != 0) app->ClrCd = o.colorCode;
  if (o.textGiven) SetMessageText(app, o.text);
}

}  // namespace

void installOverrides(const SettingsOverrides& overrides) {
  // A copy, because the hook may run after the caller's overrides are gone.
  g_overrides = overrides;
  lpfnSettingsHook = overrides.any() ? ApplyOverrides : nullptr;
}

}  // namespace kx
