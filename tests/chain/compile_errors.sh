#!/usr/bin/env bash
# Compile errors explained: for every listing of an erroneous program (the fixtures err1, err3,
# errmany and the programs of compile_errors/), the chain shows one "error N: meaning" line for
# each number pcom marked, each with a meaning from tools/pcom-errors.txt; and that table holds
# each number once, in order.
#   compile_errors.sh KELPMOOR
set -u
tool=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
table=$repo/tools/pcom-errors.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

case_name="the table"
bad=$(awk -F '\t' '!/^#/ && !(NF == 2 && $1 ~ /^[0-9]+$/ && $2 != "")' "$table" | wc -l)
[ "$bad" -eq 0 ] || fail "$bad lines are neither a comment nor NUMBER<tab>meaning"
numbers=$(grep -v '^#' "$table" | cut -f1)
[ "$numbers" = "$(sort -n -u <<<"$numbers")" ] || fail "the numbers are not each once, in order"

for listing in "$repo"/tests/fixtures/pcom/err*/err*.lis "$here"/compile_errors/*.lis; do
  case $listing in *.dos.lis) continue ;; esac
  name=$(basename "$listing" .lis)
  case_name=$name
  mkdir "$work/$name"
  cp "${listing%.lis}.lis" "${listing%.lis}.p4" "$work/$name/"
  (cd "$work/$name" && KELPMOOR=$tool sh "$repo/tools/kelpmoor-chain" "$name" \
    >out 2>err)
  status=$?
  [ "$status" -eq 1 ] || fail "exit code $status, expected 1"
  # The numbers pcom marked: everything after column 15 of its error lines.
  marked=$(awk 'substr($0, 10, 4) == "****" { print substr($0, 16) }' "$listing" |
    grep -o '[0-9]\+' | wc -l)
  explained=$(grep -c "^$name\.pas:[0-9:]*: error [0-9]*: " "$work/$name/err")
  [ "$marked" -eq "$explained" ] || fail "$marked numbers marked, $explained explained"
  [ "$marked" -gt 0 ] || fail "no error found in the listing"
  unknown=$(grep -c "has no meaning for" "$work/$name/err")
  [ "$unknown" -eq 0 ] || fail "$unknown numbers without a meaning: $(grep "has no meaning" "$work/$name/err")"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
exit 0
