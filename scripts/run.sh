#!/usr/bin/env bash
# Builds the set and starts one program: Sorteggione (default) or Schedone1..Schedone19.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-Sorteggione}
case "$program" in
  Sorteggione) dir=board ;;
  Schedone[1-9]|Schedone1[0-9]) dir=cards ;;
  *) echo "usage: $0 [Sorteggione|Schedone1..Schedone19]" >&2; exit 2 ;;
esac
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target "$program"
exec "build/release/$dir/$program"
