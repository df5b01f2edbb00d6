#!/usr/bin/env bash
# Outputs that cannot be created because of permissions: a read-only folder, a read-only file
# of the output's name, and an input that carries the output's name. Each run must give one message and exit code 1, and leave every
# file of the folder as it was.
#   read_only_outputs.sh KELPMOOR
# Root ignores permissions: run as root, the tool is started as the user nobody when setpriv
# can do that, and the test is skipped (exit code 77) otherwise.
set -u
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v setpriv >/dev/null ||
      ! setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$tool"; then
    echo "skipped: running as root, and the tool cannot be started as another user"
    exit 77
  fi
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

p4b_header=';       File    prog.p4b created from prog.p4a ( 2024-31-12 17:05:09 )'
lst_header=';       File    prog.lst created from prog.p4b ( 2024-31-12 17:05:09 )'

# Writes the input of a case into the folder.
write_input() {
  local folder=$1 name=$2
  case $name in
    prog.p4) printf 'l   3\n retp\nq\n stp\n' ;;
    prog.p4a) printf '\n;       File    prog.p4a created from prog.p4\n\nmain    retp\n' ;;
    prog.p4b) printf '\n%s\n\n        retp\n' "$p4b_header" ;;
    prog.lst) printf '\n%s\n0000    byte    04                              link    byte    d1\n' \
      "$lst_header" ;;
    prog.lis) printf '     1        9 program demo(output);\n     2        9 begin\n' ;;
  esac >"$folder/$name"
}

# The names, sizes and contents of the folder's files.
snapshot() {
  (cd "$1" && find . -type f -exec md5sum {} + | sort)
}

# check CASE FOLDER OUTPUT ARGS...: runs the tool in FOLDER and expects it to fail on OUTPUT.
check() {
  case_name=$1
  local folder=$2 output=$3
  shift 3
  local before console status
  before=$(snapshot "$folder")
  console=$(cd "$folder" && "${as_user[@]}" "$tool" "$@" 2>&1)
  status=$?
  [ "$status" -eq 1 ] || fail "exit code $status, expected 1"
  [ "$console" = "File '$output' cannot be created (Permission denied)"$'\r' ] ||
    fail "console: $console"
  [ "$(snapshot "$folder")" = "$before" ] || fail "the folder's files were changed"
}

# A read-only folder, for each stage.
for input in prog.p4:prog.p4a prog.p4a:prog.p4b prog.p4b:prog.lst prog.lst:prog.bin \
    prog.lis:prog.p4i; do
  name=${input%%:*}
  output=${input##*:}
  folder=$work/folder-$name
  mkdir "$folder"
  write_input "$folder" "$name"
  option=
  [ "$name" = prog.lis ] && option=/SOURCE
  chmod 555 "$folder"
  check "read-only folder, $name" "$folder" "$output" "$name" $option
done

# A read-only output file in a folder that can be written: it is left as it was.
folder=$work/file
mkdir "$folder"
chmod 777 "$folder"
write_input "$folder" prog.p4b
echo "old listing" >"$folder/prog.lst"
chmod 444 "$folder/prog.lst"
check "read-only output file" "$folder" prog.lst prog.p4b
[ -e "$folder/prog.lst" ] || fail "the read-only output file was removed"

# An input that carries its output's name: a read-only one is not replaced, nor is a writable
# one in a read-only folder (it would be replaced only by a finished output made beside it).
folder=$work/same-file
mkdir "$folder"
chmod 777 "$folder"
write_input "$folder" prog.p4
mv "$folder/prog.p4" "$folder/prog.p4a"
chmod 444 "$folder/prog.p4a"
check "read-only input named as its output" "$folder" prog.p4a prog.p4a
folder=$work/same-folder
mkdir "$folder"
write_input "$folder" prog.p4
mv "$folder/prog.p4" "$folder/prog.p4a"
chmod 666 "$folder/prog.p4a"
chmod 555 "$folder"
check "input named as its output in a read-only folder" "$folder" prog.p4a prog.p4a

# The image stage's later outputs: the images named after the source are written, then the
# fixed-name image cannot replace a read-only file.
folder=$work/image
mkdir "$folder"
chmod 777 "$folder"
write_input "$folder" prog.lst
echo "old image" >"$folder/Diru-V4.bin"
chmod 444 "$folder/Diru-V4.bin"
case_name="read-only fixed-name image"
console=$(cd "$folder" && "${as_user[@]}" "$tool" prog.lst 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "exit code $status, expected 1"
[ "$console" = "File 'Diru-V4.bin' cannot be created (Permission denied)"$'\r' ] ||
  fail "console: $console"
[ "$(cat "$folder/Diru-V4.bin")" = "old image" ] || fail "Diru-V4.bin was changed"
[ "$(od -An -tx1 "$folder/prog.bin" | tr -d ' \n')" = 04 ] || fail "prog.bin is not the image"
[ -s "$folder/prog.spi" ] || fail "prog.spi was not written"
[ ! -e "$folder/Diru-V4.spi" ] || fail "Diru-V4.spi was written after the failure"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
exit 0
