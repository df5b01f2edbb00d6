// Fuzz target: the compiler listing check and the .p4i index, on any listing.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelpmoor::fuzzing::RunStage("demo.lis /SOURCE", "demo.lis", "     1        9 program demo(output);\n", data, size);
  return 0;
}
