#!/usr/bin/env bash
# The chain driver's own behaviour, beyond what the golden chain cases show: no file of an
# earlier run is ever reported as made by this one, a stage that writes nothing ends the
# chain, the limits of the bytecode are explained, pcom is found and its failures are named,
# and the conventions of its command line hold. pcom is faked here; the real one is tested by
# pascal_source.sh.
#   chain_driver.sh KELPMOOR
set -u
tool=$(realpath "$1")
repo=$(cd "$(dirname "$0")/../.." && pwd)
chain=$repo/tools/kelpmoor-chain
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

# The PATH less its folders that hold a pcom, so that no pcom of the machine is found.
path=
while IFS= read -r -d : dir; do
  [ -x "$dir/pcom" ] || path+=$dir:
done <<<"$PATH:"
path=${path%:}

# Runs the chain in the work folder with no pcom but one that a case gives: first the
# environment's NAME=VALUE words, then the chain's arguments. Sets out, err and status.
unset KELPMOOR_PCOM
cd "$work" || exit 1
run_chain() {
  local environment=("PATH=$path" "KELPMOOR=$tool")
  while [[ $# -gt 0 && $1 == [A-Z]*=* ]]; do
    environment+=("$1")
    shift
  done
  env "${environment[@]}" sh "$chain" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

expect_status() { [ "$status" -eq "$1" ] || fail "exit code $status, expected $1; stderr: $err"; }
expect_err() { [ "$err" = "$1" ] || fail "stderr: $err"; }
expect_err_line() { grep -qxF -- "$1" "$work/err" || fail "no stderr line '$1' in: $err"; }
expect_gone() {
  local file
  for file in "$@"; do [ ! -e "$file" ] || fail "$file of the earlier run is still there"; done
}

# A folder holding one program's raw p-code (its name, then the p-code; default: hello's).
new_program() {
  local folder=$work/$1 name=$2
  mkdir -p "$folder"
  if [ $# -gt 2 ]; then
    printf '%s' "$3" >"$folder/$name.p4"
  else
    cp "$repo/examples/hello/hello.p4" "$folder/$name.p4"
  fi
  echo "$folder"
}

# Raw p-code of one procedure of N pooled loads and stores, called by the main program:
# about 7 bytes of code each.
big_program() {
  awk -v n="$1" 'BEGIN {
    print "l   3"; print " ent   1   l   4"; print " ent   2   l   5"
    for (i = 0; i < n; i++) { print " ldci    1000000"; print " sroi          5" }
    print " retp"; print "l   4=          9"; print "l   5=          9"; print "q"
    print " mst           0"; print " cup   0   l   3"; print " stp"; print "q"
  }'
}

outputs=(prog.p4a prog.p4b prog.lst prog.bin prog.spi Diru-V4.bin Diru-V4.spi)

case_name="a stage that writes nothing, beside the outputs of an earlier run"
folder=$(new_program stale prog)
cp "$repo/examples/hello/hello.lis" "$folder/prog.lis"
run_chain -s -t "$folder/prog"
expect_status 0
[ -f "$folder/prog.p4i" ] && [ -f "$folder/template.txt" ] || fail "the first run made too little"
: >"$folder/prog.p4"
rm "$folder/prog.lis"
run_chain -s -t "$folder/prog"
expect_status 1
expect_err "kelpmoor-chain: prog.lis is missing, so compile errors were not checked
kelpmoor-chain: the tidy stage wrote no prog.p4a: prog.p4 is empty or holds no raw p-code"
[[ $out == *Made* ]] && fail "a made image was reported: $out"
(cd "$folder" && expect_gone "${outputs[@]}" prog.p4i template.txt)

case_name="without the options, the index and the template are not the chain's to remove"
folder=$(new_program kept prog)
echo "index" >"$folder/prog.p4i"
echo "template" >"$folder/template.txt"
run_chain "$folder/prog"
expect_status 0
[ "$(cat "$folder/prog.p4i")" = index ] || fail "prog.p4i was changed"
[ "$(cat "$folder/template.txt")" = template ] || fail "template.txt was changed"
[[ $out == *prog.p4i* || $out == *template.txt* ]] && fail "reported what it did not make: $out"

case_name="a failing stage leaves no image of an earlier run"
folder=$(new_program failing prog)
run_chain "$folder/prog"
expect_status 0
printf 'l   3\n ldcr  2.5\n retp\nq\n mst           0\n cup   0   l   3\n stp\nq\n' \
  >"$folder/prog.p4"
run_chain "$folder/prog"
expect_status 1
expect_err_line "kelpmoor-chain: the program uses real numbers (ldcr), which the V4 bytecode cannot hold"
(cd "$folder" && expect_gone prog.bin prog.spi Diru-V4.bin Diru-V4.spi)

case_name="a failed image stage leaves none of its outputs"
# As on a full disk at its last output: the stage wrote the others, then failed.
printf '#!/bin/sh\n"%s" "$@"; status=$?\ncase $1 in *.lst) exit 1 ;; esac\nexit $status\n' "$tool" \
  >"$work/fails-at-the-image"
chmod +x "$work/fails-at-the-image"
folder=$(new_program failing-image prog)
run_chain -t -k "$work/fails-at-the-image" "$folder/prog"
expect_status 1
expect_err "kelpmoor-chain: prog.lis is missing, so compile errors were not checked
kelpmoor-chain: the image stage failed on prog.lst (exit code 1)"
[ -f "$folder/prog.lst" ] || fail "the output of the stage before it was removed"
(cd "$folder" && expect_gone prog.bin prog.spi Diru-V4.bin Diru-V4.spi template.txt)

case_name="an empty listing is not a check"
folder=$(new_program empty-listing prog)
printf '\r\n   \n' >"$folder/prog.lis"
run_chain "$folder/prog"
expect_status 0
expect_err "kelpmoor-chain: prog.lis is empty, so compile errors were not checked"

case_name="code beyond 64 KB"
folder=$(new_program beyond-64k big "$(big_program 10000)")
run_chain "$folder/big"
expect_status 1
[ "$(tail -n 2 "$work/out" | tr -d '\r')" = "start   ujp     main
Size too big A 1118B / 70027" ] || fail "the tool's lines changed: $(tail -n 2 "$work/out")"
expect_err "kelpmoor-chain: big.lis is missing, so compile errors were not checked
kelpmoor-chain: the code is larger than 64 KB: the entry jump cannot reach the main program at 70027, as the V4 bytecode's code addresses have 16 bits
kelpmoor-chain: the assembly stage failed on big.p4b (exit code 1)"

case_name="an image larger than the hub RAM"
folder=$(new_program beyond-32k big "$(big_program 5000)")
run_chain "$folder/big"
expect_status 0
[[ $out == *"big.bin     image, 35032 bytes"* ]] || fail "stdout: $out"
expect_err_line "kelpmoor-chain: warning: big.bin is 35032 bytes, larger than the 32 KB (32768 bytes) of the Propeller's hub RAM: it will not fit"
folder=$(new_program within-32k small "$(big_program 4600)")
run_chain "$folder/small"
expect_status 0
[[ $err == *warning* ]] && fail "a warning for $(wc -c <"$folder/small.bin") bytes: $err"

# Fake compilers: each writes what a case needs.
fakes=$work/fakes
mkdir -p "$fakes"
printf '#!/bin/sh\ncp "$(dirname "$0")/../hello.p4" "$1"; cat "$(dirname "$0")/../hello.lis"\n' \
  >"$fakes/pcom"
printf '#!/bin/sh\necho "     1        9 program x(output);"\n' >"$fakes/silent"
printf '#!/bin/sh\necho "pcom: cannot go on" >&2\nexit 3\n' >"$fakes/crashing"
chmod +x "$fakes"/*
cp "$repo/examples/hello/hello.p4" "$repo/examples/hello/hello.lis" "$work"

case_name="pcom compiles the Pascal source first, replacing an old p-code"
folder=$work/compiled
mkdir "$folder"
cp "$repo/examples/hello/hello.pas" "$folder/hello.pas"
echo "stale" >"$folder/hello.p4"
run_chain KELPMOOR_PCOM=fakes/pcom compiled/hello.pas
expect_status 0
expect_err ""
[ "$(head -n 1 "$work/out")" = "compile   pcom hello.p4 < hello.pas > hello.lis" ] ||
  fail "stdout: $out"
cmp -s "$folder/hello.p4" "$repo/examples/hello/hello.p4" || fail "hello.p4 was not compiled"
cmp -s "$folder/hello.bin" "$repo/tests/cases/examples/hello/out/hello.bin" ||
  fail "hello.bin is not hello's image"

case_name="-p names the pcom, ahead of KELPMOOR_PCOM"
run_chain KELPMOOR_PCOM=fakes/crashing -p fakes/pcom compiled/hello
expect_status 0

case_name="a pcom that fails"
run_chain -p fakes/crashing compiled/hello
expect_status 1
expect_err "pcom: cannot go on
kelpmoor-chain: the compile stage failed on hello.pas (exit code 3)"
(cd "$folder" && expect_gone hello.p4 hello.lis hello.bin hello.p4.part hello.lis.part)

case_name="an interrupted compile leaves neither its p-code nor its listing"
printf '#!/bin/sh\necho "l   3" >"$1"\necho "     1        9 program hello(output);"\nexec sleep 10\n' \
  >"$fakes/slow"
chmod +x "$fakes/slow"
env "PATH=$path" "KELPMOOR=$tool" timeout -s TERM 0.5 sh "$chain" -p fakes/slow compiled/hello \
  >/dev/null 2>&1
status=$?
[ "$status" -eq 124 ] || fail "exit code $status"
(cd "$folder" && expect_gone hello.p4 hello.lis hello.p4.part hello.lis.part)

case_name="a pcom that writes no p-code"
run_chain -p fakes/silent compiled/hello
expect_status 1
expect_err "kelpmoor-chain: the compile stage wrote no hello.p4 from hello.pas: is '$fakes/silent' Pascal-P4's pcom?"

case_name="no pcom: the chain starts from the p-code there is"
cp "$repo/examples/hello/hello.p4" "$folder/hello.p4"
rm "$folder/hello.lis"
run_chain "$folder/hello"
expect_status 0
expect_err "kelpmoor-chain: no pcom to compile hello.pas (give one with -p or KELPMOOR_PCOM, or put it on the PATH): the chain starts from hello.p4
kelpmoor-chain: hello.lis is missing, so compile errors were not checked"

case_name="no pcom and no p-code"
rm "$folder/hello.p4"
run_chain "$folder/hello"
expect_status 2
expect_err "kelpmoor-chain: no pcom to compile hello.pas (give one with -p or KELPMOOR_PCOM, or put it on the PATH), and no raw p-code file hello.p4 in '$folder'"

case_name="a pcom named that is not there"
run_chain "KELPMOOR_PCOM=$work/nowhere/pcom" "$folder/hello"
expect_status 2
expect_err "kelpmoor-chain: '$work/nowhere/pcom' is not an executable pcom"

case_name="pcom on the PATH"
run_chain "PATH=$fakes:$path" "$folder/hello"
expect_status 0
[ "$(head -n 1 "$work/out")" = "compile   pcom hello.p4 < hello.pas > hello.lis" ] ||
  fail "stdout: $out"

case_name="names that kelpmoor or pcom would read as options are refused"
# The compile errors of such a program were once passed over (grep took the name for an
# option), and kelpmoor showed its help screen for a program named -h.
mkdir -p "$work/dashes"
for name in -e -h "semi;colon"; do
  for ext in p4 lis pas; do
    cp "$repo/tests/fixtures/pcom/errmany/errmany.$ext" "$work/dashes/$name.$ext"
  done
  for argument in "dashes/$name" "./dashes/$name.p4"; do
    run_chain -- "$argument"
    expect_status 2
    expect_err "kelpmoor-chain: '$name' cannot be the name of a program: kelpmoor and pcom would read it as an option (a name may not begin with '-' or hold ';')"
  done
  [ "$(ls "$work/dashes" | grep -c -F -e "$name")" -eq 3 ] || fail "files were made for '$name'"
done
cd "$work/dashes" && run_chain -- -e
cd "$work" || exit 1
expect_status 2
[[ $err == "kelpmoor-chain: '-e' cannot be"* ]] || fail "-- -e: $err"

case_name="names in messages stay as they are"
folder=$(new_program 'back\nslash' prog)
run_chain "$folder/prog"
expect_status 0
[[ $out == *"Made in $folder:"* ]] || fail "stdout: $out"
expect_err "kelpmoor-chain: prog.lis is missing, so compile errors were not checked"

case_name="a folder whose name begins with a dash"
new_program -dashed prog >/dev/null
run_chain -r -- -dashed/prog
expect_status 0
[[ $out == *"Made in -dashed:"* && $out == *"Hello from Pascal-P4!"* ]] || fail "stdout: $out"

case_name="a reader that stops early leaves no temporary file"
mkdir -p "$work/tmp"
folder=$(new_program early prog)
TMPDIR=$work/tmp env "PATH=$path" "KELPMOOR=$tool" sh "$chain" "$folder/prog" 2>/dev/null | true
status=${PIPESTATUS[0]}
[ "$status" -eq 141 ] || [ "$status" -eq 0 ] || fail "exit code $status"
[ -z "$(ls -A "$work/tmp")" ] || fail "left in TMPDIR: $(ls -A "$work/tmp")"

# The chip's stages with fake tools: a Spin compiler that writes its -o file or fails, and a
# kelpmoor-sim that shows its arguments.
printf '#!/bin/sh\nwhile [ $# -gt 1 ]; do [ "$1" = -o ] && out=$2; shift; done\nprintf binary >"$out"\n' \
  >"$fakes/spin"
printf '#!/bin/sh\necho "kelpmoor.spin(1) : error"\nexit 3\n' >"$fakes/failing-spin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@"\n' >"$fakes/sim"
chmod +x "$fakes"/*
mkdir -p "$work/chip-tmp"
expect_no_temporary_files() {
  [ -z "$(ls -A "$work/chip-tmp")" ] || fail "left in TMPDIR: $(ls -A "$work/chip-tmp")"
}

case_name="the chip's stages in a folder whose name begins with a dash and holds a backslash"
new_program '-chip\x' prog >/dev/null
run_chain KELPMOOR_OPENSPIN=fakes/spin "TMPDIR=$work/chip-tmp" --chip -- '-chip\x/prog'
expect_status 0
[ "$(cat -- '-chip\x/prog.binary')" = binary ] || fail "no prog.binary"
[[ $out == *"  prog.binary  the interpreter with the image, for the Propeller 1, 6 bytes"* ]] ||
  fail "stdout: $out"
expect_no_temporary_files

case_name="--simulate gives kelpmoor-sim the binary as an operand"
run_chain KELPMOOR_OPENSPIN=fakes/spin KELPMOOR_SIM=fakes/sim "TMPDIR=$work/chip-tmp" \
  --chip --simulate --cycles=5 -- '-chip\x/prog'
expect_status 0
[[ $out == $'--cycles\n5\n--\n'"$work/chip-tmp/kelpmoor-chip."*/simulation.binary ]] ||
  fail "kelpmoor-sim was given: $out"
expect_no_temporary_files

case_name="a Spin compiler that fails leaves no binary"
run_chain KELPMOOR_OPENSPIN=fakes/failing-spin "TMPDIR=$work/chip-tmp" --chip -- '-chip\x/prog'
expect_status 1
[[ $err == *"kelpmoor.spin(1) : error"*"kelpmoor-chain: the Spin compiler failed on the interpreter with prog.bin (exit code 3)"* ]] ||
  fail "stderr: $err"
[ ! -e '-chip\x/prog.binary' ] || fail "prog.binary was left"
expect_no_temporary_files

case_name="--help, -h, --version and -V"
run_chain --help
expect_status 0
help=$out
[[ $help == Usage:* ]] || fail "--help: $help"
run_chain -h
[ "$out" = "$help" ] || fail "-h differs from --help"
run_chain -V
short_version=$out
run_chain --version
[ "$out" = "$short_version" ] || fail "-V differs from --version"
expect_status 0
project_version=$(sed -n 's/^project(kelpmoor VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
[ "$out" = "kelpmoor-chain (kelpmoor) $project_version" ] || fail "--version: $out"
grep -q "^\.TH KELPMOOR-CHAIN 1 .* \"kelpmoor $project_version\"" "$repo/docs/kelpmoor-chain.1" ||
  fail "the manual page does not carry version $project_version"

case_name="bad command lines"
synopsis=$(sh "$chain" --help | sed -n '1,2p')
for args in "-x hello" "--frobnicate hello" "-k" "hello world" ""; do
  # shellcheck disable=SC2086
  run_chain $args
  expect_status 2
  [ "$(tail -n 2 "$work/err")" = "$synopsis" ] || fail "'$args': no usage: $err"
  [ -z "$out" ] || fail "'$args': stdout: $out"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "every case of the chain driver behaved"
