// Makes linked programs (.p4b text) in which every opcode form occurs and every byte of the
// image is reached, for tests that read images back.
#pragma once

#include <cstdint>
#include <string>

namespace kelpmoor::testing {

// A .p4b program of about `instructions` instructions, drawn with the seed: the entry vector,
// a pool of every record kind (sizes and values of every size code, strings of more than ten
// bytes, sets), then code that holds every opcode form of the table, jumps and calls forward
// and backward, and case tables. Each flow-ending instruction is jumped over by an fjp, so
// that the code after it is reached too, and every pool record is named by an instruction.
std::string GenerateReachableProgram(uint32_t seed, int instructions);

}  // namespace kelpmoor::testing
