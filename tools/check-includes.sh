#!/usr/bin/env bash
# The tiers of the platform are kept apart by include roots: a file of the kernel is compiled with
# the kernel's roots only, so "user/timer.h" is not found there. An include that climbs out of its
# folder ("../user/timer.h") is found relative to the file itself and walks around that rule, so no
# file of the program may climb. Usage: check-includes.sh DIR... (default: platform src launcher).
set -euo pipefail
cd "$(dirname "$0")/.."
dirs=("$@")
((${#dirs[@]})) || dirs=(platform src launcher)
if climbing=$(grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*"([^"]*/)?\.\./' "${dirs[@]}"); then
  echo "These includes climb out of their folder and around the tiers' include roots; name the" >&2
  echo "header from an include root instead (\"user/timer.h\"), which the tiers allow or refuse:" >&2
  echo "$climbing" >&2
  exit 1
fi
