#!/usr/bin/env bash
# Signals and failed writes around a run: an interrupt never leaves an output half-written
# under its own name, kelpmoor-run writes out what it holds before a signal ends it (with the
# status 128 + the signal), kelpmoor-sim ends its simulator with it, and a write that fails
# ends a run at once with a message.
#   interrupts.sh KELPMOOR     (kelpmoor-run and kelpmoor-sim are the ones built beside it)
set -u
tool=$(realpath "$1")
runner=$(dirname "$tool")/kelpmoor-run
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }
expect_files() {
  local listed
  listed=$(ls -A | tr '\n' ' ')
  [ "$listed" = "$1" ] || fail "files: '$listed', expected '$1'"
}

# An image made by the stages from the raw p-code of a main program's body.
image_of() {
  local name=$1 body=$2
  printf 'l   3\n ent   1   l   4\n ent   2   l   5\n%s\n retp\nl   4=          9\nl   5=         40\nq\ni    0\n mst           0\n cup   0   l   3\n stp\nq\n' \
    "$body" >"$name.p4"
  for ext in p4 p4a p4b lst; do "$tool" "$name.$ext" >/dev/null || fail "cannot make $name.bin"; done
  rm -f "$name".p4* "$name".lst "$name".spi Diru-V4.*
}
write_seven=' ldci 7
 ldci 1
 lda 0 6
 csp wri
 lda 0 6
 csp wln'
case_name="making the images"
mkdir images
(cd images && image_of loop "$write_seven
l  10
 ldcb 0
 fjp l 10")
(cd images && image_of yes "l  10
$write_seven
 ujp l 10")
(cd images && image_of both "l  10
$write_seven
 ldci 7
 ldci 1
 lda 0 8
 csp wri
 lda 0 8
 csp wln
 ujp l 10")
images=$work/images
mkdir run && cd run || exit 1

for signal in INT TERM HUP; do
  case_name="an endless program ended by SIG$signal keeps what it wrote"
  timeout --preserve-status -s "$signal" 0.5 "$runner" "$images/loop.bin" >out.txt 2>err.txt
  status=$?
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "exit code $status"
  [ "$(cat out.txt)" = 7 ] || fail "output: '$(cat out.txt)'"
  [ ! -s err.txt ] || fail "stderr: $(cat err.txt)"
  rm -f out.txt err.txt
done

if command -v python3 >/dev/null; then
  case_name="to a terminal, a line shows as soon as it ends"
  shown=$(python3 - "$runner" "$images/loop.bin" <<'PYTHON'
import os, pty, select, signal, sys
pid, terminal = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])
ready, _, _ = select.select([terminal], [], [], 5)
sys.stdout.write(os.read(terminal, 100).decode() if ready else "nothing")
os.kill(pid, signal.SIGTERM)
os.waitpid(pid, 0)
PYTHON
)
  [ "$shown" = $'7\r' ] || fail "the terminal showed: '$shown'"
fi

case_name="prr of a run ended by a signal is left as it was"
echo "an earlier prr" >prr.txt
timeout --preserve-status -s TERM 0.5 "$runner" --prr prr.txt "$images/both.bin" >/dev/null
status=$?
[ "$status" -eq 143 ] || fail "exit code $status"
[ "$(cat prr.txt)" = "an earlier prr" ] || fail "prr.txt was changed"
expect_files "prr.txt "
rm -f prr.txt

case_name="a broken pipe ends the run like a signal, and leaves no prr"
"$runner" --prr prr.txt "$images/both.bin" | head -c 4 >/dev/null
status=${PIPESTATUS[0]}
[ "$status" -eq 141 ] || fail "exit code $status"
expect_files ""

case_name="a broken pipe that is ignored is a failed write"
err=$( (trap '' PIPE; "$runner" --max-steps 100000000 "$images/yes.bin" 2>err.txt | head -c 4 >/dev/null; echo "${PIPESTATUS[0]}") )
[ "$err" = 1 ] || fail "exit code $err"
[ "$(cat err.txt)" = "kelpmoor-run: cannot write the program's output to standard output: Broken pipe" ] ||
  fail "stderr: $(cat err.txt)"
rm -f err.txt

case_name="a closed standard output stops the run at its first write"
"$runner" --max-steps 100000000 "$images/yes.bin" >&- 2>err.txt
status=$?
[ "$status" -eq 1 ] || fail "exit code $status"
[ "$(cat err.txt)" = "kelpmoor-run: cannot write the program's output to standard output: Bad file descriptor" ] ||
  fail "stderr: $(cat err.txt)"
rm -f err.txt

if [ -w /dev/full ]; then
  case_name="a full disk stops the run at the first write that fails"
  "$runner" --max-steps 100000000 --prr prr.txt "$images/both.bin" >/dev/full 2>err.txt
  status=$?
  [ "$status" -eq 1 ] || fail "exit code $status"
  [ "$(cat err.txt)" = "kelpmoor-run: cannot write the program's output to standard output: No space left on device" ] ||
    fail "stderr: $(cat err.txt)"
  rm -f err.txt
  expect_files ""

  case_name="help that cannot be written"
  "$runner" --help >/dev/full 2>err.txt
  status=$?
  [ "$status" -eq 1 ] || fail "exit code $status"
  [ "$(cat err.txt)" = "kelpmoor-run: cannot write the output: No space left on device" ] ||
    fail "stderr: $(cat err.txt)"
  rm -f err.txt
fi

case_name="a write that never ends is bounded"
"$runner" --max-output 1000 "$images/yes.bin" >out.txt 2>err.txt
status=$?
[ "$status" -eq 2 ] || fail "exit code $status"
[ "$(wc -c <out.txt)" -eq 1000 ] || fail "$(wc -c <out.txt) bytes written"
grep -q 'the limit of 1000 bytes written to output is reached$' err.txt || fail "stderr: $(cat err.txt)"
rm -f out.txt err.txt

# kelpmoor-sim ended by a signal ends its simulator too, and ends with 128 + the signal (a
# build of the runner alone has no kelpmoor-sim).
case_name="a signal to kelpmoor-sim ends the simulator it runs"
if [ -x "$(dirname "$tool")/kelpmoor-sim" ]; then
  printf '#!/bin/sh\nprintf "so far"\necho $$ >"%s/simulator.pid"\nexec sleep 60\n' "$work" \
    >"$work/simulator"
  chmod +x "$work/simulator"
  # The signal goes to kelpmoor-sim alone, not to the simulator in its process group.
  "$(dirname "$tool")/kelpmoor-sim" --spinsim "$work/simulator" x.binary </dev/null >out.txt 2>err.txt &
  sim=$!
  for _ in $(seq 50); do [ -s "$work/simulator.pid" ] && break; sleep 0.1; done
  kill -TERM "$sim"
  wait "$sim"
  status=$?
  [ "$status" -eq 143 ] || fail "exit code $status; stderr: $(cat err.txt)"
  [ "$(cat out.txt)" = "so far" ] || fail "output: '$(cat out.txt)'"
  if [ -s "$work/simulator.pid" ]; then
    simulator=$(cat "$work/simulator.pid")
    # Ended, it may stay a zombie where nothing collects orphans.
    running() { ps -o stat= -p "$simulator" | grep -qv '^Z'; }
    for _ in 1 2 3 4 5 6 7 8 9 10; do running || break; sleep 0.1; done
    if running; then
      fail "the simulator still runs"
      kill "$simulator"
    fi
  else
    fail "the simulator did not start"
  fi
  rm -f out.txt err.txt
else
  echo "note: no kelpmoor-sim beside $tool"
fi

# A stage interrupted at any moment: its output is complete or not there at all.
case_name="an interrupted stage leaves its output whole or none"
awk 'BEGIN {
  print "l   3"; print " ent   1   l   4"; print " ent   2   l   5"
  for (i = 0; i < 200000; i++) { print " ldci    1000000"; print " sroi          5" }
  print " retp"; print "l   4=          9"; print "l   5=          9"; print "q"
  print " mst           0"; print " cup   0   l   3"; print " stp"; print "q" }' >big.p4
SOURCE_DATE_EPOCH=0 "$tool" big.p4 >/dev/null || fail "the whole run failed"
mv big.p4a whole.p4a
echo "an earlier big.p4a" >earlier.p4a
ended=
for delay in 0.005 0.01 0.02 0.04 0.08 0.16 0.5; do
  cp earlier.p4a big.p4a
  SOURCE_DATE_EPOCH=0 timeout --preserve-status -s INT "$delay" "$tool" big.p4 >/dev/null
  status=$?
  case $status in
    0) cmp -s big.p4a whole.p4a || fail "after ${delay}s: exit code 0 and big.p4a not whole" ;;
    130)
      # The interrupt may come after the output took its place, before the process ended.
      cmp -s big.p4a earlier.p4a || cmp -s big.p4a whole.p4a ||
        fail "after ${delay}s: big.p4a is neither the earlier one nor whole"
      ended=yes ;;
    *) fail "after ${delay}s: exit code $status" ;;
  esac
  expect_files "big.p4 big.p4a earlier.p4a whole.p4a "
done
[ -n "$ended" ] || echo "note: no run was ended by the interrupt on this machine"
rm -f big.p4a earlier.p4a whole.p4a

# The same for the chain driver, interrupted in any of its stages (the assembly of so much code
# fails: its entry jump cannot reach beyond 64 KB, so the chain ends there).
case_name="an interrupted chain leaves each output whole or none"
mkdir "$work/tmp"
chain() {
  TMPDIR=$work/tmp SOURCE_DATE_EPOCH=0 KELPMOOR=$tool \
    timeout --preserve-status -s INT "$1" sh "$repo/tools/kelpmoor-chain" big >/dev/null 2>&1
}
chain 60
whole_status=$?
mkdir whole
mv big.p4a big.p4b whole/ || fail "the whole chain made too little"
for delay in 0.01 0.05 0.1 0.2 0.4 0.8; do
  chain "$delay"
  status=$?
  [ "$status" -eq 130 ] || [ "$status" -eq "$whole_status" ] || fail "after ${delay}s: exit code $status"
  for file in big.*; do
    [ "$file" = big.p4 ] || cmp -s "$file" "whole/$file" || fail "after ${delay}s: $file is not whole"
  done
  [ -z "$(ls -A "$work/tmp")" ] || fail "after ${delay}s: left in TMPDIR: $(ls -A "$work/tmp")"
  rm -f big.p4?
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "every interrupt and failed write was handled"
