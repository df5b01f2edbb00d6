// The opcode list compiled into the program: the bytecode version, then one item per opcode.
#pragma once

#include <cstdint>

namespace kelpmoor {

// The version number at the head of the opcode list; the interpreter checks it.
inline constexpr int32_t BytecodeVersion = 0;

}  // namespace kelpmoor
