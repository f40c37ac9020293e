#!/usr/bin/env bash
# Builds the set and starts one program: Sorteggione (default) or Schedone1..Schedone19.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() {
    echo "usage: $0 [Sorteggione|Schedone1..Schedone19]"
    echo "Builds the set and starts one program: the board, Sorteggione (the default), or a card program."
}
program=${1:-Sorteggione}
case "$program" in
  -h|--help) usage; exit 0 ;;
  Sorteggione) dir=board ;;
  Schedone[1-9]|Schedone1[0-9]) dir=cards ;;
  *) usage >&2; exit 2 ;;
esac
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target "$program"
exec "build/release/$dir/$program"
