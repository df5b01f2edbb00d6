// Reads an image back: its entry vector, the constant pool and the code that the entry reaches.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bytecode/opcode_forms.h"
#include "opcodes/pool_kinds.h"

namespace kelpmoor {

// What an instruction's operand refers to.
enum class Reference : uint8_t { None, Jump, Call, Pool, CaseTable };

// One instruction of the code.
// The members are ordered so that no padding lies between them: an image holds as many
// instructions as it has bytes.
struct Instruction {
  const OpcodeForm* form = nullptr;
  uint32_t address = 0;
  // For xjp: how many ujp or ujc instructions follow it as its table of cases (no more than
  // the values of the chki that guards it, when pcom's guard stands before it).
  uint32_t caseEntries = 0;
  // The operands in the order of the form's kinds; implied values included.
  std::array<int32_t, 2> operands{};

  uint32_t Length() const { return static_cast<uint32_t>(form->length); }
  uint32_t End() const { return address + Length(); }
};

// One record of the constant pool.
struct PoolRecord {
  PoolKind kind = PoolKind::AddressBounds;
  uint32_t address = 0;
  uint32_t length = 0;
  // Bounds records: the two values.
  int32_t minimum = 0;
  int32_t maximum = 0;
  // A string: its characters before the zero byte.
  std::string text;
  // A set: its elements in increasing order, and the count of bytes it is stored in.
  std::vector<int32_t> elements;
  uint32_t setBytes = 0;
  // Whether reached code names it (or it is one of the two address-bounds records), rather
  // than only code that nothing reaches.
  bool reached = true;
};

// What a row of the image holds; every byte of an image lies in exactly one row. Unreached
// rows are instructions that no code reaches; data rows are bytes that do not decode.
enum class RowKind : uint8_t { LinkByte, Instruction, Unreached, Pool, Data };

struct ImageRow {
  RowKind kind = RowKind::Data;
  uint32_t address = 0;
  uint32_t length = 0;
  // The instruction, unreached instruction or pool record of the row (an index into
  // DecodedImage's instructions, unreached or pool).
  uint32_t index = 0;
};

// An image read back.
struct DecodedImage {
  std::vector<uint8_t> bytes;
  // The link byte: the offset of the constant pool in its low nibble (0: no bounds records),
  // the cell size in its high nibble (0: the interpreter's choice, 2: words, 4: longs).
  uint8_t linkByte = 0;
  uint32_t poolOffset = 0;
  uint32_t cellSize = 0;
  // Where the entry jump leads.
  uint32_t entry = 0;
  // The instructions reached from the entry, in address order (the entry jump first).
  std::vector<Instruction> instructions;
  // The instructions that nothing reaches, in address order: each run of bytes that no
  // reached instruction or record holds and that decodes whole into instructions (whose
  // jumps and calls lead to instructions and whose records can be read).
  std::vector<Instruction> unreached;
  // The pool records that instructions refer to, with the two address-bounds records, in
  // address order; those that only unreached instructions name are not reached.
  std::vector<PoolRecord> pool;
  // Every byte in address order: the link byte, instructions, unreached instructions, pool
  // records, and data rows for the bytes that are none of these.
  std::vector<ImageRow> rows;

  // The instruction that begins at an address, or nullptr.
  const Instruction* InstructionAt(uint32_t address) const;
  // The pool record that begins at an address, or nullptr.
  const PoolRecord* PoolRecordAt(uint32_t address) const;
  // The size of the code reached: the bytes of all its instructions.
  uint32_t CodeSize() const;
  // The size of the code that nothing reaches.
  uint32_t UnreachedCodeSize() const;
  // The size of the pool: the bytes of all pool records.
  uint32_t PoolSize() const;
};

// Why an image cannot be read; the offset is where the fault lies.
struct DecodeFault {
  uint32_t offset = 0;
  std::string message;
};

// An image read back, or the first fault that keeps it from being read.
struct DecodeResult {
  std::optional<DecodedImage> image;
  std::optional<DecodeFault> fault;
};

// What an instruction refers to, and where (a code address, or a pool record's address).
Reference ReferenceOf(const Instruction& instruction, uint32_t& target);
// Whether execution never goes on to the next instruction (ujp, xjp, the returns, stp, ujc).
bool EndsFlow(const OpcodeForm& form);

// The instruction at `address`, or a fault: an opcode of 128 or more, an instruction cut off
// by the end of the image.
std::optional<Instruction> DecodeInstruction(const std::vector<uint8_t>& bytes, uint32_t address,
                                             DecodeFault& fault);

// Reads a whole image. The image does not mark what is code and what is pool: code is what the
// entry jump and every jump, call and case table lead to; a record is what an instruction
// names, of the kind its instruction needs. Of the bytes that nothing reaches, what decodes
// whole into instructions is unreached code, and the rest is data.
DecodeResult DecodeImage(std::string_view image);

}  // namespace kelpmoor
