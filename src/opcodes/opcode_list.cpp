// The opcode list compiled into the program.
#include "opcodes/opcode_list.h"
