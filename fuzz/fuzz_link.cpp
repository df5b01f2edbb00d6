// Fuzz target: the link stage, on any .p4a source.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelpmoor::fuzzing::RunStage("demo.p4a", "demo.p4a", ";       File    demo.p4a created from demo.p4 ( 2024-31-12 17:05:09 )\r\n", data, size);
  return 0;
}
