#!/bin/sh
# Carries every program folder's NAME.lis and NAME.p4 through the kelpmoor chain in a scratch
# folder and prints the size of each NAME.bin; exit code 1 when any program stops short of it.
#
#   tests/programs/chain-check.sh KELPMOOR [FOLDER...]
#
# FOLDER defaults to every program of tests/programs and bench/programs.

[ $# -ge 1 ] || { echo "usage: chain-check.sh KELPMOOR [FOLDER...]" >&2; exit 2; }
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
chain=$here/../../tools/kelpmoor-chain
if [ $# -eq 0 ]; then
  set -- "$here"/*/ "$here"/../../bench/programs/*/
fi

scratch=$(mktemp -d) || exit 2
trap 'rm -rf "$scratch"' EXIT
failed=0
for folder in "$@"; do
  folder=$(cd "$folder" && pwd) || { failed=1; continue; }
  name=$(basename "$folder")
  mkdir "$scratch/$name"
  cp "$folder/$name.lis" "$folder/$name.p4" "$scratch/$name/"
  if sh "$chain" -k "$tool" "$scratch/$name/$name" > "$scratch/$name.log" 2>&1; then
    printf '%-8s %6d bytes\n' "$name" "$(wc -c < "$scratch/$name/$name.bin")"
  else
    echo "$name: the chain stopped:"
    sed 's/^/    /' "$scratch/$name.log"
    failed=1
  fi
done
exit $failed
