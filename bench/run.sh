#!/usr/bin/env bash
# One benchmark run: builds the release preset, measures everything on Qt's
# offscreen platform (and the blinking under Xvfb too, when xvfb-run is there)
# and prints each figure beside the same figure for a bare maximized Qt window
# measured in this run (the floor), with its target and whether it is met.
# Results are kept in build/release/bench/results.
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
picture=$bin/board/pictures/copertina.jpg  # 1280 x 800, the board's title picture
floor() {  # name, then the bare window's options
  local name=$1
  shift
  printf '%-22s ' "$name"
  "$bin/bench/proc_runner" "$runs" "$bin/bench/empty_window" "$@" | tee "$res/$name.txt"
}
floor floor_empty
floor floor_picture --picture "$picture"
floor floor_picture_texts --picture "$picture" --texts 200
for p in startup_probe_board startup_probe_cards; do
  printf '%-22s ' "$p"
  "$bin/bench/proc_runner" "$runs" "$bin/bench/$p" | tee "$res/$p.txt"
done

# the bare window blinks one label as large as what a board tick repaints
tick_px=$(bm "$res/windows.json" BM_BoardBlinkTick painted_px)
section "CPU time over $blink s of blinking (the board probe, and a bare window blinking one label of the same pixels)"
"$bin/bench/blink_probe" --seconds "$blink" >"$res/blink_offscreen.txt" &
"$bin/bench/empty_window" --blink-seconds "$blink" --label-px "$tick_px" >"$res/emptyblink_offscreen.txt" &
xvfb=no
if command -v xvfb-run >/dev/null; then
  xvfb=yes
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x800x24" \
    "$bin/bench/blink_probe" --seconds "$blink" >"$res/blink_xvfb.txt" &
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x800x24" \
    "$bin/bench/empty_window" --blink-seconds "$blink" --label-px "$tick_px" >"$res/emptyblink_xvfb.txt" &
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
px() { bm "$w" "$1" painted_px; }
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b + 0 == 0) print "-"; else { r = a / b; printf (r >= 0.1 ? "%.2fx" : "%.2gx"), r } }'
}
row() { printf '%-50s %10s %10s %7s  %-17s %s\n' "$@"; }
# A figure beside its reference and its target: KIND "<" holds the value under
# LIMIT, "x" holds the ratio value / reference at LIMIT or under.
check() {  # name value reference kind limit source
  local name=$1 v=$2 ref=$3 kind=$4 limit=$5 src=$6 target verdict
  if [[ $kind == x ]]; then target="<= ${limit}x"; else target="< $limit"; fi
  verdict=$(awk -v v="$v" -v ref="$ref" -v kind="$kind" -v limit="$limit" 'BEGIN {
    if (v == "" || (kind == "x" && (ref == "" || ref + 0 == 0))) { print "no figure"; exit }
    ok = kind == "x" ? v / ref <= limit + 0 : v + 0 < limit + 0
    print ok ? "met" : "MISSED" }')
  row "$name" "${v:--}" "${ref:--}" "$(ratio "$v" "$ref")" "$target [$src]" "$verdict"
}
passed() {  # name, the results of a test run
  local ok=no
  [[ $(field "$2" status) == 0 ]] && ok=yes
  row "$1" "$([[ $ok == yes ]] && echo passed || echo FAILED)" - - "passes" "$([[ $ok == yes ]] && echo met || echo MISSED)"
}

es=$(field "$res/floor_empty.txt" startup_ms)
em=$(field "$res/floor_empty.txt" vmhwm_kb)
section "The floor: a bare maximized Qt window (bench/floorwindow.h), offscreen"
printf '%-44s %14s %7s %10s %18s\n' "" "first frame" "ratio" "peak kB" "shown in-process"
for f in "empty:floor_empty:BM_FloorShowAfresh/empty" \
         "with one 1280 x 800 picture (a JPEG):floor_picture:BM_FloorShowAfresh/picture" \
         "with the picture and 200 texts:floor_picture_texts:BM_FloorShowAfresh/picture_200_texts"; do
  IFS=: read -r name file bench <<<"$f"
  v=$(field "$res/$file.txt" startup_ms)
  printf '%-44s %11s ms %7s %10s %15s us\n' "$name" "$v" "$(ratio "$v" "$es")" \
    "$(field "$res/$file.txt" vmhwm_kb)" "$(us "$bench")"
done

section "Summary (times in microseconds unless marked; ratio = value / reference)"
row "figure" "value" "reference" "ratio" "target" "verdict"
echo "-- start-up, whole process, medians of $runs runs (reference: the empty bare window)"
for p in board:Sorteggione cards:Schedone14; do
  f=$res/startup_probe_${p%%:*}.txt
  check "${p#*:}: start to first frame (ms)" "$(field "$f" startup_ms)" "$es" x 2 floor
  check "${p#*:}: peak memory VmHWM (kB)" "$(field "$f" vmhwm_kb)" "$em" x 1.3 first
done
echo "-- windows shown afresh in one process (reference: the bare window with the picture and 200 texts)"
full_show=$(us BM_FloorShowAfresh/picture_200_texts)
check "board window (unload + show + first paint)" "$(us BM_BoardShowAfresh)" "$full_show" "<" 16000 frame
check "card window (unload + show + first paint)" "$(us BM_CardShowAfresh)" "$full_show" "<" 16000 frame
echo "-- a real click or a tick with its repaint (reference: one bare label, the same pixels)"
check "draw click, $(px BM_BoardDrawClick) px (label $(px BM_FloorClick/like_draw))" "$(us BM_BoardDrawClick)" \
  "$(us BM_FloorClick/like_draw)" "<" 16000 frame
check "mark click, $(px BM_CardMarkClick) px (label $(px BM_FloorClick/like_mark))" "$(us BM_CardMarkClick)" \
  "$(us BM_FloorClick/like_mark)" "<" 16000 frame
check "blink tick, $(px BM_BoardBlinkTick) px (label $(px BM_FloorTick/like_blink))" "$(us BM_BoardBlinkTick)" \
  "$(us BM_FloorTick/like_blink)" "<" 16000 frame
echo "-- handlers and the draw engine alone, nothing painted (reference: as above)"
check "draw click handler" "$(us BM_BoardDrawHandler)" "$(us BM_FloorClick/like_draw)" "<" 1000 first
check "mark click handler" "$(us BM_CardMarkHandler)" "$(us BM_FloorClick/like_mark)" "<" 1000 first
check "blink tick handler" "$(us BM_BoardTickHandler)" "$(us BM_FloorTick/like_blink)" "<" 1000 first
check "draw engine Load" "$(bm "$e" BM_Load real_time)" "$(us BM_FloorClick/like_draw)" "<" 1000 first
check "draw engine draw click" "$(bm "$e" BM_DrawClick real_time)" "$(us BM_FloorClick/like_draw)" "<" 1000 first
echo "-- blinking for $blink s, whole process (reference: the bare label blinking, the same pixels)"
for plat in offscreen xvfb; do
  [[ -f $res/blink_$plat.txt ]] || continue
  check "Sorteggione, CPU % of a core, $plat" "$(field "$res/blink_$plat.txt" cpu_percent)" \
    "$(field "$res/emptyblink_$plat.txt" cpu_percent)" "<" 0.5 first
done
echo "-- many new games and click storms (tests)"
for t in board cards; do
  f=$res/test_newgames_$t.txt
  r10=$(sed -n 's/.*after game 10 \([0-9]*\) kB.*/\1/p' "$f")
  rn=$(sed -n 's/.*after game [0-9]* \([0-9]*\) kB (.*/\1/p' "$f" | tail -n 1)
  check "new games ($t): RSS after $cycles vs after 10 (kB)" "$rn" "$r10" x 1.05 first
  passed "new games ($t): widgets and timers steady" "$f"
done
for t in board cards; do
  f=$res/test_storm_$t.txt
  passed "click storm ($t): $(grep -c 'storm: seed' "$f" || true) x $clicks clicks, each checked" "$f"
done

cat <<EOF

Where the targets come from (no speed or memory figure was ever set for the programs):
  [frame]  one frame at 60 Hz, about 16 ms: an answer to a click or a tick that takes longer shows late.
  [floor]  twice the empty bare window's first frame. The floor above shows what Qt alone takes
           to show one full-screen picture, and 200 texts over it as well.
  [first]  kept from the first version of this report (bench/run.sh).
Reference: the same figure on the bare window, measured in this run. The machine may be shared with
other work; load shifts every figure (the whole-process ones are medians of $runs runs).
xvfb: $xvfb; results in $res
EOF
