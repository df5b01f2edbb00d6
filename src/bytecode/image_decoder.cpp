// Reads an image back: the entry vector, then the code reached from the entry, then the pool
// records the code names, then the code that nothing reaches; what is left is data.
#include "bytecode/image_decoder.h"

#include <algorithm>
#include <limits>

#include "bytecode/decoding.h"
#include "bytecode/unreached_code.h"
#include "driver/text.h"

namespace kelpmoor {

namespace {

constexpr uint8_t kUjpOpcode = NumberOf(Opcode::Ujp);
constexpr int32_t kUnowned = -1;
constexpr uint32_t kNoOrigin = 0;  // code reached from the entry vector itself

// Code still to be decoded, and the instruction whose jump, call or case table leads there.
struct PendingCode {
  uint32_t address;
  uint32_t from;
};

bool Is(const OpcodeForm& form, Opcode opcode) { return form.opcode == opcode; }

// Follows the code from the entry and collects what it names; owner[] tells, for every byte,
// which instruction (or, with an offset, which record) holds it.
class Decoder {
 public:
  explicit Decoder(std::string_view image) : owner_(image.size(), kUnowned) {
    image_.bytes.assign(image.begin(), image.end());
  }

  DecodeResult Run() {
    if (!ReadEntryVector() || !FollowCode() || !ReadPool()) return {std::nullopt, fault_};
    SortByAddress(image_.instructions);
    owner_ = {};  // the unreached code keeps its own map of the bytes
    DecodeUnreachedCode(image_);
    BuildRows();
    return {std::move(image_), std::nullopt};
  }

 private:
  uint32_t Size() const { return static_cast<uint32_t>(image_.bytes.size()); }

  bool Fail(uint32_t offset, std::string message) {
    fault_ = DecodeFault{offset, "offset " + HexAddress(offset) + ": " + std::move(message)};
    return false;
  }

  bool ReadEntryVector() {
    if (Size() < EntryVectorSize) {
      return Fail(0, "the image has " + Decimal(Size()) +
                         " bytes, fewer than its entry vector of 4 (link byte and entry jump)");
    }
    image_.linkByte = image_.bytes[0];
    image_.poolOffset = image_.linkByte & 0x0F;
    image_.cellSize = image_.linkByte >> 4;
    if (image_.bytes[1] != kUjpOpcode) {
      return Fail(1, "the entry jump is missing: byte " + HexDigits(image_.bytes[1], 2) +
                         " where ujp (7D) must stand");
    }
    if (image_.poolOffset != 0 && image_.poolOffset < EntryVectorSize) {
      return Fail(0, "the link byte puts the constant pool at offset " +
                         Decimal(image_.poolOffset) + ", inside the entry vector");
    }
    pending_.push_back({1, kNoOrigin});
    return true;
  }

  // The two address-bounds records stand at the pool offset whenever it is not 0.
  void ReferBoundsRecords() {
    if (image_.poolOffset == 0) return;
    references_.push_back({PoolKind::AddressBounds, image_.poolOffset, 0});
    references_.push_back({PoolKind::AddressBounds, image_.poolOffset + AddressBoundsSize, 0});
  }

  bool FollowCode() {
    ReferBoundsRecords();
    while (!pending_.empty()) {
      PendingCode code = pending_.back();
      pending_.pop_back();
      if (!Visit(code)) return false;
    }
    image_.entry = static_cast<uint32_t>(image_.instructions.front().operands[0]);
    return true;
  }

  // Decodes the instructions from `code.address` on until the flow ends or reaches known code.
  bool Visit(PendingCode code) {
    uint32_t address = code.address;
    for (;;) {
      if (address >= Size()) return Fail(address, "the code runs past the end of the image");
      int32_t owner = owner_[address];
      if (owner != kUnowned) {
        const Instruction& known = image_.instructions[static_cast<size_t>(owner)];
        if (known.address == address) return true;
        return Fail(
            address,
            (code.from == kNoOrigin || address != code.address ? std::string("the code")
                                                               : "the " + WhatLeads(code.from)) +
                " leads into the middle of the instruction at " + HexAddress(known.address));
      }
      std::optional<Instruction> instruction = DecodeInstruction(image_.bytes, address, fault_);
      if (!instruction || !Claim(*instruction) || !Follow(*instruction)) return false;
      if (EndsFlow(*instruction->form)) return true;
      address = instruction->End();
    }
  }

  // "jump at 00C2", "call at 0100", "case table of the xjp at 00FC".
  std::string WhatLeads(uint32_t from) const {
    const Instruction& instruction = image_.instructions[static_cast<size_t>(owner_[from])];
    if (Is(*instruction.form, Opcode::Xjp)) return "case table of the xjp at " + HexAddress(from);
    return instruction.form->mnemonic + " at " + HexAddress(from);
  }

  bool Claim(const Instruction& instruction) {
    int32_t index = static_cast<int32_t>(image_.instructions.size());
    for (uint32_t at = instruction.address; at < instruction.End(); ++at) {
      if (owner_[at] != kUnowned) {
        return Fail(instruction.address,
                    "the instruction runs into the instruction at " +
                        HexAddress(image_.instructions[static_cast<size_t>(owner_[at])].address));
      }
      owner_[at] = index;
    }
    image_.instructions.push_back(instruction);
    return true;
  }

  bool Follow(const Instruction& instruction) {
    uint32_t target = 0;
    switch (ReferenceOf(instruction, target)) {
      case Reference::Jump:
      case Reference::Call:
        // The entry jump at 1 may be jumped to like any instruction; the link byte may not.
        if (target == 0 || target >= Size()) {
          return Fail(instruction.address,
                      instruction.form->mnemonic + " to " + HexAddress(target) +
                          (target == 0 ? ", the link byte" : ", outside the image"));
        }
        pending_.push_back({target, instruction.address});
        return true;
      case Reference::Pool:
        if (target < EntryVectorSize || target >= Size()) {
          return Fail(instruction.address,
                      instruction.form->mnemonic + " names " + HexAddress(target) +
                          (target < EntryVectorSize ? ", inside the entry vector"
                                                     : ", outside the image"));
        }
        references_.push_back(
            {*PoolKindOf(instruction.form->opcode), target, instruction.address});
        return true;
      case Reference::CaseTable:
        return FollowCaseTable(instruction);
      case Reference::None:
        return true;
    }
    return true;
  }

  // The table of an xjp is the run of ujp and ujc instructions right after it, as many as the
  // guard of the xjp allows: a ujp after the table (the statement after the case, often the
  // jump back of a loop) is not one of its entries.
  bool FollowCaseTable(const Instruction& xjp) {
    const uint64_t limit = GuardedCaseCount(image_.bytes, image_.instructions);
    uint32_t entries = 0;
    for (uint32_t at = xjp.End(); at < Size() && entries < limit; ++entries) {
      const OpcodeForm* form = OpcodeForms::Standard().Find(image_.bytes[at]);
      if (!form || (!Is(*form, Opcode::Ujp) && !Is(*form, Opcode::Ujc))) break;
      pending_.push_back({at, xjp.address});
      at += static_cast<uint32_t>(form->length);
    }
    image_.instructions[static_cast<size_t>(owner_[xjp.address])].caseEntries = entries;
    return true;
  }

  struct PoolReference {
    PoolKind kind;
    uint32_t address;
    uint32_t from;  // the instruction that names it (0 for the two bounds records)
  };

  bool ReadPool() {
    SortByAddress(references_);
    for (const PoolReference& reference : references_) {
      if (!image_.pool.empty() && image_.pool.back().address == reference.address) {
        if (image_.pool.back().kind == reference.kind) continue;
        return Fail(reference.address, "the pool record is named as " +
                                           std::string(NamesOf(image_.pool.back().kind).recordName) + " and as " +
                                           std::string(NamesOf(reference.kind).recordName));
      }
      if (!ReadRecord(reference)) return false;
    }
    return true;
  }

  std::string Naming(const PoolReference& reference) const {
    return reference.from == 0 ? std::string("the address-bounds record")
                               : "the " + std::string(NamesOf(reference.kind).kindName) + " named at " +
                                     HexAddress(reference.from);
  }

  bool ReadRecord(const PoolReference& reference) {
    PoolRecord record;
    record.kind = reference.kind;
    record.address = reference.address;
    if (std::optional<std::string> problem = ReadPoolRecord(image_.bytes, record)) {
      return Fail(record.address, Naming(reference) + " " + *problem);
    }
    for (uint32_t at = record.address; at < record.address + record.length; ++at) {
      if (owner_[at] != kUnowned) {
        return Fail(record.address, Naming(reference) + " runs into the " + WhatOwns(owner_[at]));
      }
    }
    int32_t index = static_cast<int32_t>(image_.instructions.size() + image_.pool.size());
    std::fill(owner_.begin() + record.address, owner_.begin() + record.address + record.length,
              index);
    image_.pool.push_back(std::move(record));
    return true;
  }

  std::string WhatOwns(int32_t owner) const {
    size_t index = static_cast<size_t>(owner);
    if (index < image_.instructions.size()) {
      return "instruction at " + HexAddress(image_.instructions[index].address);
    }
    return "pool record at " + HexAddress(image_.pool[index - image_.instructions.size()].address);
  }

  // Every byte in one row: the instructions, unreached instructions and records, each list in
  // address order, merged; data for the bytes between them.
  void BuildRows() {
    RowCursor<Instruction> reached{RowKind::Instruction, image_.instructions};
    RowCursor<Instruction> unreached{RowKind::Unreached, image_.unreached};
    RowCursor<PoolRecord> records{RowKind::Pool, image_.pool};
    std::vector<ImageRow>& rows = image_.rows;
    // At most a data row before each item and one at the end; what is not used is never
    // written, so it takes no memory.
    const size_t items = image_.instructions.size() + image_.unreached.size() + image_.pool.size();
    rows.reserve(2 * items + 2);
    rows.push_back({RowKind::LinkByte, 0, 1, 0});
    uint32_t at = 1;
    while (at < Size()) {
      const uint32_t next =
          std::min({reached.Address(), unreached.Address(), records.Address(), Size()});
      if (next > at) {
        rows.push_back({RowKind::Data, at, next - at, 0});
      } else if (reached.Address() == at) {
        rows.push_back(reached.Take());
      } else if (unreached.Address() == at) {
        rows.push_back(unreached.Take());
      } else {
        rows.push_back(records.Take());
      }
      at = rows.back().address + rows.back().length;
    }
  }

  // The next item of a list that rows show.
  template <typename Item>
  struct RowCursor {
    RowKind kind;
    const std::vector<Item>& items;
    size_t next = 0;

    // The address of the next item; beyond every address when there is none.
    uint32_t Address() const {
      return next < items.size() ? items[next].address : std::numeric_limits<uint32_t>::max();
    }
    ImageRow Take() {
      const Item& item = items[next];
      return {kind, item.address, LengthOf(item), static_cast<uint32_t>(next++)};
    }
  };
  static uint32_t LengthOf(const Instruction& instruction) { return instruction.Length(); }
  static uint32_t LengthOf(const PoolRecord& record) { return record.length; }

  DecodedImage image_;
  std::vector<int32_t> owner_;
  std::vector<PendingCode> pending_;
  std::vector<PoolReference> references_;
  DecodeFault fault_;
};

template <typename Item>
const Item* FindByAddress(const std::vector<Item>& items, uint32_t address) {
  auto found = std::lower_bound(items.begin(), items.end(), address,
                                [](const Item& item, uint32_t a) { return item.address < a; });
  return found != items.end() && found->address == address ? &*found : nullptr;
}

}  // namespace

Reference ReferenceOf(const Instruction& instruction, uint32_t& target) {
  switch (instruction.form->opcode) {
    case Opcode::Ujp:
    case Opcode::Fjp:
      target = static_cast<uint32_t>(instruction.operands[0]);
      return Reference::Jump;
    case Opcode::Cup:
      target = static_cast<uint32_t>(instruction.operands[1]);
      return Reference::Call;
    case Opcode::Xjp:
      target = instruction.End();
      return Reference::CaseTable;
    default:
      if (!PoolKindOf(instruction.form->opcode)) return Reference::None;
      target = static_cast<uint32_t>(instruction.operands[0]);
      return Reference::Pool;
  }
}

bool EndsFlow(const OpcodeForm& form) {
  switch (form.opcode) {
    case Opcode::Ujp:
    case Opcode::Xjp:
    case Opcode::Retx:
    case Opcode::Retp:
    case Opcode::Stp:
    case Opcode::Ujc:
      return true;
    default:
      return false;
  }
}

std::optional<Instruction> DecodeInstruction(const std::vector<uint8_t>& bytes, uint32_t address,
                                             DecodeFault& fault) {
  const uint32_t size = static_cast<uint32_t>(bytes.size());
  const OpcodeForm* form = address < size ? OpcodeForms::Standard().Find(bytes[address]) : nullptr;
  if (!form) {
    std::string what = address < size ? "byte " + HexDigits(bytes[address], 2) +
                                            " is not an opcode (opcodes are 00 to 7F)"
                                      : "the code runs past the end of the image";
    fault = DecodeFault{address, "offset " + HexAddress(address) + ": " + what};
    return std::nullopt;
  }
  if (static_cast<uint64_t>(address) + static_cast<uint64_t>(form->length) > size) {
    fault = DecodeFault{address, "offset " + HexAddress(address) + ": the instruction " +
                                     form->listingName + " is cut off by the end of the image"};
    return std::nullopt;
  }
  Instruction instruction;
  instruction.address = address;
  instruction.form = form;
  uint32_t at = address + 1;
  for (int i = 0; i < form->operandCount; ++i) {
    const OperandLayout& layout = form->operands[static_cast<size_t>(i)];
    instruction.operands[static_cast<size_t>(i)] =
        layout.bytes == 0 ? layout.impliedValue : ReadBigEndian(bytes, at, layout.bytes, false);
    at += layout.bytes;
  }
  return instruction;
}

const Instruction* DecodedImage::InstructionAt(uint32_t address) const {
  return FindByAddress(instructions, address);
}

const PoolRecord* DecodedImage::PoolRecordAt(uint32_t address) const {
  return FindByAddress(pool, address);
}

namespace {

uint32_t SizeOf(const std::vector<Instruction>& code) {
  uint32_t size = 0;
  for (const Instruction& instruction : code) size += instruction.Length();
  return size;
}

}  // namespace

uint32_t DecodedImage::CodeSize() const { return SizeOf(instructions); }

uint32_t DecodedImage::UnreachedCodeSize() const { return SizeOf(unreached); }

uint32_t DecodedImage::PoolSize() const {
  uint32_t size = 0;
  for (const PoolRecord& record : pool) size += record.length;
  return size;
}

DecodeResult DecodeImage(std::string_view image) {
  return Decoder(image).Run();
}

}  // namespace kelpmoor
