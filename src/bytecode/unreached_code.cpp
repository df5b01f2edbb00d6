// Unreached code: the gaps between what the entry reaches, decoded when they decode whole.
//
// A gap decodes when its bytes are valid instructions to its last byte, each jump or call leads
// to an instruction, each record it names can be read, and its flow ends in the gap or runs on
// into an instruction.
//
// The gaps are tried from the highest down. The link stage puts the pool below the code, so a
// string that only unreached code names lies below that code: trying the code first lets it
// claim the string as a record before the string's bytes are tried as code. A jump or call to
// a gap not tried yet is taken on trust and checked once every gap is tried; a gap whose jump
// then leads to no instruction is data after all, and so is every gap that leads into it.
#include "bytecode/unreached_code.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "bytecode/decoding.h"

namespace kelpmoor {

namespace {

// What holds a byte (holder_): the number of a gap decoded as code, from 0 up, or one of these.
constexpr int32_t kFree = -1;
constexpr int32_t kReached = -2;  // a reached instruction or record, or the entry vector
constexpr int32_t kRecord = -3;   // a record that only unreached code names

// One gap decoded as code.
struct Gap {
  std::vector<Instruction> instructions;
  // Where in unreached code its jumps, its calls and its last instruction's flow lead (into
  // itself too); each must be an instruction of a gap that decoded.
  std::vector<uint32_t> targets;
  // The records only unreached code names that it names (indices into records_).
  std::vector<size_t> records;
  bool accepted = true;
};

// A record that only unreached code names, and how many accepted gaps name it.
struct NamedRecord {
  PoolRecord record;
  int namers = 0;
};

class UnreachedDecoder {
 public:
  explicit UnreachedDecoder(DecodedImage& image)
      : image_(image), holder_(image.bytes.size(), kFree), start_(image.bytes.size(), false) {
    std::fill_n(holder_.begin(), std::min<size_t>(EntryVectorSize, holder_.size()), kReached);
    for (const Instruction& instruction : image.instructions) {
      Hold(instruction.address, instruction.Length(), kReached);
      start_[instruction.address] = true;
    }
    for (size_t i = 0; i < image.pool.size(); ++i) {
      Hold(image.pool[i].address, image.pool[i].length, kReached);
      reachedRecordAt_.emplace(image.pool[i].address, i);
    }
  }

  void Run() {
    uint32_t below = Size();
    for (;;) {
      while (below > 0 && holder_[below - 1] != kFree) --below;
      if (below == 0) break;
      uint32_t first = below;
      while (first > 0 && holder_[first - 1] == kFree) --first;
      TryGap(first, below);
      below = first;
    }
    CheckTargets();
    Commit();
  }

 private:
  uint32_t Size() const { return static_cast<uint32_t>(image_.bytes.size()); }

  void Hold(uint32_t address, uint32_t length, int32_t holder) {
    std::fill_n(holder_.begin() + address, length, holder);
  }

  // Decodes the gap [first, end) whole into instructions; nothing when it does not decode so.
  std::optional<std::vector<Instruction>> Tile(uint32_t first, uint32_t end) const {
    std::vector<Instruction> tile;
    // An instruction takes a byte at least; room never written takes no memory, and the tile
    // never grows by copying.
    tile.reserve(end - first);
    DecodeFault ignored;
    for (uint32_t at = first; at < end; at = tile.back().End()) {
      std::optional<Instruction> instruction = DecodeInstruction(image_.bytes, at, ignored);
      if (!instruction || instruction->End() > end) return std::nullopt;
      tile.push_back(*instruction);
      if (instruction->form->opcode == Opcode::Xjp) CountCaseEntries(tile, end);
    }
    return tile;
  }

  // The case table of the xjp just decoded: the ujp and ujc instructions after it in the gap,
  // as many as its guard allows.
  void CountCaseEntries(std::vector<Instruction>& tile, uint32_t end) const {
    const uint64_t limit = GuardedCaseCount(image_.bytes, tile);
    uint32_t entries = 0;
    for (uint32_t at = tile.back().End(); at < end && entries < limit; ++entries) {
      const OpcodeForm* form = OpcodeForms::Standard().Find(image_.bytes[at]);
      if (!form || (form->opcode != Opcode::Ujp && form->opcode != Opcode::Ujc)) break;
      at += static_cast<uint32_t>(form->length);
    }
    tile.back().caseEntries = entries;
  }

  void TryGap(uint32_t first, uint32_t end) {
    std::optional<std::vector<Instruction>> tile = Tile(first, end);
    if (!tile) return;
    const int32_t number = static_cast<int32_t>(gaps_.size());
    Gap& gap = gaps_.emplace_back();
    gap.instructions = std::move(*tile);
    for (const Instruction& instruction : gap.instructions) {
      Hold(instruction.address, instruction.Length(), number);
      start_[instruction.address] = true;
    }
    if (!FollowReferences(gap)) Reject(gap);
  }

  // Checks where the gap's instructions lead and claims the records they name. Like reached
  // code, the code of a gap may not run on past the end of the image or into a record: its
  // last instruction ends the flow or is followed by an instruction.
  bool FollowReferences(Gap& gap) {
    const Instruction& last = gap.instructions.back();
    if (!EndsFlow(*last.form) && !FollowJump(gap, last.End())) return false;
    for (const Instruction& instruction : gap.instructions) {
      uint32_t target = 0;
      switch (ReferenceOf(instruction, target)) {
        case Reference::Jump:
        case Reference::Call:
          if (!FollowJump(gap, target)) return false;
          break;
        case Reference::Pool:
          if (!ClaimRecord(gap, *PoolKindOf(instruction.form->opcode), target)) return false;
          break;
        case Reference::CaseTable:
        case Reference::None:
          break;
      }
    }
    return true;
  }

  // A jump or call leads to a reached instruction, or into unreached code: to an instruction
  // of a gap that decoded, or into a gap that may yet decode; CheckTargets looks again.
  bool FollowJump(Gap& gap, uint32_t target) {
    if (target == 0 || target >= Size()) return false;
    const int32_t holder = holder_[target];
    if (holder == kReached) return start_[target];
    if (holder == kRecord || (holder >= 0 && !start_[target])) return false;
    gap.targets.push_back(target);
    return true;
  }

  // The record of the kind at the address: a reached one, one that unreached code names
  // already, or one read from free bytes.
  bool ClaimRecord(Gap& gap, PoolKind kind, uint32_t address) {
    if (address < EntryVectorSize || address >= Size()) return false;
    if (auto reached = reachedRecordAt_.find(address); reached != reachedRecordAt_.end()) {
      return image_.pool[reached->second].kind == kind;
    }
    if (auto named = recordAt_.find(address); named != recordAt_.end()) {
      NamedRecord& known = records_[named->second];
      if (known.record.kind != kind) return false;
      if (std::find(gap.records.begin(), gap.records.end(), named->second) == gap.records.end()) {
        ++known.namers;
        gap.records.push_back(named->second);
      }
      return true;
    }
    PoolRecord record;
    record.kind = kind;
    record.address = address;
    record.reached = false;
    if (ReadPoolRecord(image_.bytes, record)) return false;
    for (uint32_t at = address; at < address + record.length; ++at) {
      if (holder_[at] != kFree) return false;
    }
    Hold(address, record.length, kRecord);
    recordAt_.emplace(address, records_.size());
    gap.records.push_back(records_.size());
    records_.push_back({std::move(record), 1});
    return true;
  }

  // The gap is data after all: its bytes are free again, and so are those of the records that
  // no other gap names.
  void Reject(Gap& gap) {
    gap.accepted = false;
    for (const Instruction& instruction : gap.instructions) {
      Hold(instruction.address, instruction.Length(), kFree);
      start_[instruction.address] = false;
    }
    for (size_t index : gap.records) {
      NamedRecord& named = records_[index];
      if (--named.namers > 0) continue;
      Hold(named.record.address, named.record.length, kFree);
      recordAt_.erase(named.record.address);
    }
    gap.records.clear();
  }

  // Every jump and call into unreached code must lead to an instruction of a gap that decoded;
  // a gap that fails so is rejected, and the gaps that lead into it are checked again.
  void CheckTargets() {
    std::vector<std::vector<size_t>> leadingInto(gaps_.size());
    std::vector<size_t> toCheck;
    for (size_t i = 0; i < gaps_.size(); ++i) {
      if (gaps_[i].accepted) toCheck.push_back(i);
    }
    while (!toCheck.empty()) {
      const size_t index = toCheck.back();
      toCheck.pop_back();
      Gap& gap = gaps_[index];
      if (!gap.accepted) continue;
      for (uint32_t target : gap.targets) {
        const int32_t holder = holder_[target];
        if (holder >= 0 && start_[target]) {
          leadingInto[static_cast<size_t>(holder)].push_back(index);
          continue;
        }
        Reject(gap);
        toCheck.insert(toCheck.end(), leadingInto[index].begin(), leadingInto[index].end());
        break;
      }
    }
  }

  // Hands the accepted gaps and their records over to the image, in address order: the gaps
  // were tried from the highest down.
  void Commit() {
    size_t count = 0;
    for (const Gap& gap : gaps_) count += gap.accepted ? gap.instructions.size() : 0;
    for (auto gap = gaps_.rbegin(); gap != gaps_.rend(); ++gap) {
      if (!gap->accepted) continue;
      if (gap->instructions.size() == count) {
        image_.unreached = std::move(gap->instructions);  // one gap holds all: no copy
        break;
      }
      image_.unreached.reserve(count);
      image_.unreached.insert(image_.unreached.end(), gap->instructions.begin(),
                              gap->instructions.end());
      gap->instructions = {};
    }
    const size_t reached = image_.pool.size();
    for (NamedRecord& named : records_) {
      if (named.namers > 0) image_.pool.push_back(std::move(named.record));
    }
    // The reached records are in address order already.
    const auto unreached = image_.pool.begin() + static_cast<std::ptrdiff_t>(reached);
    std::sort(unreached, image_.pool.end(), ByAddress());
    std::inplace_merge(image_.pool.begin(), unreached, image_.pool.end(), ByAddress());
  }

  DecodedImage& image_;
  std::vector<int32_t> holder_;
  // Whether an instruction, reached or of a gap that decoded, begins at the address.
  std::vector<bool> start_;
  std::unordered_map<uint32_t, size_t> reachedRecordAt_;
  std::unordered_map<uint32_t, size_t> recordAt_;
  std::vector<Gap> gaps_;
  std::vector<NamedRecord> records_;
};

}  // namespace

void DecodeUnreachedCode(DecodedImage& image) { UnreachedDecoder(image).Run(); }

}  // namespace kelpmoor
