#!/bin/sh
# Runs kelpmoor-chain on every real pcom program: those with compile errors must stop at the
# listing check, those that use what the bytecode has no opcode for at the assembly (with
# "Missing Opcode", which the driver explains), and every other one must produce its image.
#   chain_driver_fixtures.sh KELPMOOR FIXTURES_DIR
set -u
tool=$1
fixtures=$2
chain=$(cd "$(dirname "$0")/../.." && pwd)/tools/kelpmoor-chain
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# The driver's line on the missing opcodes of these programs.
explained="^kelpmoor-chain: the V4 bytecode has no dec[cb], pred of a"

for folder in "$fixtures"/pcom/*/; do
  name=$(basename "$folder")
  mkdir "$work/$name"
  cp "$folder/$name.p4" "$folder/$name.lis" "$work/$name/"
  sh "$chain" -k "$tool" "$work/$name/$name" >"$work/$name.out" 2>&1
  status=$?
  case $name in
    err1 | err3 | errmany) want="listing check" ;;
    bools | chars | loops) want="assembly" ;;
    *) want="" ;;
  esac
  if [ -z "$want" ]; then
    if [ "$status" -ne 0 ] || [ ! -s "$work/$name/$name.bin" ]; then
      echo "FAIL $name: expected an image, got exit code $status"
      failures=$((failures + 1))
    fi
  elif [ "$status" -ne 1 ] || ! grep -q "the $want stage failed" "$work/$name.out"; then
    echo "FAIL $name: expected the $want stage to fail, got exit code $status"
    failures=$((failures + 1))
  elif [ "$want" = assembly ] && ! grep -q "^Missing Opcode " "$work/$name.out"; then
    echo "FAIL $name: the assembly failed without a Missing Opcode message"
    failures=$((failures + 1))
  elif [ "$want" = assembly ] && ! grep -q "$explained" "$work/$name.out"; then
    echo "FAIL $name: the driver did not explain the missing opcode"
    failures=$((failures + 1))
  fi
  [ "$failures" -eq 0 ] || { cat "$work/$name.out"; exit 1; }
done
echo "every fixture program stopped where it should"
