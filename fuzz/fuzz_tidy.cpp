// Fuzz target: the tidy stage, on any raw p-code.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelpmoor::fuzzing::RunStage("demo.p4", "demo.p4", "l   3\n", data, size);
  return 0;
}
