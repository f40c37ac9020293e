#!/usr/bin/env bash
# One benchmark run: builds the release preset, measures everything on Qt's
# offscreen platform (and the blinking under Xvfb too, when xvfb-run is there)
# and prints each figure beside the same figure for an empty maximized Qt
# window measured in this run. Results are kept in build/release/bench/results.
# Sizes can be changed: FAIRNESS_GAMES (100000), RUNS (20), BLINK_SECONDS (60),
# STORM_CLICKS (20000), NEWGAME_CYCLES (1000).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
games=${FAIRNESS_GAMES:-100000}
runs=${RUNS:-20}
blink=${BLINK_SECONDS:-60}
clicks=${STORM_CLICKS:-20000}
cycles=${NEWGAME_CYCLES:-1000}

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release

bin=$root/build/release
res=$bin/bench/results
rm -rf "$res"
mkdir -p "$res/xdg"
chmod 700 "$res/xdg"
export XDG_RUNTIME_DIR=$res/xdg
offscreen="offscreen:configfile=$root/tests/offscreen.json"
export QT_QPA_PLATFORM=$offscreen QT_ENABLE_HIGHDPI_SCALING=0

section() { printf '\n== %s\n' "$*"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# A field (key=value) of a line of results.
field() { sed -n "s/.*\b$2=\([^ ]*\).*/\1/p" "$1" | head -n 1; }
# A value of one benchmark in a Google Benchmark JSON file (one key a line),
# the time columns in microseconds.
bm() {
  awk -v name="$2" -v key="$3" '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"name":/ { current = value($0) }
    current == name && $0 ~ "\"" key "\":" { v = value($0) }
    current == name && /"time_unit":/ { unit = value($0) }
    END {
      if (v == "") exit
      v += 0
      if (key ~ /_time$/) v = (unit == "ns") ? v / 1000 : (unit == "ms") ? v * 1000 : v
      if (v >= 100 || v == int(v)) printf "%.0f\n", v; else printf "%.3g\n", v
    }' "$1"
}

section "Fairness of the draw: $games games (table of the 90 positions in $res/fairness.txt)"
"$bin/bench/fairness" "$games" >"$res/fairness.txt"
sed -n '/^Summary/,$p' "$res/fairness.txt"

section "Draw engine (Google Benchmark)"
"$bin/bench/bench_engine" --benchmark_out="$res/engine.json" --benchmark_out_format=json 2>/dev/null

section "Windows in one process, offscreen (Google Benchmark)"
"$bin/bench/bench_windows" --benchmark_out="$res/windows.json" --benchmark_out_format=json 2>/dev/null

section "Whole process: start to the first painted form, peak memory (medians of $runs runs)"
for p in empty_window startup_probe_board startup_probe_cards; do
  "$bin/bench/proc_runner" "$runs" "$bin/bench/$p" | tee "$res/$p.txt"
done

section "CPU time over $blink s of blinking (board probe and the empty window blinking, side by side)"
"$bin/bench/blink_probe" --seconds "$blink" >"$res/blink_offscreen.txt" &
"$bin/bench/empty_window" --blink-seconds "$blink" >"$res/emptyblink_offscreen.txt" &
xvfb=no
if command -v xvfb-run >/dev/null; then
  xvfb=yes
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x800x24" \
    "$bin/bench/blink_probe" --seconds "$blink" >"$res/blink_xvfb.txt" &
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x800x24" \
    "$bin/bench/empty_window" --blink-seconds "$blink" >"$res/emptyblink_xvfb.txt" &
fi
wait
for f in blink_offscreen emptyblink_offscreen blink_xvfb emptyblink_xvfb; do
  [[ -f $res/$f.txt ]] && printf '%-22s %s\n' "$f" "$(cat "$res/$f.txt")"
done

section "Click storms ($clicks clicks a program) and new games ($cycles a program)"
run_test() {  # name, then env assignments
  local name=$1 start status=0
  shift
  start=$(now_ms)
  env "$@" "$bin/tests/$name" >"$res/$name.txt" 2>&1 || status=$?
  echo "elapsed_ms=$(($(now_ms) - start)) status=$status" >>"$res/$name.txt"
  grep -E 'storm:|new games:' "$res/$name.txt" || true
  printf '%s: %s\n' "$name" "$([[ $status == 0 ]] && echo passed || echo FAILED)"
}
run_test test_storm_board STORM_CLICKS="$clicks"
run_test test_storm_cards STORM_CLICKS="$clicks"
run_test test_newgames_board NEWGAME_CYCLES="$cycles"
run_test test_newgames_cards NEWGAME_CYCLES="$cycles"

# ---- the table ----------------------------------------------------------------
e=$res/engine.json
w=$res/windows.json
us() { bm "$w" "$1" real_time; }
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b + 0 == 0) print "-"; else { r = a / b; printf (r >= 0.1 ? "%.2fx" : "%.2gx"), r } }'
}
row() { printf '%-44s %12s %12s %9s  %s\n' "$@"; }

empty_show=$(us BM_EmptyShowAfresh)
empty_click=$(us BM_EmptyClick)
empty_tick=$(us BM_EmptyTick)
window_px=$(bm "$w" BM_BoardBlinkTick window_px)

section "Summary (times in microseconds unless marked; ratio = figure / empty window)"
row "figure" "value" "empty window" "ratio" "target"
for b in BM_Load BM_DrawClick BM_WholeGame; do
  v=$(bm "$e" "$b" real_time)
  row "engine ${b#BM_}" "$v" "$empty_click" "$(ratio "$v" "$empty_click")" "(vs an empty-window click)"
done
v=$(us BM_BoardShowAfresh); row "board window shown afresh (unload + show)" "$v" "$empty_show" "$(ratio "$v" "$empty_show")" ""
v=$(us BM_BoardDrawClick); row "draw click with its repaint" "$v" "$empty_click" "$(ratio "$v" "$empty_click")" ""
v=$(us BM_BoardDrawHandler); row "draw click, handler alone" "$v" "$empty_click" "$(ratio "$v" "$empty_click")" "well under 1000"
v=$(us BM_BoardBlinkTick); row "blink tick with its repaint" "$v" "$empty_tick" "$(ratio "$v" "$empty_tick")" ""
v=$(us BM_BoardTickHandler); row "blink tick, handler alone" "$v" "$empty_tick" "$(ratio "$v" "$empty_tick")" "well under 1000"
for b in BM_BoardBlinkTick BM_BoardDrawClick BM_CardMarkClick; do
  px=$(bm "$w" "$b" painted_px)
  box="$(bm "$w" "$b" box_w)x$(bm "$w" "$b" box_h)+$(bm "$w" "$b" box_x)+$(bm "$w" "$b" box_y)"
  row "area repainted, ${b#BM_} (px)" "$px" "$window_px" "$(ratio "$px" "$window_px")" "box $box"
done
v=$(us BM_CardShowAfresh); row "card window shown afresh (unload + show)" "$v" "$empty_show" "$(ratio "$v" "$empty_show")" ""
v=$(us BM_CardMarkClick); row "mark click with its repaint" "$v" "$empty_click" "$(ratio "$v" "$empty_click")" ""
v=$(us BM_CardMarkHandler); row "mark click, handler alone" "$v" "$empty_click" "$(ratio "$v" "$empty_click")" "well under 1000"

es=$(field "$res/empty_window.txt" startup_ms)
em=$(field "$res/empty_window.txt" vmhwm_kb)
for p in board:Sorteggione cards:Schedone14; do
  f=$res/startup_probe_${p%%:*}.txt
  v=$(field "$f" startup_ms); row "${p#*:}: start to first paint (ms)" "$v" "$es" "$(ratio "$v" "$es")" "within 1.3x"
  v=$(field "$f" vmhwm_kb); row "${p#*:}: peak memory VmHWM (kB)" "$v" "$em" "$(ratio "$v" "$em")" "within 1.3x"
done
for plat in offscreen xvfb; do
  [[ -f $res/blink_$plat.txt ]] || continue
  v=$(field "$res/blink_$plat.txt" cpu_percent)
  b=$(field "$res/emptyblink_$plat.txt" cpu_percent)
  row "Sorteggione blinking, CPU % of a core, $plat" "$v" "$b" "$(ratio "$v" "$b")" "under 0.5"
done
for t in storm_board storm_cards; do
  f=$res/test_$t.txt
  n=$(grep -c 'storm: seed' "$f" || true)
  ms=$(field "$f" elapsed_ms)
  per=$(awk -v ms="$ms" -v n="$n" -v c="$clicks" 'BEGIN { if (n > 0) printf "%.1f", ms * 1000 / (n * c) }')
  row "$t: $n x $clicks clicks, per click" "$per" "$empty_click" "$(ratio "$per" "$empty_click")" \
    "$([[ $(field "$f" status) == 0 ]] && echo passed || echo FAILED)"
done
for t in board cards; do
  f=$res/test_newgames_$t.txt
  r10=$(sed -n 's/.*after game 10 \([0-9]*\) kB.*/\1/p' "$f")
  rn=$(sed -n 's/.*after game [0-9]* \([0-9]*\) kB (.*/\1/p' "$f" | tail -n 1)
  row "new games ($t): RSS after $cycles vs after 10 (kB)" "$rn" "$r10" "$(ratio "$rn" "$r10")" \
    "within 1.05x; $([[ $(field "$f" status) == 0 ]] && echo 'widgets and timers steady' || echo FAILED)"
done
echo
echo "xvfb: $xvfb; results in $res"
