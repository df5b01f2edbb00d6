// Reads an image back: the entry vector, then the code reached from the entry, then the pool
// records the code names; what is left is data.
#include "bytecode/image_decoder.h"

#include <algorithm>
#include <limits>

#include "driver/text.h"

namespace kelpmoor {

namespace {

constexpr uint8_t kUjpOpcode = NumberOf(Opcode::Ujp);
constexpr uint32_t kEntryVectorSize = 4;  // the link byte and the entry jump
constexpr uint32_t kAddressBoundsSize = 9;
constexpr int32_t kUnowned = -1;
constexpr uint32_t kNoOrigin = 0;  // code reached from the entry vector itself

// Code still to be decoded, and the instruction whose jump, call or case table leads there.
struct PendingCode {
  uint32_t address;
  uint32_t from;
};

int32_t ReadBigEndian(const std::vector<uint8_t>& bytes, uint32_t at, uint32_t count,
                      bool signExtend) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  if (signExtend && count > 0 && count < 4 && (bytes[at] & 0x80) != 0) {
    value |= ~0u << (8 * count);
  }
  return static_cast<int32_t>(value);
}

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
    if (Size() < kEntryVectorSize) {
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
    if (image_.poolOffset != 0 && image_.poolOffset < kEntryVectorSize) {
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
    references_.push_back({PoolKind::AddressBounds, image_.poolOffset + kAddressBoundsSize, 0});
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
        if (target < kEntryVectorSize || target >= Size()) {
          return Fail(instruction.address,
                      instruction.form->mnemonic + " names " + HexAddress(target) +
                          (target < kEntryVectorSize ? ", inside the entry vector"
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

  // The table of an xjp is the run of ujp and ujc instructions right after it. pcom guards it
  // with "chki bounds, ldci minimum, sbi" right before the xjp; then the table has one entry
  // per value of the bounds, and a ujp that follows it (the statement after the case, often
  // the jump back of a loop) is not one of its entries.
  bool FollowCaseTable(const Instruction& xjp) {
    const uint64_t limit = GuardedCaseCount();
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

  // The number of case values of the chki that guards the xjp just decoded (the last of
  // image_.instructions), or no limit when the three instructions before it are not that guard.
  uint64_t GuardedCaseCount() const {
    constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();
    const std::vector<Instruction>& decoded = image_.instructions;
    if (decoded.size() < 4) return kNoLimit;
    const Instruction& chki = decoded[decoded.size() - 4];
    const Instruction& ldci = decoded[decoded.size() - 3];
    const Instruction& sbi = decoded[decoded.size() - 2];
    if (!Is(*chki.form, Opcode::Chki) || !Is(*ldci.form, Opcode::Ldci) ||
        !Is(*sbi.form, Opcode::Sbi) ||
        chki.End() != ldci.address || ldci.End() != sbi.address ||
        sbi.End() != decoded.back().address) {
      return kNoLimit;
    }
    int32_t minimum = 0;
    int32_t maximum = 0;
    if (!ReadIntegerBounds(static_cast<uint32_t>(chki.operands[0]), minimum, maximum) ||
        minimum != ldci.operands[0] || maximum < minimum) {
      return kNoLimit;
    }
    return static_cast<uint64_t>(static_cast<int64_t>(maximum) - minimum) + 1;
  }

  // The values of a well-formed integer-bounds record at `at`; false for anything else.
  bool ReadIntegerBounds(uint32_t at, int32_t& minimum, int32_t& maximum) const {
    if (at >= Size()) return false;
    const uint32_t sizeMin = image_.bytes[at] >> 4;
    const uint32_t sizeMax = image_.bytes[at] & 15;
    if (!ValidSize(sizeMin) || !ValidSize(sizeMax)) return false;
    const uint32_t minBytes = sizeMin & 7;
    const uint32_t maxBytes = sizeMax & 7;
    if (static_cast<uint64_t>(at) + 1 + minBytes + maxBytes > Size()) return false;
    minimum = ReadBigEndian(image_.bytes, at + 1, minBytes, (sizeMin & 8) != 0);
    maximum = ReadBigEndian(image_.bytes, at + 1 + minBytes, maxBytes, (sizeMax & 8) != 0);
    return true;
  }

  struct PoolReference {
    PoolKind kind;
    uint32_t address;
    uint32_t from;  // the instruction that names it (0 for the two bounds records)
  };

  bool ReadPool() {
    std::sort(references_.begin(), references_.end(),
              [](const PoolReference& a, const PoolReference& b) { return a.address < b.address; });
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
    if (!MeasureRecord(reference, record)) return false;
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

  bool Available(const PoolReference& reference, uint32_t at, uint32_t count) {
    if (at + count <= Size()) return true;
    return Fail(reference.address, Naming(reference) + " is cut off by the end of the image");
  }

  bool MeasureRecord(const PoolReference& reference, PoolRecord& record) {
    const std::vector<uint8_t>& bytes = image_.bytes;
    const uint32_t at = record.address;
    switch (record.kind) {
      case PoolKind::AddressBounds:
        if (!Available(reference, at, kAddressBoundsSize)) return false;
        if (bytes[at] != 0x44) {
          return Fail(
              at, Naming(reference) + " has the size byte " + HexDigits(bytes[at], 2) + ", not 44");
        }
        record.minimum = ReadBigEndian(bytes, at + 1, 4, false);
        record.maximum = ReadBigEndian(bytes, at + 5, 4, false);
        record.length = kAddressBoundsSize;
        return true;
      case PoolKind::IntegerBounds:
        return MeasureIntegerBounds(reference, record);
      case PoolKind::String: {
        uint32_t end = at;
        while (end < Size() && bytes[end] != 0) ++end;
        if (end == Size()) {
          return Fail(at, Naming(reference) + " has no zero byte before the end of the image");
        }
        record.text.assign(bytes.begin() + at, bytes.begin() + end);
        record.length = end - at + 1;
        return true;
      }
      case PoolKind::Set:
        return MeasureSet(reference, record);
    }
    return true;
  }

  // A size nibble: 0 to 4 bytes, or 1 to 4 sign-extended bytes with 8 added.
  static bool ValidSize(uint32_t nibble) { return (nibble & 7) <= 4 && nibble != 8; }

  bool MeasureIntegerBounds(const PoolReference& reference, PoolRecord& record) {
    const uint32_t at = record.address;
    if (!Available(reference, at, 1)) return false;
    const uint32_t sizeMin = image_.bytes[at] >> 4;
    const uint32_t sizeMax = image_.bytes[at] & 15;
    if (!ValidSize(sizeMin) || !ValidSize(sizeMax)) {
      return Fail(at, Naming(reference) + " has the size byte " + HexDigits(image_.bytes[at], 2) +
                          ", which names no size");
    }
    const uint32_t length = 1 + (sizeMin & 7) + (sizeMax & 7);
    if (!Available(reference, at, length)) return false;
    ReadIntegerBounds(at, record.minimum, record.maximum);
    record.length = length;
    return true;
  }

  bool MeasureSet(const PoolReference& reference, PoolRecord& record) {
    const uint32_t at = record.address;
    if (!Available(reference, at, 1)) return false;
    const uint32_t count = image_.bytes[at];
    if (!Available(reference, at, 1 + count)) return false;
    record.setBytes = count;
    record.length = 1 + count;
    // The byte of the highest elements comes first, that of elements 0 to 7 last.
    for (uint32_t byte = 0; byte < count; ++byte) {
      uint8_t bits = image_.bytes[at + count - byte];
      for (uint32_t bit = 0; bit < 8; ++bit) {
        if ((bits >> bit) & 1) record.elements.push_back(static_cast<int32_t>(8 * byte + bit));
      }
    }
    return true;
  }

  // Until here owner_ indexes the instructions in the order they were found.
  void BuildRows() {
    std::sort(image_.instructions.begin(), image_.instructions.end(),
              [](const Instruction& a, const Instruction& b) { return a.address < b.address; });
    std::vector<ImageRow>& rows = image_.rows;
    rows.push_back({RowKind::LinkByte, 0, 1, 0});
    size_t nextInstruction = 0;
    size_t nextRecord = 0;
    uint32_t at = 1;
    while (at < Size()) {
      if (nextInstruction < image_.instructions.size() &&
          image_.instructions[nextInstruction].address == at) {
        const Instruction& instruction = image_.instructions[nextInstruction];
        rows.push_back({RowKind::Instruction, at, instruction.Length(),
                        static_cast<uint32_t>(nextInstruction++)});
        at = instruction.End();
      } else if (nextRecord < image_.pool.size() && image_.pool[nextRecord].address == at) {
        const PoolRecord& record = image_.pool[nextRecord];
        rows.push_back({RowKind::Pool, at, record.length, static_cast<uint32_t>(nextRecord++)});
        at += record.length;
      } else {
        // Every byte claimed is claimed from the start of its instruction or record, so an
        // owned byte here would be a fault of the decoder; it is shown as data all the same.
        uint32_t end = at + 1;
        while (end < Size() && owner_[end] == kUnowned) ++end;
        rows.push_back({RowKind::Data, at, end - at, 0});
        at = end;
      }
    }
  }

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

uint32_t DecodedImage::CodeSize() const {
  uint32_t size = 0;
  for (const Instruction& instruction : instructions) size += instruction.Length();
  return size;
}

uint32_t DecodedImage::PoolSize() const {
  uint32_t size = 0;
  for (const PoolRecord& record : pool) size += record.length;
  return size;
}

DecodeResult DecodeImage(std::string_view image) {
  return Decoder(image).Run();
}

}  // namespace kelpmoor
