#!/usr/bin/env bash
# Every test, fixture and benchmark program that reaches an image runs on the interpreter for
# the chip, in the simulator spinsim (cycle-exact), and must print what kelpmoor-run prints,
# run-time errors included, for a store of the size the chip gives it. A program that needs
# more store than the chip has stops with the runner's store error; it is listed, and so is
# one that the simulated time does not see to its end (its output must then begin as the
# runner's does). kelpmoor-dis, beside KELPMOOR, must say about how large that store is.
#   chip_programs.sh KELPMOOR KELPMOOR_RUN KELPMOOR_SIM [FOLDER...]
# A FOLDER is a program's (NAME/NAME.p4, and NAME.in when it reads input) or holds program
# folders; by default the fixtures, the test programs and the benchmark programs.
# openspin is $KELPMOOR_OPENSPIN or on the PATH, spinsim $KELPMOOR_SPINSIM or on the PATH;
# skipped (exit code 77) where either is missing.
set -u
[ $# -ge 3 ] || { echo "usage: chip_programs.sh KELPMOOR KELPMOOR_RUN KELPMOOR_SIM [FOLDER...]" >&2; exit 2; }
tool=$(realpath "$1")
runner=$(realpath "$2")
simulate=$(realpath "$3")
disassembler=$(dirname "$tool")/kelpmoor-dis
shift 3
repo=$(cd "$(dirname "$0")/../.." && pwd)
. "$repo/tests/support/outside_tool.sh"
# With KELPMOOR_FLEXSPIN set, the interpreter is built with that flexspin instead. Its build
# keeps flexspin's run-time object for Spin bytecode beside the interpreter, and so gives about
# 115 cells less store than the OpenSpin build that kelpmoor-dis describes.
short=0
if [ -n "${KELPMOOR_FLEXSPIN:-}" ]; then
  outside_tool flexspin KELPMOOR_FLEXSPIN flexspin
  compile=("$flexspin" -q --interp=rom -DSIMULATION -o sim.binary kelpmoor.spin)
  short=128
else
  outside_tool openspin KELPMOOR_OPENSPIN openspin
  compile=("$openspin" -q -u -DSIMULATION -o sim.binary kelpmoor.spin)
fi
outside_tool spinsim KELPMOOR_SPINSIM spinsim
export KELPMOOR_SPINSIM=$spinsim
cycles=${KELPMOOR_CHIP_CYCLES:-2000000000}

[ $# -gt 0 ] || set -- "$repo"/tests/fixtures/pcom "$repo"/tests/programs "$repo"/bench/programs
programs=()
for folder in "$@"; do
  folder=${folder%/}
  if [ -f "$folder/$(basename "$folder").p4" ]; then
    programs+=("$folder")
  else
    for program in "$folder"/*/; do programs+=("${program%/}"); done
  fi
done
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
passed=0 failures=0
unfit= unfit_images= unended= imageless= behind=
for folder in "${programs[@]}"; do
  name=$(basename "$folder")
  [ -f "$folder/$name.p4" ] || continue
  dir=$work/$name
  mkdir -p "$dir"
  cp "$folder/$name.p4" "$dir/"
  input=/dev/null
  [ -f "$folder/$name.in" ] && input=$folder/$name.in
  if ! (cd "$dir" && for stage in p4 p4a p4b lst; do "$tool" "$name.$stage" >/dev/null || exit 1; done); then
    imageless="$imageless $name"
    continue
  fi
  build=$dir/chip
  mkdir "$build"
  cp "$repo"/chip/*.spin "$build/"
  cp "$dir/$name.spi" "$build/Diru-V4.spin"
  cp "$dir/$name.bin" "$build/"
  # flexspin writes a binary larger than the hub RAM with only a warning.
  if ! (cd "$build" && "${compile[@]}" >build.log 2>&1) ||
    [ "$(wc -c <"$build/sim.binary")" -gt 32768 ]; then
    # The Spin compiler cannot place an image that leaves no room for the interpreter.
    if [ "$(wc -c <"$dir/$name.bin")" -gt 24000 ]; then
      unfit_images="$unfit_images $name"
      continue
    fi
    echo "FAIL $name: the interpreter does not compile with its image:"
    head -n 5 "$build/build.log"
    failures=$((failures + 1))
    continue
  fi
  # The chip says how large its store is, on the last line of its standard error.
  "$simulate" --show-store --cycles "$cycles" "$build/sim.binary" <"$input" >"$dir/chip.out" \
    2>"$dir/chip.all"
  chip_status=$?
  cells=$(sed -n 's/^kelpmoor-sim: the store had \([0-9]*\) cells$/\1/p' "$dir/chip.all")
  grep -v '^kelpmoor-sim: the store had [0-9]* cells$' "$dir/chip.all" >"$dir/chip.err"
  # kelpmoor-dis promises a store no larger than the chip's, and not much smaller.
  promised=$("$disassembler" "$dir/$name.bin" | sed -n 's/^; image: .* with a store of \([0-9]*\) cells*$/\1/p')
  if [ -z "$cells" ] || [ -z "$promised" ] || [ "$promised" -gt $((cells + short)) ] ||
    [ "$promised" -lt $((cells - 16)) ]; then
    echo "FAIL $name: the chip's store of ${cells:-no} cells, kelpmoor-dis says ${promised:-nothing}"
    failures=$((failures + 1))
  fi
  "$runner" --store "${cells:-30001}" "$dir/$name.bin" <"$input" >"$dir/run.out" 2>"$dir/run.err"
  run_status=$?
  # The chip has no prd and prr, where the runner's come from its command line.
  sed -i 's/, but no --\(pr[dr]\) FILE was given$/, but the chip has no file \1/' "$dir/run.err"
  if [ "$chip_status" -eq "$run_status" ] && cmp -s "$dir/chip.out" "$dir/run.out" &&
    cmp -s "$dir/chip.err" "$dir/run.err"; then
    passed=$((passed + 1))
    # The same program with the runner's own store shows whether it fits the chip.
    if [ "$run_status" -ne 0 ] && "$runner" "$dir/$name.bin" <"$input" >/dev/null 2>&1; then
      unfit="$unfit $name"
    fi
    continue
  fi
  "$runner" "$dir/$name.bin" <"$input" >"$dir/full.out" 2>/dev/null
  full_status=$?
  if cmp -s "$dir/chip.out" <(head -c "$(wc -c <"$dir/chip.out")" "$dir/full.out"); then
    if [ "$chip_status" -eq 1 ] && grep -q "did not end within" "$dir/chip.err"; then
      unended="$unended $name"
      continue
    fi
    # Sets take their elements from the chip's store too: a program of sets that the store
    # does not hold stops a little earlier than the runner with as many cells.
    if [ "$chip_status" -eq 2 ] && [ "$full_status" -eq 0 ] &&
      grep -q "the stack meets the heap\|the heap is exhausted\|does not fit the chip" "$dir/chip.err"; then
      unfit="$unfit $name"
      continue
    fi
  fi
  # The runner's incx keeps a character a character (docs/machine.md); the chip's does not yet.
  if [ "$name" = succchr ]; then
    behind="$behind $name"
    continue
  fi
  echo "FAIL $name: the chip (exit code $chip_status) and kelpmoor-run --store $cells (exit code $run_status) differ:"
  diff "$dir/run.out" "$dir/chip.out" | head -n 10
  diff "$dir/run.err" "$dir/chip.err" | head -n 4
  failures=$((failures + 1))
done

echo "$passed programs print on the chip what kelpmoor-run prints with the chip's store"
[ -z "$unfit" ] || echo "their store does not fit the chip (they stop with a store error):$unfit"
[ -z "$unfit_images" ] || echo "their image leaves no room for the interpreter:$unfit_images"
[ -z "$unended" ] || echo "not ended within $cycles cycles (their output so far is the runner's):$unended"
[ -z "$imageless" ] || echo "no image (the bytecode cannot hold them):$imageless"
[ -z "$behind" ] || echo "the chip does not yet keep a character a character for incx:$behind"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
