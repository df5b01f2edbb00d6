// The handler template: the skeleton of an interpreter's opcode dispatch in Spin.
#pragma once

#include <string>

#include "driver/platform.h"
#include "opcodes/opcode_table.h"
#include "opcodes/symbol_table.h"

namespace kelpmoor {

// The fixed name of the handler template.
inline constexpr const char* kHandlerTemplateName = "template.txt";

// The name of an interpreter entry in the template: "p4#Opc_" + NAME, with "_" + KINDS.
std::string TemplateCaseName(const SymbolEntry& entry);

// Writes template.txt: P4Handler with a case row for every opcode after the standard
// procedures, and CspHandler with a row for every primary entry up to the last of them.
void WriteHandlerTemplate(Platform& platform, const SymbolTable& symbols, const OpcodeTable& table);

}  // namespace kelpmoor
