#!/bin/sh
# Rebuilds NAME.lis, NAME.p4, NAME.pint.out (and NAME.pint.prr) of every program folder from
# its NAME.pas and NAME.in with the given Pascal-P4 compiler and interpreter.
#
#   tests/programs/regenerate.sh [-c] [FOLDER...]
#
# pcom and pint are $KELPMOOR_PCOM and $KELPMOOR_PINT, else pcom and pint on the PATH.
# FOLDER defaults to every folder beside this script (bench/programs/* may be given too).
# With -c nothing is written: each regenerated file is compared with the one in the folder,
# and the script ends with exit code 1 when any differs.

pcom=$(command -v "${KELPMOOR_PCOM:-pcom}") || pcom=${KELPMOOR_PCOM:-pcom}
pint=$(command -v "${KELPMOOR_PINT:-pint}") || pint=${KELPMOOR_PINT:-pint}
check=no
if [ "${1:-}" = "-c" ]; then
  check=yes
  shift
fi
[ -x "$pcom" ] || { echo "regenerate: no pcom '$pcom' (set KELPMOOR_PCOM)" >&2; exit 2; }
[ -x "$pint" ] || { echo "regenerate: no pint '$pint' (set KELPMOOR_PINT)" >&2; exit 2; }
if [ $# -eq 0 ]; then
  set -- "$(dirname "$0")"/*/
fi

scratch=$(mktemp -d) || exit 2
trap 'rm -rf "$scratch"' EXIT
failed=0

for folder in "$@"; do
  folder=$(cd "$folder" && pwd) || { failed=1; continue; }
  name=$(basename "$folder")
  [ -f "$folder/$name.pas" ] || { echo "regenerate: no $folder/$name.pas" >&2; failed=1; continue; }
  input=/dev/null
  [ -f "$folder/$name.in" ] && input=$folder/$name.in
  # pcom writes its p-code to the file named by its first argument, pint its prr to the
  # second; both run in the scratch folder so that nothing else is touched.
  (cd "$scratch" && rm -f "$name".* && "$pcom" "$name.p4" > "$name.lis") < "$folder/$name.pas"
  (cd "$scratch" && ulimit -f 100000 && timeout 120 "$pint" "$name.p4" "$name.prr" > "$name.pint.out" 2> "$name.err") < "$input"
  status=$?
  [ -s "$scratch/$name.prr" ] && mv "$scratch/$name.prr" "$scratch/$name.pint.prr"
  outputs="lis p4 pint.out"
  [ -f "$scratch/$name.pint.prr" ] && outputs="$outputs pint.prr"
  for ext in $outputs; do
    if [ $check = yes ]; then
      if ! cmp -s "$scratch/$name.$ext" "$folder/$name.$ext"; then
        echo "differs: $folder/$name.$ext"
        failed=1
      fi
    else
      cp "$scratch/$name.$ext" "$folder/$name.$ext"
    fi
  done
  if [ $check = no ] && [ ! -f "$scratch/$name.pint.prr" ]; then
    rm -f "$folder/$name.pint.prr"
  fi
  echo "$name: pint exit code $status"
done
exit $failed
