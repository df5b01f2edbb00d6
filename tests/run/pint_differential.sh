#!/usr/bin/env bash
# Random programs from gen_pascal.py, each compiled by pcom, carried through the kelpmoor chain
# and run by pint and kelpmoor-run on the input made beside it: the runner must print what pint
# prints (without pint's own first line) and end normally where pint does.
#   pint_differential.sh KELPMOOR KELPMOOR_RUN [COUNT [FIRST_SEED]]
# COUNT programs (default 60) from the seeds FIRST_SEED (default 1) on. pcom and pint are
# $KELPMOOR_PCOM and $KELPMOOR_PINT, else pcom and pint on the PATH; skipped (exit code 77)
# where either is missing. A seed on which pint does not end normally (its exit code is not 0, or it stopped
# the program with its own run-time error) is skipped and counted. On a difference the seed, the
# difference and the folder that keeps its files are printed, and the exit code is 1.
set -u
[ $# -ge 2 ] && [ $# -le 4 ] || {
  echo "usage: pint_differential.sh KELPMOOR KELPMOOR_RUN [COUNT [FIRST_SEED]]" >&2
  exit 2
}
for given in "$1" "$2"; do
  [ -x "$given" ] || { echo "pint_differential.sh: '$given' is not an executable" >&2; exit 2; }
done
tool=$(realpath "$1")
runner=$(realpath "$2")
count=${3:-60}
first=${4:-1}
[[ $count =~ ^[0-9]+$ && $first =~ ^[0-9]+$ ]] || {
  echo "pint_differential.sh: COUNT and FIRST_SEED are numbers, not '$count' and '$first'" >&2
  exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
generator=$here/gen_pascal.py
limit=20 # seconds for one run; the programs take a fraction of one

skip() {
  echo "skipped: $*"
  exit 77
}
command -v python3 >/dev/null || skip "no python3 to run the generator with"
# the interpreter itself, not a wrapper that finds it on every start
python=$(python3 -c 'import sys; print(sys.executable)') || skip "python3 does not start"

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

. "$repo/tests/support/outside_tool.sh"
outside_tool pcom KELPMOOR_PCOM pcom
outside_tool pint KELPMOOR_PINT pint

kept=
# Keeps the files of the seed in folder $1 for inspection and says where.
keep() {
  if [ -z "$kept" ]; then
    kept=$(mktemp -d "${TMPDIR:-/tmp}/kelpmoor-pint-differential.XXXXXX") || exit 2
  fi
  cp -r "$1" "$kept/"
  echo "  files kept in $kept/$(basename "$1")"
}

# pint stops a program itself with a message of 25 characters on a line of its own and a
# dump of its store that starts with " pc =".
pint_stopped_it() {
  grep -q '^ pc = *[0-9]* op = *[0-9]*  sp = ' "$1"
}

compared=0
skipped=0
failures=0
for ((seed = first; seed < first + count; seed++)); do
  dir=$work/seed-$seed
  mkdir "$dir"
  if ! "$python" "$generator" "$seed" >"$dir/prog.pas" 2>"$dir/gen.err" ||
    ! "$python" "$generator" "$seed" --input >"$dir/prog.in" 2>>"$dir/gen.err"; then
    echo "FAIL seed $seed: the generator failed:"
    tail -n 5 "$dir/gen.err"
    failures=$((failures + 1))
    continue
  fi
  (cd "$dir" && "$pcom" prog.p4 <prog.pas >prog.lis 2>pcom.err)
  if grep -q '^ *[0-9]*   \*\*\*\*' "$dir/prog.lis" || [ ! -s "$dir/prog.p4" ]; then
    echo "FAIL seed $seed: pcom found errors in the generated program:"
    grep -B 1 '\*\*\*\*' "$dir/prog.lis" | head -n 10
    keep "$dir"
    failures=$((failures + 1))
    continue
  fi
  chain_ok=yes
  for extension in lis p4 p4a p4b lst; do
    if ! (cd "$dir" && "$tool" "prog.$extension" >"stage-$extension.out" 2>&1); then
      echo "FAIL seed $seed: the kelpmoor stage on prog.$extension failed:"
      head -n 10 "$dir/stage-$extension.out"
      keep "$dir"
      failures=$((failures + 1))
      chain_ok=
      break
    fi
  done
  [ -n "$chain_ok" ] || continue

  (cd "$dir" && timeout "$limit" "$pint" prog.p4 prog.prr <prog.in >pint.out 2>pint.err)
  pint_status=$?
  if [ "$pint_status" -ne 0 ] || pint_stopped_it "$dir/pint.out"; then
    echo "seed $seed skipped: pint did not end normally (exit code $pint_status)"
    skipped=$((skipped + 1))
    rm -rf "$dir"
    continue
  fi
  (cd "$dir" && timeout "$limit" "$runner" prog.bin <prog.in >run.out 2>run.err)
  run_status=$?
  tail -n +2 "$dir/pint.out" >"$dir/pint.expected"
  compared=$((compared + 1))
  if [ "$run_status" -ne 0 ] || ! cmp -s "$dir/pint.expected" "$dir/run.out"; then
    echo "FAIL seed $seed: kelpmoor-run differs from pint (exit code $run_status, pint 0)"
    head -c 2000 "$dir/run.err"
    diff "$dir/pint.expected" "$dir/run.out" | head -n 30
    keep "$dir"
    failures=$((failures + 1))
    continue
  fi
  rm -rf "$dir"
done

echo "$compared programs compared, $skipped skipped where pint did not end normally," \
  "$failures failure(s)"
[ "$failures" -eq 0 ]
