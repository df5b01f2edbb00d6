#!/usr/bin/env bash
# Outputs that cannot be written to their end, as on a full disk (here: a limit on the size of
# the files the tool may write, with its signal ignored or at its default). The unfinished output must not be left behind, and an input
# that carries the output's name must be left as it was; an output that does replace its input
# keeps the input's permissions.
#   unfinished_outputs.sh KELPMOOR
set -u
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

# Raw p-code of about 7 kB, whose .p4a is larger still.
raw_pcode() {
  echo 'l   3'
  for i in $(seq 1 400); do echo " ldci          $i"; done
  printf ' retp\nq\n stp\n'
}

# The names and contents of the folder's files.
snapshot() {
  (cd "$1" && find . -type f -exec md5sum {} + | sort)
}

# Runs the tool in the folder with writes limited to 4 kB per file; sets console and status.
# Started with the signal of that limit ignored, as some shells and services do.
run_limited() {
  local folder=$1
  shift
  console=$(cd "$folder" && ulimit -f 4 && trap '' XFSZ && "$tool" "$@" 2>&1)
  status=$?
}

# The same, as from an ordinary shell: the signal at its default, which would kill the tool at
# the limit unless the tool ignores it. env resets it where the test itself runs with it ignored.
default_xfsz=()
env --default-signal=XFSZ true 2>/dev/null && default_xfsz=(env --default-signal=XFSZ)
run_limited_ordinary() {
  local folder=$1
  shift
  console=$(cd "$folder" && ulimit -f 4 && "${default_xfsz[@]}" "$tool" "$@" 2>&1)
  status=$?
}

expect_failure() {
  local output=$1
  [ "$status" -eq 1 ] || fail "exit code $status, expected 1"
  [ "$console" = "File '$output' cannot be written (File too large)"$'\r' ] ||
    fail "console: $console"
}

case_name="unfinished output"
folder=$work/plain
mkdir "$folder"
raw_pcode >"$folder/prog.p4"
before=$(snapshot "$folder")
run_limited "$folder" prog.p4
expect_failure prog.p4a
[ "$(snapshot "$folder")" = "$before" ] || fail "the unfinished prog.p4a was left behind"

case_name="unfinished output, from an ordinary shell"
folder=$work/ordinary
mkdir "$folder"
raw_pcode >"$folder/prog.p4"
before=$(snapshot "$folder")
run_limited_ordinary "$folder" prog.p4
expect_failure prog.p4a
[ "$(snapshot "$folder")" = "$before" ] || fail "the unfinished prog.p4a was left behind"

case_name="unfinished output named as its input"
folder=$work/same
mkdir "$folder"
raw_pcode >"$folder/prog.p4a"
before=$(snapshot "$folder")
run_limited "$folder" prog.p4a
expect_failure prog.p4a
[ "$(snapshot "$folder")" = "$before" ] || fail "the input was changed or a file left behind"

case_name="finished output named as its input"
echo "not mine" >"$folder/prog.p4a.kelpmoor-new"
chmod 640 "$folder/prog.p4a"
console=$(cd "$folder" && "$tool" prog.p4a 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "exit code $status: $console"
head -n 2 "$folder/prog.p4a" | grep -q '^;       File    prog.p4a created from prog.p4a ' ||
  fail "prog.p4a is not the tidied source"
[ "$(stat -c %a "$folder/prog.p4a")" = 640 ] || fail "the permissions were not kept"
[ "$(cat "$folder/prog.p4a.kelpmoor-new")" = "not mine" ] || fail "another file was changed"
[ "$(find "$folder" -type f | wc -l)" -eq 2 ] || fail "a file was left behind: $(ls "$folder")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
exit 0
