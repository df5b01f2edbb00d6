#!/usr/bin/env bash
# The chain from Pascal source, with Pascal-P4's real pcom: an example compiles to its approved
# outputs, a program with compile errors stops at the listing check, and one with real numbers
# compiles to the p-code of its golden case and is explained at the assembly. pcom also writes
# the committed listings and p-code of the source map's and the compile errors' programs.
#   pascal_source.sh KELPMOOR
# pcom is $KELPMOOR_PCOM, else pcom on the PATH; skipped (exit code 77) where there is none.
set -u
tool=$(realpath "$1")
repo=$(cd "$(dirname "$0")/../.." && pwd)
. "$repo/tests/support/outside_tool.sh"
chain=$repo/tools/kelpmoor-chain
epoch=1735664709 # the golden cases' time

outside_tool pcom KELPMOOR_PCOM pcom

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A folder that holds pcom alone, for the case that finds it on the PATH.
mkdir "$work/p4"
ln -s "$pcom" "$work/p4/pcom"

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

# Runs the chain in the work folder: first the environment's NAME=VALUE words, then the
# chain's arguments. Sets out, err and status.
run_chain() {
  local environment=("KELPMOOR=$tool" "SOURCE_DATE_EPOCH=$epoch" LC_ALL=C)
  while [[ $# -gt 0 && $1 == [A-Z]*=* ]]; do
    environment+=("$1")
    shift
  done
  (cd "$work" && env -u KELPMOOR_PCOM "${environment[@]}" sh "$chain" "$@" \
    >"$work/out" 2>"$work/err")
  status=$?
  out=$(tr -d '\r' <"$work/out")
  err=$(cat "$work/err")
}

case_name="an example from its source alone, beside the p-code of another program"
mkdir "$work/hello"
cp "$repo/examples/hello/hello.pas" "$work/hello/"
cp "$repo/examples/sieve/sieve.p4" "$work/hello/hello.p4"
run_chain "KELPMOOR_PCOM=$pcom" -s -t hello/hello
[ "$status" -eq 0 ] || fail "exit code $status: $err"
[ -z "$err" ] || fail "stderr: $err"
[ "$(head -n 2 <<<"$out")" = "compile   pcom hello.p4 < hello.pas > hello.lis
check     kelpmoor hello.lis /SOURCE" ] || fail "stdout: $out"
for file in hello.p4 hello.lis; do
  cmp -s "$work/hello/$file" "$repo/examples/hello/$file" || fail "$file is not pcom's"
done
for file in "$repo/tests/cases/examples/hello/out"/*; do
  cmp -s "$work/hello/$(basename "$file")" "$file" ||
    fail "$(basename "$file") differs from the approved one"
done

case_name="compile errors stop the chain at the listing check"
mkdir "$work/erreof"
cp "$repo/tests/chain/pascal/erreof.pas" "$work/erreof/"
run_chain -p "$pcom" erreof/erreof
[ "$status" -eq 1 ] || fail "exit code $status, expected 1"
grep -q "^   \*\*\* eof encountered" <<<"$out" || fail "the compile errors were not shown: $out"
[ "$err" = "erreof.pas:9: error 6: this symbol cannot stand here
erreof.pas:9: error 13: \"end\" is missing here
erreof.pas:9: error 6: this symbol cannot stand here
erreof.pas:9: error 21: the program must end with \".\"
kelpmoor-chain: the listing check stage failed on erreof.lis (exit code 1)" ] ||
  fail "stderr: $err"
[ -s "$work/erreof/erreof.p4" ] || fail "pcom wrote no p-code"
[ ! -e "$work/erreof/erreof.p4a" ] || fail "the chain went on after the listing check"

case_name="real numbers, with pcom on the PATH"
mkdir "$work/reals"
cp "$repo/tests/chain/pascal/reals.pas" "$work/reals/"
run_chain "PATH=$work/p4:$PATH" reals/reals.pas
[ "$status" -eq 1 ] || fail "exit code $status, expected 1"
cmp -s "$work/reals/reals.p4" "$repo/tests/cases/chain/real-numbers/in/reals.p4" ||
  fail "reals.p4 is not the p-code of the golden case chain/real-numbers"
[ "$err" = "$(sed -n '/^kelpmoor-chain: /,$p' "$repo/tests/cases/chain/real-numbers/console")" ] ||
  fail "stderr: $err"

case_name="the committed pcom output of the source map's and the compile errors' programs"
for source in "$repo"/tests/source_map/programs/*/*.pas "$repo"/tests/chain/compile_errors/*.pas; do
  name=$(basename "$source" .pas)
  mkdir -p "$work/again/$name"
  (cd "$work/again/$name" && "$pcom" "$name.p4" <"$source" >"$name.lis")
  # The p-code pcom writes after some compile errors holds what its memory held (it differs
  # from run to run), so only that of an error-free program is compared.
  extensions="lis p4"
  grep -q '\*\*\*\*' "${source%.pas}.lis" && extensions=lis
  for ext in $extensions; do
    cmp -s "$work/again/$name/$name.$ext" "${source%.pas}.$ext" ||
      fail "pcom does not write $name.$ext as committed"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the chain from Pascal source behaved"
