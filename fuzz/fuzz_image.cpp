// Fuzz target: the image stage, on any listing, with the template.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelpmoor::fuzzing::RunStage("demo.lst /TEMPLATE", "demo.lst", ";       File    demo.lst created from demo.p4b ( 2024-31-12 17:05:09 )\r\n", data, size);
  return 0;
}
