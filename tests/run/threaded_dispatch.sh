#!/bin/sh
# Each of the runner's loops dispatches through an indirect jump of its own at the end of every
# step (threaded code), which is what makes it fast: a compiler that merged those jumps into one
# (as GCC did under -march=native with the old loop) fails this test.
#   threaded_dispatch.sh KELPMOOR_RUN
# Skipped (exit code 77) where objdump is missing or the machine is neither x86-64 nor AArch64.
set -u
[ $# -eq 1 ] && [ -x "$1" ] || { echo "usage: threaded_dispatch.sh KELPMOOR_RUN" >&2; exit 2; }
command -v objdump >/dev/null || { echo "skipped: no objdump to read the loops with"; exit 77; }
case $(uname -m) in
  x86_64 | amd64) jump='jmp[q]? +\*' ;;
  aarch64 | arm64) jump='[[:space:]]br[[:space:]]' ;;
  *) echo "skipped: no pattern for the indirect jumps of $(uname -m)"; exit 77 ;;
esac
# The fewest indirect jumps a loop may have: about a hundred steps have one each.
least=64
objdump -d --no-show-raw-insn -C "$1" | awk -v jump="$jump" -v least="$least" '
  /^[0-9a-f]+ <.*>:$/ { name = $0; next }
  name ~ /Machine::Loop</ && $0 ~ jump { count[name]++ }
  END {
    loops = 0; failed = 0
    for (name in count) {
      loops++
      if (count[name] < least) { print "merged dispatch: " count[name] " indirect jumps in " name; failed = 1 }
    }
    if (loops < 3) { print "found " loops " loops with indirect jumps, not at least 3"; failed = 1 }
    if (!failed) print loops " loops, each with at least " least " indirect jumps"
    exit failed
  }'
