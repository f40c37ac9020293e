#!/usr/bin/env bash
# scripts/run.sh: --help and -h print the usage and end with 0; a name that is
# no program gets the usage on stderr and 2. Run on a copy whose set-up only
# leaves a mark, so that nothing is ever installed or built.
set -euo pipefail
run_sh=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/run_help.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/scripts"
cp "$run_sh" "$tmp/scripts/run.sh"
printf '#!/usr/bin/env bash\ntouch "%s/built"\nexit 97\n' "$tmp" >"$tmp/scripts/setup.sh"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# argument, status, stream the usage goes to
cases=(
    "--help 0 out"
    "-h 0 out"
    "Bogus 2 err"
    "Schedone0 2 err"
    "Schedone20 2 err"
    "sorteggione 2 err"
    "--version 2 err"
)
for c in "${cases[@]}"; do
    read -r arg want stream <<<"$c"
    rc=0
    bash "$tmp/scripts/run.sh" "$arg" >"$tmp/out" 2>"$tmp/err" || rc=$?
    [[ $rc == "$want" ]] || fail "run.sh $arg: status $rc, want $want"
    other=out; [[ $stream == out ]] && other=err
    grep -q '^usage: .*run\.sh \[Sorteggione|Schedone1\.\.Schedone19\]$' "$tmp/$stream" ||
        fail "run.sh $arg: no usage on std$stream: $(cat "$tmp/$stream")"
    [[ ! -s $tmp/$other ]] || fail "run.sh $arg: unexpected std$other: $(cat "$tmp/$other")"
    [[ ! -e $tmp/built ]] || { fail "run.sh $arg went on to set up and build"; rm -f "$tmp/built"; }
done
((failures == 0)) || exit 1
echo "run.sh usage: ${#cases[@]} cases pass"
