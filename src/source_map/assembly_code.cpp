// Reads the instruction rows of an assembly listing and decodes the image they hold.
#include "source_map/assembly_code.h"

#include <algorithm>

#include "assembler/listing_layout.h"
#include "bytecode/image_decoder.h"
#include "driver/source_text.h"
#include "driver/text.h"
#include "image/image_bytes.h"

namespace kelpmoor {

namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The listing name of an instruction row: an address in columns 1 to 4 and a name in the
// columns of the name that is not a data directive. Pool rows, continuation rows and define
// rows have no name there.
std::string_view InstructionName(std::string_view row) {
  if (row.size() <= ListingNameColumn || !std::all_of(row.begin(), row.begin() + 4, IsHexDigit) ||
      row[4] != Blank) {
    return {};
  }
  std::string_view name = TrimTrailingBlanks(row.substr(ListingNameColumn - 1, ListingNameWidth));
  if (name.empty() || name.front() == Blank || name == "byte" || name == "word" || name == "long") {
    return {};
  }
  return name;
}

uint32_t AddressOf(std::string_view row) {
  uint32_t value = 0;
  for (char c : row.substr(0, 4))
    value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  return value;
}

// What an instruction of the bytecode does for the map; an opcode the bytecode lacks (a row
// whose name is no form) does nothing the map looks at.
CodeRole RoleOf(const OpcodeForm* form) {
  if (!form) return CodeRole::Other;
  switch (form->opcode) {
    case Opcode::Ent1:
    case Opcode::Ent2:
      return CodeRole::Entry;
    case Opcode::Strx:
    case Opcode::Srox:
    case Opcode::Stox:
    case Opcode::Mov:
      return CodeRole::Store;
    case Opcode::Cup:
      return CodeRole::Call;
    case Opcode::Cspeof:
    case Opcode::Cspeln:
      return CodeRole::StandardFunction;
    case Opcode::Cspget:
    case Opcode::Cspnew:
    case Opcode::Cspput:
    case Opcode::Csprdc:
    case Opcode::Csprdi:
    case Opcode::Csprln:
    case Opcode::Csprst:
    case Opcode::Cspsav:
    case Opcode::Cspwln:
    case Opcode::Cspwrb:
    case Opcode::Cspwrc:
    case Opcode::Cspwri:
    case Opcode::Cspwrs:
    case Opcode::Cspwru:
      return CodeRole::StandardProcedure;
    case Opcode::Ujp:
      return CodeRole::Jump;
    case Opcode::Fjp:
      return CodeRole::ConditionalJump;
    case Opcode::Xjp:
      return CodeRole::CaseJump;
    case Opcode::Chka:
    case Opcode::Chkb:
    case Opcode::Chkc:
    case Opcode::Chki:
      return CodeRole::Check;
    case Opcode::Retp:
      return CodeRole::ProcedureReturn;
    case Opcode::Retx:
      return CodeRole::FunctionReturn;
    default:
      return CodeRole::Other;
  }
}

// Fills in where each jump and call leads and how long each case table is, from the decoded
// image; rows that no code reaches are decoded one by one.
bool ResolveTargets(AssemblyCode& code, std::string& reason) {
  DecodeResult decoded = DecodeImage(code.image);
  if (!decoded.image) {
    reason = "its code cannot be read: " + decoded.fault->message;
    return false;
  }
  for (CodeRow& row : code.rows) {
    if (row.role != CodeRole::Jump && row.role != CodeRole::ConditionalJump &&
        row.role != CodeRole::Call && row.role != CodeRole::CaseJump) {
      continue;
    }
    std::optional<Instruction> own;
    const Instruction* instruction = decoded.image->InstructionAt(row.address);
    if (!instruction) {
      DecodeFault fault;
      own = DecodeInstruction(decoded.image->bytes, row.address, fault);
      if (!own) continue;
      instruction = &*own;
    }
    if (instruction->form->listingName != row.name) {
      reason = "the row at " + HexDigits(static_cast<int32_t>(row.address), 4) + " names " +
               row.name + ", its bytes " + instruction->form->listingName;
      return false;
    }
    uint32_t target = 0;
    Reference reference = ReferenceOf(*instruction, target);
    if (reference == Reference::Jump || reference == Reference::Call) row.target = target;
    row.caseEntries = instruction->caseEntries;
  }
  return true;
}

}  // namespace

std::optional<AssemblyCode> ReadAssemblyCode(std::string_view listing, std::string& reason) {
  AssemblyCode code;
  LineReader reader(listing);
  std::string_view line;
  size_t lineNumber = 0;
  while (reader.Next(line)) {
    ++lineNumber;
    std::string_view row = TrimTrailingBlanks(line);
    RowReading reading = ReadRowBytes(row, code.image);
    if (reading.fault != RowFault::None) {
      reason = RowFaultMessage(reading, lineNumber, row);
      return std::nullopt;
    }
    std::string_view name = InstructionName(row);
    if (name.empty()) continue;
    const OpcodeForm* form = OpcodeForms::Standard().FindByListingName(name);
    code.rows.push_back({AddressOf(row), std::string(name), RoleOf(form)});
  }
  if (code.rows.empty() || code.rows.front().address != 1 ||
      code.rows.front().role != CodeRole::Jump) {
    reason = "it is not the listing of a program: no entry jump at 0001";
    return std::nullopt;
  }
  if (!ResolveTargets(code, reason)) return std::nullopt;
  const uint32_t startUp = code.rows.front().target;
  code.startUpRow = code.rows.size();
  for (size_t i = 1; i < code.rows.size(); ++i) {
    if (code.rows[i].address >= startUp) {
      code.startUpRow = i;
      break;
    }
  }
  return code;
}

}  // namespace kelpmoor
