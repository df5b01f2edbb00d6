# Finds the outside programs that some tests need (pcom and pint of Pascal-P4, the Spin
# compilers, the Propeller simulator): sourced by bash test scripts.
#   outside_tool VARIABLE ENVIRONMENT_VARIABLE PROGRAM
# Sets VARIABLE to the full path of $ENVIRONMENT_VARIABLE when that is set (it must name an
# executable, else the test fails), else of PROGRAM on the PATH; where neither is there the
# test is skipped with exit code 77 and the reason on one line.
outside_tool() {
  local variable=$1 environment=$2 program=$3 given found
  given=${!environment:-}
  if [ -n "$given" ]; then
    found=$(command -v -- "$given") && [ -x "$found" ] && [ ! -d "$found" ] || {
      echo "FAIL: \$$environment names '$given', which is not an executable"
      exit 1
    }
  else
    found=$(command -v -- "$program") || {
      echo "skipped: no $program (set $environment or put $program on the PATH)"
      exit 77
    }
  fi
  case $found in
  /*) ;;
  *) found=$PWD/$found ;;
  esac
  printf -v "$variable" '%s' "$found"
}
