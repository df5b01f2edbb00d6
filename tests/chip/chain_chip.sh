#!/usr/bin/env bash
# The chain for the chip as a user runs it: kelpmoor-chain --chip makes NAME.binary, which
# prints on the simulated serial pins (spinsim -b) what kelpmoor-run prints, a run-time error
# included; kelpmoor-chain --chip --simulate runs a program on its input and gives exactly the
# runner's standard output, standard error and exit code.
#   chain_chip.sh KELPMOOR KELPMOOR_RUN KELPMOOR_SIM
# openspin is $KELPMOOR_OPENSPIN or on the PATH, spinsim $KELPMOOR_SPINSIM or on the PATH;
# skipped (exit code 77) where either is missing.
set -u
[ $# -eq 3 ] || { echo "usage: chain_chip.sh KELPMOOR KELPMOOR_RUN KELPMOOR_SIM" >&2; exit 2; }
tool=$(realpath "$1")
runner=$(realpath "$2")
simulate=$(realpath "$3")
repo=$(cd "$(dirname "$0")/../.." && pwd)
. "$repo/tests/support/outside_tool.sh"
outside_tool openspin KELPMOOR_OPENSPIN openspin
outside_tool spinsim KELPMOOR_SPINSIM spinsim
export KELPMOOR_OPENSPIN=$openspin KELPMOOR_SPINSIM=$spinsim KELPMOOR_SIM=$simulate
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

# Copies a program's p-code (and listing and input) from FOLDER into the work folder.
program() {
  mkdir -p "$work/$2"
  cp "$1/$2.p4" "$1/$2.lis" "$work/$2/"
  [ -f "$1/$2.in" ] && cp "$1/$2.in" "$work/$2/"
  return 0
}

for name in hello rterr; do
  case_name="$name on the serial pins"
  case $name in
    hello) program "$repo/tests/fixtures/pcom/hello" hello ;;
    rterr) program "$repo/tests/programs/rterr" rterr ;;
  esac
  (cd "$work/$name" && sh "$repo/tools/kelpmoor-chain" -k "$tool" --chip "$name" >chain.out 2>chain.err)
  status=$?
  [ "$status" -eq 0 ] || { fail "kelpmoor-chain --chip ended with $status: $(cat "$work/$name/chain.err")"; continue; }
  [ -s "$work/$name/$name.binary" ] || { fail "no $name.binary"; continue; }
  grep -q "^  $name.binary  the interpreter with the image" "$work/$name/chain.out" ||
    fail "the chain does not report $name.binary: $(cat "$work/$name/chain.out")"
  # The runner alone, without the listings that would name the source line.
  mkdir "$work/$name/image"
  cp "$work/$name/$name.bin" "$work/$name/image/"
  "$runner" "$work/$name/image/$name.bin" </dev/null >"$work/$name/run.out" 2>"$work/$name/run.err"
  run_status=$?
  # The serial line sends no end of its own: the simulator ends when the chip stops its cogs.
  "$simulate" --serial "$work/$name/$name.binary" </dev/null >"$work/$name/chip.out" 2>"$work/$name/chip.err"
  chip_status=$?
  [ "$chip_status" -eq "$run_status" ] || fail "exit code $chip_status, the runner's $run_status"
  cmp -s "$work/$name/chip.out" "$work/$name/run.out" || fail "output: $(diff "$work/$name/run.out" "$work/$name/chip.out" | head -5)"
  cmp -s "$work/$name/chip.err" "$work/$name/run.err" || fail "error: $(cat "$work/$name/chip.err")"
done

case_name="a program and its input through --simulate"
program "$repo/tests/programs/readnum" readnum
(cd "$work/readnum" && sh "$repo/tools/kelpmoor-chain" -k "$tool" --chip --simulate readnum \
  <readnum.in >chip.out 2>chip.err)
status=$?
"$runner" "$work/readnum/readnum.bin" <"$work/readnum/readnum.in" >"$work/readnum/run.out" 2>/dev/null
[ "$status" -eq 0 ] || fail "exit code $status: $(tail -n 3 "$work/readnum/chip.err")"
cmp -s "$work/readnum/chip.out" "$work/readnum/run.out" || fail "output: $(diff "$work/readnum/run.out" "$work/readnum/chip.out" | head -5)"
grep -q "^simulate " "$work/readnum/chip.err" || fail "the chain's own lines are not on standard error"

case_name="a run-time error through --simulate names the source line as the runner does"
(cd "$work/rterr" && sh "$repo/tools/kelpmoor-chain" -k "$tool" --chip --simulate rterr \
  </dev/null >sim.out 2>sim.err)
status=$?
(cd "$work/rterr" && "$runner" rterr.bin </dev/null >/dev/null 2>named.err)
[ "$status" -eq 2 ] || fail "exit code $status, expected 2"
cmp -s "$work/rterr/sim.out" "$work/rterr/run.out" || fail "output differs"
grep -q "^rterr.pas:[0-9]*: run-time error: " "$work/rterr/named.err" ||
  fail "the runner names no source line: $(cat "$work/rterr/named.err")"
grep -v '^kelpmoor-chain: ' "$work/rterr/sim.err" | tail -n "$(wc -l <"$work/rterr/named.err")" |
  cmp -s - "$work/rterr/named.err" ||
  fail "the simulated error is not named as the runner's: $(cat "$work/rterr/sim.err")"

case_name="a program that does not end within the simulated time"
(cd "$work/readnum" && sh "$repo/tools/kelpmoor-chain" -k "$tool" --chip --simulate --cycles=2000000 \
  readnum <readnum.in >/dev/null 2>limit.err)
status=$?
[ "$status" -eq 1 ] || fail "exit code $status, expected 1"
grep -q "kelpmoor-sim: the program did not end within 2000000 clock cycles" "$work/readnum/limit.err" ||
  fail "no message: $(cat "$work/readnum/limit.err")"

case_name="the interpreter built with flexspin"
# flexspin is the other compiler the chain takes; this case is left out where it is missing.
if flexspin=$(outside_tool flexspin KELPMOOR_FLEXSPIN flexspin >/dev/null && command -v -- "${KELPMOOR_FLEXSPIN:-flexspin}"); then
  (cd "$work/readnum" && KELPMOOR_FLEXSPIN=$flexspin sh "$repo/tools/kelpmoor-chain" -k "$tool" --chip \
    --simulate readnum <readnum.in >flexspin.out 2>flexspin.err)
  status=$?
  [ "$status" -eq 0 ] || fail "exit code $status: $(tail -n 3 "$work/readnum/flexspin.err")"
  grep -q "^chip      flexspin kelpmoor.spin" "$work/readnum/flexspin.err" || fail "flexspin was not used"
  cmp -s "$work/readnum/flexspin.out" "$work/readnum/run.out" ||
    fail "output: $(diff "$work/readnum/run.out" "$work/readnum/flexspin.out" | head -5)"
  # flexspin writes a binary larger than the hub RAM with only a warning; the chain refuses it.
  case_name="an image too large for the chip, built with flexspin"
  program "$repo/tests/programs/strlens" strlens
  (cd "$work/strlens" && KELPMOOR_FLEXSPIN=$flexspin sh "$repo/tools/kelpmoor-chain" -k "$tool" \
    --chip strlens >/dev/null 2>large.err)
  status=$?
  [ "$status" -eq 1 ] || fail "exit code $status, expected 1"
  grep -q "^kelpmoor-chain: strlens.bin does not fit the chip: " "$work/strlens/large.err" ||
    fail "message: $(cat "$work/strlens/large.err")"
  [ ! -e "$work/strlens/strlens.binary" ] || fail "a strlens.binary is left"
else
  echo "left out: $case_name (no flexspin)"
fi

case_name="no Spin compiler"
(cd "$work/hello" && env -u KELPMOOR_OPENSPIN -u KELPMOOR_FLEXSPIN KELPMOOR_OPENSPIN="$work/none" sh "$repo/tools/kelpmoor-chain" \
  -k "$tool" --chip hello >/dev/null 2>nocompiler.err)
status=$?
[ "$status" -eq 1 ] || fail "exit code $status, expected 1"
grep -q "no Spin compiler" "$work/hello/nocompiler.err" || fail "message: $(cat "$work/hello/nocompiler.err")"
[ ! -e "$work/hello/hello.binary" ] || fail "an old hello.binary is left"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "the chain builds and runs programs for the chip"
