// Fuzz target: the assembly stage, on any .p4b source.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelpmoor::fuzzing::RunStage("demo.p4b", "demo.p4b", ";       File    demo.p4b created from demo.p4a ( 2024-31-12 17:05:09 )\r\n", data, size);
  return 0;
}
