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

CodeRole RoleOf(std::string_view name) {
  std::string_view mnemonic = name.substr(0, name.find(Blank));
  struct Entry {
    std::string_view prefix;
    CodeRole role;
  };
  static constexpr Entry kRoles[] = {
      {"ent", CodeRole::Entry},
      {"str", CodeRole::Store},
      {"sro", CodeRole::Store},
      {"sto", CodeRole::Store},
      {"mov", CodeRole::Store},
      {"cup", CodeRole::Call},
      {"cspeof", CodeRole::StandardFunction},
      {"cspeln", CodeRole::StandardFunction},
      {"csp", CodeRole::StandardProcedure},
      {"ujp", CodeRole::Jump},
      {"fjp", CodeRole::ConditionalJump},
      {"xjp", CodeRole::CaseJump},
      {"chk", CodeRole::Check},
      {"retp", CodeRole::ProcedureReturn},
      {"ret", CodeRole::FunctionReturn},
  };
  for (const Entry& entry : kRoles) {
    if (BeginsWith(mnemonic, entry.prefix)) return entry.role;
  }
  return CodeRole::Other;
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
    if (!name.empty()) code.rows.push_back({AddressOf(row), std::string(name), RoleOf(name)});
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
