#!/usr/bin/env bash
# Runs one golden case on the real binary in a temporary directory and compares the console,
# the exit code and every file the run leaves, byte for byte.
#
#   run_case.sh KELPMOOR CASE_DIR [--update]
#
# A case folder holds:
#   args     the command-line arguments, one per line (an empty file: none)
#   in/      the files present before the run (optional)
#   out/     every file the run creates or replaces, as it must be afterwards
#   console  the expected standard output (absent: must be empty)
#   status   the expected exit code (absent: 0)
#   crlf     when present, the case runs a second time with the LF line ends of its inputs
#            turned into CR LF, and must give the same results
#   from     a folder, relative to the repository, whose files are copied in before in/
#   chain    when present, the case runs tools/kelpmoor-chain (with KELPMOOR naming the tool)
#            instead of the tool itself, and the console holds its standard error too; the
#            chain finds no pcom, whatever the machine has
#   tool     the name of another executable built beside KELPMOOR (e.g. kelpmoor-dis), run
#            instead of it; the console holds its standard output, then its standard error
#   stdin    the standard input of the run (absent: empty)
#   newer    names of input files, one per line, made newer than the others (every input file
#            has one fixed time otherwise, so that no case hangs on the order of a checkout)
# Inputs not named in out/ must be unchanged; any other file left behind fails the case.
# --update writes out/, console and status from the run instead of comparing (review them!).
set -u
tool=$(realpath "$1")
case_dir=$(cd "$2" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
update=${3:-}
epoch=${SOURCE_DATE_EPOCH_CASE:-1735664709} # 2024-12-31 17:05:09 UTC

# The PATH less its folders that hold a pcom.
path_without_pcom() {
  local dir path=
  while IFS= read -r -d : dir; do
    [ -x "$dir/pcom" ] || path+=$dir:
  done <<<"$PATH:"
  echo "${path%:}"
}

failures=0
fail() { echo "FAIL [$variant]: $*"; failures=$((failures + 1)); }

read_args() {
  args=()
  if [ -s "$case_dir/args" ]; then
    mapfile -t args < <(tr -d '\r' < "$case_dir/args")
  fi
}

run_variant() {
  variant=$1
  work=$(mktemp -d)
  trap 'rm -rf "$work"' RETURN
  mkdir -p "$work/run" "$work/before"
  [ -f "$case_dir/from" ] && cp -a "$repo/$(tr -d '\r\n' <"$case_dir/from")/." "$work/run/"
  [ -d "$case_dir/in" ] && cp -a "$case_dir/in/." "$work/run/"
  if [ -d "$case_dir/in" ] || [ -f "$case_dir/from" ]; then
    if [ "$variant" = crlf ]; then
      for f in "$work/run"/*; do
        [ -f "$f" ] && sed -i 's/$/\r/' "$f"
      done
    fi
    find "$work/run" -type f -exec touch -t 202401010000 {} +
    if [ -f "$case_dir/newer" ]; then
      while IFS= read -r name; do
        [ -n "$name" ] && touch -t 202401010001 "$work/run/$name"
      done < <(tr -d '\r' <"$case_dir/newer")
    fi
    cp -a "$work/run/." "$work/before/"
  fi
  read_args
  stdin=/dev/null
  [ -f "$case_dir/stdin" ] && stdin=$case_dir/stdin
  if [ -f "$case_dir/tool" ]; then
    local other
    other=$(dirname "$tool")/$(tr -d '\r\n' <"$case_dir/tool")
    (cd "$work/run" && SOURCE_DATE_EPOCH=$epoch LC_ALL=C "$other" "${args[@]}" <"$stdin" \
      >"$work/console" 2>"$work/stderr")
    status=$?
    cat "$work/stderr" >>"$work/console"
    : >"$work/stderr"
  elif [ -f "$case_dir/chain" ]; then
    (cd "$work/run" && unset KELPMOOR_PCOM && PATH=$(path_without_pcom) &&
      SOURCE_DATE_EPOCH=$epoch LC_ALL=C KELPMOOR=$tool \
      sh "$repo/tools/kelpmoor-chain" "${args[@]}" <"$stdin" >"$work/console" 2>&1)
    status=$?
  else
    (cd "$work/run" && SOURCE_DATE_EPOCH=$epoch LC_ALL=C "$tool" "${args[@]}" <"$stdin" \
      >"$work/console" 2>"$work/stderr")
    status=$?
  fi

  if [ -n "$update" ]; then
    rm -rf "$case_dir/out"
    mkdir -p "$case_dir/out"
    for f in "$work/run"/*; do
      [ -f "$f" ] || continue
      name=$(basename "$f")
      if [ ! -f "$work/before/$name" ] || ! cmp -s "$f" "$work/before/$name"; then
        cp "$f" "$case_dir/out/$name"
      fi
    done
    rmdir "$case_dir/out" 2>/dev/null
    if [ -s "$work/console" ]; then cp "$work/console" "$case_dir/console"; else rm -f "$case_dir/console"; fi
    if [ "$status" -ne 0 ]; then echo "$status" >"$case_dir/status"; else rm -f "$case_dir/status"; fi
    return
  fi

  [ -s "$work/stderr" ] && fail "standard error is not empty: $(head -c 400 "$work/stderr")"
  want_status=0
  [ -f "$case_dir/status" ] && want_status=$(tr -d ' \r\n' <"$case_dir/status")
  [ "$status" = "$want_status" ] || fail "exit code $status, expected $want_status"
  want_console=/dev/null
  [ -f "$case_dir/console" ] && want_console=$case_dir/console
  if ! cmp -s "$work/console" "$want_console"; then
    fail "console differs"
    diff <(cat -A "$want_console") <(cat -A "$work/console") | head -40
  fi
  for f in "$work/run"/*; do
    [ -e "$f" ] || continue
    name=$(basename "$f")
    if [ -d "$f" ]; then
      [ -d "$work/before/$name" ] || fail "unexpected folder $name"
    elif [ -f "$case_dir/out/$name" ]; then
      if ! cmp -s "$f" "$case_dir/out/$name"; then
        fail "file $name differs"
        diff <(cat -A "$case_dir/out/$name") <(cat -A "$f") | head -40
      fi
    elif [ -f "$work/before/$name" ]; then
      cmp -s "$f" "$work/before/$name" || fail "input $name was changed"
    else
      fail "unexpected file $name"
    fi
  done
  if [ -d "$case_dir/out" ]; then
    for f in "$case_dir/out"/*; do
      [ -e "$f" ] || continue
      [ -e "$work/run/$(basename "$f")" ] || fail "file $(basename "$f") was not written"
    done
  fi
}

run_variant lf
[ -f "$case_dir/crlf" ] && [ -z "$update" ] && run_variant crlf
if [ "$failures" -ne 0 ]; then
  echo "case $(basename "$case_dir"): $failures failure(s)"
  exit 1
fi
exit 0
