// The value of a name in the symbol table, and the value of an operand token.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/diagnostics.h"
#include "opcodes/symbol_table.h"

namespace kelpmoor {

// The number a name stands for, following aliases; the newest entry of a name wins. A name
// that leads nowhere reports "Crashed " + name + " -> " + the last name followed, and a chain
// of aliases that comes back on itself reports the same with " (circular alias)"; both give 0.
int32_t SymbolValue(const SymbolTable& table, Diagnostics& diagnostics, std::string_view name);

// What an operand's value is read in.
struct OperandScope {
  const SymbolTable& symbols;
  Diagnostics& diagnostics;
  // 1 or 2: in pass 1 a name in an operand of an upper-case kind is 0 and is not looked up,
  // since it may be a label defined further on.
  int AssemblyPass = 1;
};

// Whether an operand token is a name, whose value is looked up: neither empty, nor quoted,
// nor a number.
bool OperandIsName(std::string_view token);

// Whether an operand token's value is looked up in the symbol table: a name, but not in pass
// 1 in an operand of an upper-case kind. `kindLetters` and `index` are as for OperandValue.
bool OperandLooksUpName(const OperandScope& scope, std::string_view token,
                        std::string_view kindLetters, int index);

// The value of an operand token: empty 0; a quoted character its code (a lone quote 0); a
// number its rounded value; otherwise a name. `kindLetters` are the instruction's operand
// kinds and `index` the 1-based position of this operand among them.
int32_t OperandValue(const OperandScope& scope, std::string_view token,
                     std::string_view kindLetters, int index);

}  // namespace kelpmoor
