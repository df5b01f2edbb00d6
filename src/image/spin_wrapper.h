// The .spi Spin wrapper: the image embedded by name, and the opcode constants and names.
#pragma once

#include <string>
#include <string_view>

#include "driver/platform.h"
#include "opcodes/opcode_table.h"
#include "opcodes/symbol_table.h"

namespace kelpmoor {

// Whether the entry is written as a Spin constant: a primary opcode form with a number 0 or up.
bool IsWrittenOpcode(const SymbolEntry& entry);

// The Spin constant of an opcode form: "Opc_" + NAME, with "_" + KINDS when it has kinds.
std::string SpinIdentifier(const SymbolEntry& entry);

// The printable name of an opcode form: NAME alone, or NAME padded to 5, KINDS, padded to 8.
std::string DisplayName(const SymbolEntry& entry);

// Writes the Spin wrapper `wrapperName`, whose FILE row embeds `imageName`, for the program
// `baseName`, with one constant and one name row for every written opcode of the table.
void WriteSpinWrapper(Platform& platform, const std::string& wrapperName,
                      std::string_view imageName, std::string_view baseName,
                      const SymbolTable& symbols, const OpcodeTable& table);

}  // namespace kelpmoor
