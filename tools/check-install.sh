#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what lands there: the program, the link the
# X screen-saver daemon finds (also for absolute and unusual folders), the install manifest, the
# daemon's settings page, the manual page (lint-clean) and the icon theme's PNGs.
# Usage: tools/check-install.sh BUILD_DIR
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: check-install.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

# The link rule alone, for folders as packagers set them: relative, absolute inside or outside the
# prefix, deeper than usual, staged under DESTDIR. Each link must reach <bindir>/kalyx from where
# it lies, and no path may hold the prefix twice.
while read -r prefix bindir libexecdir expected_link expected_target; do
  stage=$work/stage
  rm -rf "$stage"
  mkdir -p "$stage"
  DESTDIR=$stage cmake -DCMAKE_INSTALL_PREFIX="$prefix" -DKALYX_BINDIR="$bindir" -DKALYX_LIBEXECDIR="$libexecdir" \
    -P "$source_dir/packaging/libexec_link.cmake" >/dev/null
  link=$stage$expected_link
  [[ -L $link ]] || fail "$prefix $bindir $libexecdir: no link at $expected_link ($(cd "$stage" && find . -type l))"
  [[ $(readlink "$link") == "$expected_target" ]] ||
    fail "$prefix $bindir $libexecdir: the link points to $(readlink "$link"), not $expected_target"
done <<'CASES'
/usr        bin        libexec                    /usr/libexec/xscreensaver/kalyx                    ../../bin/kalyx
/usr/local  bin        /usr/libexec               /usr/libexec/xscreensaver/kalyx                    ../../local/bin/kalyx
/usr        /usr/bin   /usr/libexec               /usr/libexec/xscreensaver/kalyx                    ../../bin/kalyx
/opt/kalyx  bin        lib/x86_64-linux-gnu       /opt/kalyx/lib/x86_64-linux-gnu/xscreensaver/kalyx ../../../bin/kalyx
/usr        games      libexec                    /usr/libexec/xscreensaver/kalyx                    ../../games/kalyx
/usr/       bin/       libexec/                   /usr/libexec/xscreensaver/kalyx                    ../../bin/kalyx
CASES

# The real install, staged under DESTDIR into a prefix the build did not know.
prefix=/opt/kalyx-test
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
tree=$root$prefix

[[ -x $tree/bin/kalyx ]] || fail "bin/kalyx is missing or not executable"
link=$tree/libexec/xscreensaver/kalyx
[[ -L $link ]] || fail "libexec/xscreensaver/kalyx is not a link"
[[ $(readlink "$link") == ../../bin/kalyx ]] || fail "the link points to $(readlink "$link")"
[[ $(cd "$(dirname "$link")" && realpath kalyx) == "$(realpath "$tree/bin/kalyx")" ]] ||
  fail "the link does not reach bin/kalyx"
"$link" --version | grep -q '^kalyx ' || fail "the program does not run through the link"

# Every file and the link are in the manifest, and nothing else is.
manifest=$build/install_manifest.txt
installed=$(cd "$root" && find . -type f -o -type l | sed 's/^\.//' | sort)
listed=$(sed "s|^$root||" "$manifest" | sort)
[[ $installed == "$listed" ]] || fail "the manifest differs from the tree: $(diff <(echo "$installed") <(echo "$listed"))"

xml=$tree/share/xscreensaver/config/kalyx.xml
[[ -f $xml ]] || fail "share/xscreensaver/config/kalyx.xml is missing"
python3 "$source_dir/tools/check-settings-page.py" "$xml" "$tree/bin/kalyx" || fail "the settings page fails (above)"

man=$tree/share/man/man6/kalyx.6.gz
[[ -f $man ]] || fail "share/man/man6/kalyx.6.gz is missing"
zcat "$man" >"$work/kalyx.6"
warnings=$(groff -ww -man -z "$work/kalyx.6" 2>&1)
[[ -z $warnings ]] || fail "groff warns: $warnings"
if command -v mandoc >/dev/null; then
  warnings=$(mandoc -Tlint "$work/kalyx.6" 2>&1) || true
  [[ -z $warnings ]] || fail "mandoc warns: $warnings"
fi
text=$(MANWIDTH=80 man -l "$man" 2>/dev/null)
for heading in NAME SYNOPSIS MODES OPTIONS FILES "EXIT STATUS" "SEE ALSO"; do
  grep -q "^$heading" <<<"$text" || fail "the manual page has no $heading"
done

# The icon as PNGs of the icon theme's sizes, each as large as its folder says.
for size in 16 22 24 32 48 64 128 256; do
  png=$tree/share/icons/hicolor/${size}x${size}/apps/kalyx.png
  [[ -f $png ]] || fail "the ${size}x${size} icon is missing"
  dims=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
  [[ $dims == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $dims"
done
[[ -z $(find "$tree" -name '*.ico') ]] || fail "a Windows icon was installed"
echo "install tree OK"
