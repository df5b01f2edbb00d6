// The instruction rows of an assembly listing (NAME.lst): pcom's instructions in pcom's order,
// each with its address and what the map needs to know of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelpmoor {

// What an instruction does, as far as the map's rules are concerned.
enum class CodeRole : uint8_t {
  Other,
  Entry,              // ent1, ent2: the start of a body
  Store,              // str, sro, sto, mov
  Call,               // cup
  StandardProcedure,  // csp, but eof and eln
  StandardFunction,   // csp eof, csp eln
  Jump,               // ujp
  ConditionalJump,    // fjp
  CaseJump,           // xjp
  Check,              // chk*
  ProcedureReturn,    // retp
  FunctionReturn,     // the typed returns
};

struct CodeRow {
  uint32_t address = 0;
  // The listing name of the row ("ldci b"), or the mnemonic of an opcode the bytecode lacks.
  std::string name;
  CodeRole role = CodeRole::Other;
  // Where a jump or a call leads; 0 for other instructions.
  uint32_t target = 0;
  // For xjp: the ujp and ujc instructions of its table that follow it.
  uint32_t caseEntries = 0;
};

struct AssemblyCode {
  // Every instruction row, in address order: the entry jump, pcom's instructions, then the
  // start-up code that the entry jump leads to.
  std::vector<CodeRow> rows;
  // The rows of pcom's instructions: from 1 (after the entry jump) to this one.
  size_t startUpRow = 1;
  // The image the listing's rows hold.
  std::string image;
};

// Reads the instruction rows of an assembly listing, or says why it cannot be read as the
// listing of a program.
std::optional<AssemblyCode> ReadAssemblyCode(std::string_view listing, std::string& reason);

}  // namespace kelpmoor
