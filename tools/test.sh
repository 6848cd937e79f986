#!/usr/bin/env bash
# Builds KALYX with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there;
# cross-compiles the Windows Kalyx32.scr (one test inspects it); builds the optimised program, its
# tools and the benchmarks (warnings that only optimisation shows are errors there too) and runs
# each benchmark once, so none can rot; checks the layout of every source file with clang-format;
# and gives each fuzz target a short, fixed run (tools/fuzz.sh RUNS runs them longer).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
cmake --preset asan >/dev/null
cmake --build --preset asan
cmake --preset mingw >/dev/null
cmake --build --preset mingw
cmake --preset default >/dev/null
cmake --build --preset default
build/default/bench/kalyx_bench --benchmark_min_time=0 >/dev/null
ctest --preset asan
bash tools/fuzz.sh 10000
