#!/usr/bin/env bash
# Runs that run out of memory (here: under a limit on the process's address space), once while
# the input is read and once while a stage fills its tables with its output open, and
# kelpmoor-dis on an image larger than memory. Each must end
# with one message and exit code 1, and leave no output behind. Skipped (77) where the limit
# cannot be set or the tool cannot start under it (a sanitizer build reserves far more).
#   out_of_memory.sh KELPMOOR
set -u
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limit_kb=49152

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

help=$(cd "$work" && ulimit -v "$limit_kb" 2>/dev/null && "$tool" -h 2>&1)
if [ $? -ne 1 ] || ! printf '%s' "$help" | grep -q '^Usage : KELPMOOR'; then
  echo "skipped: kelpmoor does not start with its address space limited to $limit_kb kB"
  exit 77
fi

# Runs the tool in the folder under the limit; sets console and status.
run_limited() {
  local folder=$1
  shift
  console=$(cd "$folder" && ulimit -v "$limit_kb" && "$tool" "$@" 2>&1)
  status=$?
}

# Checks the run's message and that the folder holds nothing but its input.
expect_out_of_memory() {
  local folder=$1 input=$2
  [ "$status" -eq 1 ] || fail "exit code $status, expected 1"
  [ "$console" = "Out of memory reading '$input'"$'\r' ] || fail "console: $console"
  [ "$(ls "$folder")" = "$input" ] || fail "files left behind: $(ls "$folder" | tr '\n' ' ')"
}

case_name="input larger than memory"
folder=$work/read
mkdir "$folder"
truncate -s 1G "$folder/big.p4"
run_limited "$folder" big.p4
expect_out_of_memory "$folder" big.p4

# A .p4a that fits in memory, but whose link table does not: 2 MB of comments first, which the
# link stage copies to its output (past its first block) before the table runs out of memory.
case_name="link table larger than memory"
folder=$work/link
mkdir "$folder"
{
  printf '\n;       File    big.p4a created from big.p4 ( 2024-31-12 17:05:09 )\n\n'
  awk 'BEGIN {
    for (i = 0; i < 40000; i++) printf ";       comment %040d\n", i
    printf "\nstart   ujp     main\n\n"
    for (i = 0; i < 400000; i++) printf "        lca     40 40 '"'"'%040d'"'"'\n", i
  }'
} >"$folder/big.p4a"
run_limited "$folder" big.p4a
expect_out_of_memory "$folder" big.p4a

# kelpmoor-dis on an image larger than memory: one message and exit code 1, never an abort.
case_name="kelpmoor-dis on an image larger than memory"
folder=$work/dis
mkdir "$folder"
truncate -s 1G "$folder/big.bin"
console=$(cd "$folder" && ulimit -v "$limit_kb" && "$(dirname "$tool")/kelpmoor-dis" big.bin 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "exit code $status, expected 1"
[ "$console" = "kelpmoor-dis: out of memory disassembling 'big.bin'" ] || fail "console: $console"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
exit 0
