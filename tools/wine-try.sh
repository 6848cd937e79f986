#!/usr/bin/env bash
# Tries the cross-built Kalyx32.scr under Wine on a virtual X server with a window manager (when
# openbox is installed): starts it with a command line (default "/s", the saver), takes a
# screenshot a few seconds after its first window shows (and keys pressed, if asked), then moves the
# mouse and reports whether the program ended. Not part of the tests; see the README for installing Wine.
#
# Usage: bash tools/wine-try.sh [switch] [seconds]     e.g. "/s" 5, or "/c" for the settings dialog
# Environment: KALYX_SCR (the program, default build/mingw/src/Kalyx32.scr),
#              KALYX_WINE_OUT (screenshots and logs, default build/wine-try),
#              KALYX_DPI (the display's DPI, Wine's LogPixels: 96, 120, 144, 192 ...; default 96),
#              KALYX_SCREEN (the virtual screen, default 1024x768),
#              KALYX_KEYS (xdotool key names pressed after those seconds, three seconds before
#                          the screenshot: "alt+v" opens the advanced settings, "alt+a" About).
# A 64-bit build of the program (cmake/mingw-x86_64.cmake) runs under the 64-bit Wine, for
# machines whose kernel runs no 32-bit programs; it gets a prefix of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

switch=${1:-/s}
seconds=${2:-5}
scr=${KALYX_SCR:-build/mingw/src/Kalyx32.scr}
out=${KALYX_WINE_OUT:-build/wine-try}
dpi=${KALYX_DPI:-96}
screen=${KALYX_SCREEN:-1024x768}
keys=${KALYX_KEYS:-}

missing=()
for tool in wine wineserver Xvfb xdotool import llvm-readobj; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]} > 0)); then
  echo "error: missing ${missing[*]}; see \"Trying it under Wine\" in README.md" >&2
  exit 2
fi
[[ $dpi =~ ^[1-9][0-9]*$ ]] || { echo "error: KALYX_DPI must be a number, not '$dpi'" >&2; exit 2; }
[[ $screen =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "error: KALYX_SCREEN must be WxH, not '$screen'" >&2; exit 2; }
[[ -f $scr ]] || { echo "error: $scr is not built: cmake --preset mingw && cmake --build --preset mingw" >&2; exit 2; }

# No Mono or Gecko prompts; a prefix of our own, so the user's ~/.wine is never touched.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=(wine) wineserver=wineserver
if llvm-readobj --file-headers "$scr" | grep -q IMAGE_FILE_MACHINE_AMD64; then
  export WINEPREFIX=$PWD/build/wine-prefix64 WINELOADER=/usr/lib/wine/wine64
  wine=("$WINELOADER") wineserver=/usr/lib/wine/wineserver64
  [[ -x $WINELOADER ]] || { echo "error: $scr is a 64-bit program and wine64 is not installed" >&2; exit 2; }
else
  export WINEPREFIX=$PWD/build/wine-prefix
  if ! wine --version >/dev/null 2>&1; then
    echo "error: the 32-bit Wine does not run here (a kernel without 32-bit programs?); try a 64-bit build:" >&2
    echo "  cmake -S . -B build/mingw64 -G Ninja --toolchain cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release -DKALYX_TESTS=OFF" >&2
    echo "  cmake --build build/mingw64 && KALYX_SCR=build/mingw64/src/Kalyx32.scr bash tools/wine-try.sh $*" >&2
    exit 2
  fi
fi
tag="$(tr -cd 'A-Za-z0-9' <<<"$switch")"
[[ -n $tag ]] || tag=none
tag+="-${dpi}dpi-$screen"
[[ -z $keys ]] || tag+="-$(tr -c 'A-Za-z0-9\n' '_' <<<"$keys")"

mkdir -p "$out"
exec 3> >(cat >"$out/display")
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
saver_pid="" wm_pid=""
cleanup() {
  [[ -n $saver_pid ]] && kill "$saver_pid" 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
# A busy machine can take Xvfb several seconds to name its display.
for _ in $(seq 300); do [[ -s $out/display ]] && break; sleep 0.1; done
[[ -s $out/display ]] || { echo "error: Xvfb did not start within 30 s; see $out/xvfb.log" >&2; exit 2; }
export DISPLAY=:$(head -n1 "$out/display")
if command -v openbox >/dev/null; then
  openbox >"$out/openbox.log" 2>&1 &
  wm_pid=$!
fi

echo "Preparing the Wine prefix $WINEPREFIX (slow the first time)"
"${wine[@]}" wineboot -i >"$out/wineboot.log" 2>&1 || true
"$wineserver" -w
# Debian's Wine does not find the fonts of its fonts-wine package by itself ("System", "MS Sans
# Serif" and the other faces programs ask for by name); in the prefix's font folder it does.
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [[ -d /usr/share/wine/fonts && -d $fonts && ! -e $fonts/sserife.fon ]]; then
  ln -sf /usr/share/wine/fonts/* "$fonts/"
fi
# The DPI Wine gives every program, as the display settings' scaling does on Windows.
for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  "${wine[@]}" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$out/wineboot.log" 2>&1
done
"$wineserver" -w

echo "Starting $scr $switch on display $DISPLAY ($screen, $dpi DPI)"
"${wine[@]}" "$scr" "$switch" >"$out/wine-$tag.log" 2>&1 &
saver_pid=$!
# The seconds count from the program's first window (the saver's and the dialog's titles start
# alike): on a busy machine Wine can take longer than that to start.
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^KALYX Display' 2>/dev/null | head -n1) || true
sleep "$seconds"
if [[ -n $keys && -n $window ]]; then
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  # shellcheck disable=SC2086 # one or more key names
  xdotool key --delay 200 $keys
  sleep 3
fi
if ! kill -0 "$saver_pid" 2>/dev/null; then
  wait "$saver_pid" && code=0 || code=$?
  saver_pid=""
  echo "The program ended by itself within $seconds s (exit code $code); log: $out/wine-$tag.log"
  exit 1
fi
import -window root "$out/screen-$tag.png"
echo "Screenshot: $out/screen-$tag.png"

# The first movement only records where the cursor is; the second, elsewhere, ends the saver.
xdotool mousemove 200 200
sleep 0.5
xdotool mousemove 400 300
for _ in $(seq 50); do
  kill -0 "$saver_pid" 2>/dev/null || break
  sleep 0.1
done
still_running=0
kill -0 "$saver_pid" 2>/dev/null && still_running=1
if [[ ${switch,,} =~ ^[^-/]*[-/]s ]]; then
  if ((still_running)); then
    echo "FAIL: the saver still runs 5 s after the mouse moved"
    exit 1
  fi
  wait "$saver_pid" && code=0 || code=$?
  saver_pid=""
  echo "The saver ended after the mouse moved, exit code $code"
else
  if ((!still_running)); then
    echo "FAIL: the settings dialog closed on a mouse movement"
    exit 1
  fi
  echo "The settings dialog stays open on a mouse movement (closed now)"
fi
