#!/usr/bin/env bash
# Builds the Debian package of a build tree with CPack and checks it: the files where Debian and the
# X screen-saver daemon look for them, the program running through the daemon's link, apt able to
# install it (simulated: the machine is left as it is), and lintian without errors. Prints the
# lintian tags that remain. Exit 77 (skipped) when a tool is missing.
# Usage: tools/check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: check-package.sh BUILD_DIR}" && pwd)
for tool in cpack dpkg-deb dpkg-shlibdeps lintian apt-get; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (tools/setup.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/out/kalyx_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no kalyx_*.deb: $(ls "$work/out")"
deb=${debs[0]}

dpkg-deb --contents "$deb" >"$work/contents"
for path in ./usr/bin/kalyx ./usr/share/xscreensaver/config/kalyx.xml ./usr/share/man/man6/kalyx.6.gz \
  ./usr/share/doc/kalyx/copyright ./usr/share/doc/kalyx/changelog.gz \
  ./usr/share/icons/hicolor/48x48/apps/kalyx.png "./usr/libexec/xscreensaver/kalyx -> ../../bin/kalyx"; do
  grep -qF " $path" "$work/contents" || fail "the package lacks $path"
done
dpkg-deb --extract "$deb" "$work/root"
"$work/root/usr/libexec/xscreensaver/kalyx" --version | grep -q '^kalyx ' ||
  fail "the program does not run through the daemon's link"

simulation=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1) ||
  fail "apt cannot install the package: $simulation"
grep -q '^Inst kalyx' <<<"$simulation" || fail "apt would not install kalyx: $simulation"

lintian --no-tag-display-limit --display-info "$deb" >"$work/lintian" 2>&1 || true
if grep -q '^E: ' "$work/lintian"; then
  fail "lintian reports errors: $(grep '^E: ' "$work/lintian")"
fi
echo "package $(basename "$deb") OK; lintian: $(grep -c '^E: ' "$work/lintian") errors, $(grep -c '^W: ' "$work/lintian") warnings, $(grep -c '^I: ' "$work/lintian") notes"
grep -E '^(W|I): ' "$work/lintian" | sed 's/^/  /' || true
