#!/usr/bin/env bash
# Builds the set twice (warnings as errors; AddressSanitizer + UBSan) and runs every test in both.
# Both presets always run; the summary names each one's outcome, and the exit
# status is non-zero if either failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
bash scripts/setup.sh || exit 2
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# use_tls=0: the leak checker of this toolchain misreads the thread-local blocks of
# loaded libraries and crashes; what only thread-local storage holds is suppressed.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:use_tls=0:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=$(nproc)
declare -A outcome
status=0
for preset in ci asan; do
  echo "== $preset"
  if ! cmake --preset "$preset" >/dev/null; then
    outcome[$preset]="configure failed"
  elif ! cmake --build --preset "$preset" -j "$jobs"; then
    outcome[$preset]="build failed"
  elif ! ctest --preset "$preset"; then
    outcome[$preset]="tests failed"
  else
    outcome[$preset]="passed"
  fi
  [[ ${outcome[$preset]} == passed ]] || status=1
done
echo "== summary"
for preset in ci asan; do
  echo "$preset: ${outcome[$preset]}"
done
exit "$status"
