#!/usr/bin/env bash
# Draws the README's pictures of the settings dialog as it shows on a desktop: kalyx on a virtual X
# server with openbox, the screen read back from the X server (xwd) and cut round the dialog's frame.
# Not part of the tests; needs Xvfb, openbox, xdotool, xwininfo, xprop, xwd and ImageMagick.
#
# Usage: bash tools/desktop-picture.sh [kalyx] [output folder]   (defaults: build/asan/src/kalyx, docs)
set -euo pipefail
cd "$(dirname "$0")/.."

kalyx=${1:-build/asan/src/kalyx}
out=${2:-docs}
missing=()
for tool in Xvfb openbox xdotool xwininfo xprop xsetroot xwd convert; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
((${#missing[@]} == 0)) || { echo "error: missing ${missing[*]} (apt-get install xvfb openbox xdotool x11-utils x11-xserver-utils x11-apps imagemagick)" >&2; exit 2; }
[[ -x $kalyx ]] || { echo "error: $kalyx is not built" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec 3> >(cat >"$work/display")
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
# A desktop of its own colour, so the pictures show the frame against something.
xsetroot -solid '#3a6ea5'

# A home of its own: the default settings, and no lock held by a saver that runs beside.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ASAN_OPTIONS=detect_leaks=0 "$kalyx" >"$work/kalyx.log" 2>&1 &
pids+=($!)
settings=$(timeout 20 xdotool search --sync --onlyvisible --name '^KALYX Display - Settings$' | head -n1)
sleep 1

# Cuts the screen round the frames of windows (and a margin) into a PNG.
shoot() {  # shoot <file> <window id>...
  local file=$1 info l t w h left right top bottom x0=100000 y0=100000 x1=0 y1=0 margin=12
  shift
  for id in "$@"; do
    info=$(xwininfo -id "$id")
    l=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    t=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')
    ((l - left < x0)) && x0=$((l - left))
    ((t - top < y0)) && y0=$((t - top))
    ((l + w + right > x1)) && x1=$((l + w + right))
    ((t + h + bottom > y1)) && y1=$((t + h + bottom))
  done
  xwd -root -silent | convert xwd:- -crop "$((x1 - x0 + 2 * margin))x$((y1 - y0 + 2 * margin))+$((x0 - margin))+$((y0 - margin))" +repage "$file"
  echo "wrote $file"
}

shoot "$out/settings-dialog.png" "$settings"
# The advanced dialog over it, opened with its mnemonic.
xdotool key alt+v
advanced=$(timeout 20 xdotool search --sync --onlyvisible --name '^Advanced Configuration$' | head -n1)
sleep 1
shoot "$out/settings-advanced.png" "$settings" "$advanced"
xdotool key Escape
sleep 0.5
xdotool key Escape
