// The machine inside: its cells, its registers and the steps that run outside the loop, for
// the files of the runner and for the tests that run it one instruction at a time.
//
// The store is one row of cells, as in the P4 interpreter (see store_layout.h). A cell holds
// 64 bits: integers, characters, booleans and addresses as their 32-bit pattern, reals as
// their double, and a set as the marker SetCell, its elements lying in the set plane beside
// the store at the same address. String constants stay in the program and have addresses of
// their own above the store.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "run/machine.h"
#include "run/program.h"
#include "run/store_layout.h"

namespace kelpmoor::machine {

using Cell = uint64_t;

// A signalling NaN: no real arithmetic ever makes it, and no 32-bit value is it.
inline constexpr Cell SetCell = 0x7FF45E7000000000ull;

// A character carries a mark above its 32 bits, so that incx wraps it within 0..255 as pint's
// incc does (the bytecode has one incx for every type); whatever reads it as a number sees
// only its low bits.
inline constexpr Cell CharMark = Cell{1} << 32;

inline int32_t Int(Cell c) { return static_cast<int32_t>(static_cast<uint32_t>(c)); }
inline Cell FromInt(int32_t v) { return static_cast<uint32_t>(v); }
inline Cell FromInt64(int64_t v) { return static_cast<uint32_t>(v); }
inline Cell FromBool(bool b) { return b ? 1 : 0; }
inline double Real(Cell c) { return std::bit_cast<double>(c); }
inline Cell FromReal(double d) { return std::bit_cast<Cell>(d); }
inline Cell Wrap(uint64_t v) { return static_cast<uint32_t>(v); }
inline Cell FromChar(uint64_t c) { return CharMark | (c & 0xFF); }
// deci q.
inline Cell Decremented(Cell c, int32_t q) {
  return Wrap(c - static_cast<uint64_t>(static_cast<int64_t>(q)));
}
// incx q: a character stays a character.
inline Cell Incremented(Cell c, int32_t q) {
  const uint64_t sum = c + static_cast<uint64_t>(static_cast<int64_t>(q));
  return (c >> 32) == 1 ? FromChar(sum) : Wrap(sum);
}

// A run-time error on its way out of the loop.
struct Trap {
  std::string message;
};

[[noreturn]] void Fail(std::string message);
[[noreturn]] [[gnu::noinline]] void StaticLinkLost();

// The address of a block (of the store or a string constant) that a cell holds.
uint32_t BlockAddress(Cell cell);

// The registers: the top of the stack, the current frame, the lowest cell of the heap and the
// highest cell the current procedure's stack may reach.
struct Registers {
  int64_t sp = -1;
  int64_t mp = 0;
  int64_t np = 0;
  int64_t ep = InitialExtremePointer;
};

// The loops over the steps (machine_loop.cpp). Fast runs the joint steps of a program whose
// stack depths are proven (Program::proven) without the checks the proof makes needless, and
// Lean does so for a program that makes no sets, without looking for sets either; Checked runs
// them with every check and counts the steps; Own runs every instruction as its own step, with
// every check, and is the one that counts, traces and reports the step limit.
enum class LoopKind : uint8_t { Fast, Lean, Checked, Own };

// How a loop ends: at stp, or by handing the run over to another loop at a step. A joint step
// that meets anything out of its ordinary way hands its instructions over to Own, which runs
// them one by one (and so reports any error exactly) and hands back.
struct Handover {
  bool stopped = false;
  LoopKind next = LoopKind::Own;
  // The loop Own hands back to after `steps` steps (0: Own runs to the end).
  LoopKind back = LoopKind::Own;
  size_t step = 0;
  uint32_t steps = 0;
};

// A step as a loop runs it: where its code lies (or its code, where the loop is a switch) and
// its operands, with the targets of jumps and calls as slots; for a joint step, a is its Joint
// and b where it jumps to (the target of its fjp or its closing ujp), or -1.
struct Slot {
  uintptr_t handler = 0;
  int32_t a = 0;
  int32_t b = 0;
};

// The steps as a loop runs them. Own has a slot for every step; Fast and Checked one for
// every step that is not inside a joint step, so that a joint step, too, goes on with the
// slot after it.
struct Layout {
  std::vector<Slot> slots;
  // The slot of each step (-1 inside a joint step), and the step of each slot; empty for Own.
  std::vector<int32_t> slotOf;
  std::vector<int32_t> stepOf;
};

class Machine {
 public:
  Machine(const Program& program, const MachineOptions& options, MachineFiles& files);

  // Runs from the entry step to stp, to the first run-time error or to the first write that
  // fails.
  RunOutcome Run();

  // The store, the registers and the set plane, which tests set up before a run and read
  // after it.
  Cell* Store() { return store_; }
  Registers& State() { return reg_; }
  // Inline: every set step reaches its bits through it.
  SetBits& Plane(int64_t address) {
    std::unique_ptr<SetBits[]>& chunk = planes_[static_cast<size_t>(address >> kPlaneShift)];
    if (!chunk) NewPlaneChunk(chunk);
    return chunk[static_cast<size_t>(address) & ((size_t{1} << kPlaneShift) - 1)];
  }

 private:
  // A run-time error at the instruction being executed.
  RunError ErrorHere(std::string message) const;
  template <LoopKind kKind>
  Handover Loop(size_t start, uint32_t ownSteps);
  // The steps as the loop of `kind` runs them, made on its first use from its table of
  // handlers (by step code).
  const Layout& LayoutOf(LoopKind kind, const uintptr_t* handlers);
  // Whether the loop of `kind` runs the joint step of `step`.
  bool RunsJoint(LoopKind kind, const Step& step) const;
  // Makes the slots of the layout of `kind` (a loop of joint steps), not yet their handlers.
  void DivideIntoSlots(LoopKind kind);
  // Whether a step begins a slot of the loop of `kind`.
  bool BeginsSlot(LoopKind kind, size_t step) const;

  // --- cells and addresses ---
  std::string BadAddress(int64_t address) const;
  // The address a cell holds, which must lie in the store.
  uint32_t StoreAddress(Cell cell) const;
  SetBits& SetAt(int64_t address) {
    if (store_[address] != SetCell) NotASet();
    return Plane(address);
  }
  [[noreturn]] static void NotASet();
  // The set plane is made in chunks of 2^kPlaneShift cells, each when a set first lies in it.
  static constexpr int kPlaneShift = 12;
  static void NewPlaneChunk(std::unique_ptr<SetBits[]>& chunk);
  void StoreSet(int64_t address, const SetBits& bits);
  // A set moves with its cell.
  void CopyPlane(int64_t to, int64_t from) { Plane(to) = Plane(from); }
  // A load from the buffer cell of an input file sees the byte the file is at.
  void RefreshBuffer(int64_t address);
  // The frame `levels` static links out from the current one.
  int64_t Base(int64_t frame, int32_t levels) const {
    for (int32_t i = 0; i < levels; ++i) {
      const Cell link = store_[frame + FrameStaticLink];
      if (link >= cells_) StaticLinkLost();
      frame = static_cast<int64_t>(link);
    }
    return frame;
  }

  // --- the steps that are functions of their own; they work on the saved registers ---
  void Need(int64_t cells) const;
  void CompareSets(StepCode code);
  // Whether CompareSets can compare the cells at these addresses by this relation.
  bool SetsCompare(StepCode code, int64_t left, int64_t right) const;
  void CompareReals(StepCode code);
  void CompareBlocks(StepCode code, int32_t cells);
  void RealArithmetic(StepCode code);
  void Ind(int32_t offset);
  void CaseJump(const Step& step);
  void Move(int32_t cells);
  void StandardProcedure(StepCode code);
  void HeapProcedure(StepCode code);
  // Cell `index` of the block at `address`: of the store, or of a string constant.
  Cell BlockCell(uint32_t address, int32_t index);

  // --- files ---
  uint32_t FileAddress(Cell cell) const;
  InputText& Input(uint32_t file);
  OutputText& Output(uint32_t file);
  void MarkRead(uint32_t file);
  void WriteSet(OutputText& out, int64_t address, int32_t width);

  void TraceStep(size_t index, int64_t sp);
  // Own's accounts of a step about to run: false, after it is counted (a step limit reached
  // stops the run) and traced; true where Own has run the steps it was given.
  bool Account(size_t step, int64_t sp, bool limited);

  const Program& program_;
  const MachineOptions& options_;
  MachineFiles& files_;
  const uint64_t cells_;
  // The joint steps' constants, a guard, the store and a guard behind it; allocated untouched,
  // so that a short run pays only for the cells it uses.
  std::unique_ptr<Cell[], void (*)(void*)> memory_;
  Cell* const store_;
  std::vector<std::unique_ptr<SetBits[]>> planes_;
  const uint32_t nil_;
  // The joints, with the places of constants made addresses below the store.
  std::vector<Joint> joints_;
  Layout layouts_[4];
  // Fast or Lean, whichever the program takes.
  const LoopKind fast_;
  // The step being executed (for the message of a run-time error), and the step a case jump
  // goes on with.
  size_t current_ = 0;
  size_t next_ = 0;
  // The registers, while a step of its own runs; the loop holds them in locals otherwise.
  Registers reg_;
  // The steps still allowed, and the steps Own has still to run before it hands back.
  uint64_t budget_ = 0;
  uint32_t ownLeft_ = 0;
  bool inputStale_ = true;
  bool prdStale_ = true;
};

}  // namespace kelpmoor::machine
