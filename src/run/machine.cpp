// The machine around its loop: the store and its planes, the run and how it ends, the checks of
// addresses taken from cells, indirect loads and moves of blocks, case jumps and the trace.
//
// The loop (machine_loop.cpp) keeps the registers in locals. Operand addresses are at most
// 65535 cells from a frame, so a guard of that many cells behind the store lets frame-relative
// accesses go unchecked once the frame itself is known to lie in the store; every address
// taken from a cell is checked. Rare and heavy steps are functions of their own, here and in
// machine_procedures.cpp and machine_values.cpp, which see the registers through the members
// they are saved to.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#include "driver/text.h"
#include "run/machine_internal.h"

namespace kelpmoor {

namespace machine {

namespace {

// Cells behind the store that frame-relative accesses may reach (operands are 16 bits), and a
// few before it, so that no slip of the stack pointer below 0 leaves the allocation.
constexpr size_t kGuardAfter = 65536 + 8;
constexpr size_t kGuardBefore = 8;

}  // namespace

void Fail(std::string message) { throw Trap{std::move(message)}; }

uint32_t BlockAddress(Cell cell) {
  if (cell > 0xFFFFFFFFu) Fail("a set or a real is used as an address");
  return static_cast<uint32_t>(cell);
}

namespace {

// The constants of joint steps lie below the guard before the store.
Cell* AllocateMemory(size_t constants, size_t storeCells) {
  void* memory = std::calloc(constants + kGuardBefore + storeCells + kGuardAfter, sizeof(Cell));
  if (!memory) throw std::bad_alloc();
  return static_cast<Cell*>(memory);
}

// The cell a constant instruction pushes.
Cell ConstantCell(const Constant& constant, uint32_t nil) {
  if (constant.code == StepCode::Ldcn) return nil;
  return constant.code == StepCode::Ldcc ? FromChar(static_cast<uint32_t>(constant.value))
                                         : FromInt(constant.value);
}

}  // namespace

Machine::Machine(const Program& program, const MachineOptions& options, MachineFiles& files)
    : program_(program),
      options_(options),
      files_(files),
      cells_(options.storeCells),
      memory_(AllocateMemory(program.constants.size(), options.storeCells), std::free),
      store_(memory_.get() + program.constants.size() + kGuardBefore),
      planes_(((options.storeCells + kGuardAfter) >> kPlaneShift) + 1),
      nil_(std::max(PintNil, options.storeCells)),
      joints_(program.joints),
      fast_(program.makesSets ? LoopKind::Fast : LoopKind::Lean) {
  reg_.np = options.storeCells;
  // Constant k lies at -(guard + 1 + k).
  const int64_t below = -static_cast<int64_t>(kGuardBefore) - 1;
  for (size_t k = 0; k < program.constants.size(); ++k) {
    store_[below - static_cast<int64_t>(k)] = ConstantCell(program.constants[k], nil_);
  }
  for (Joint& joint : joints_) {
    for (Place* place : {&joint.first, &joint.second, &joint.target}) {
      if (place->constant) place->offset = static_cast<int32_t>(below - place->offset);
    }
  }
  DivideIntoSlots(fast_);
  DivideIntoSlots(LoopKind::Checked);
}

RunOutcome Machine::Run() {
  RunOutcome outcome;
  budget_ = options_.maxSteps != 0 ? options_.maxSteps : UINT64_MAX;
  // A trace and a watcher need every instruction on its own, the step limit the counting
  // loops; the fast loop takes a proven program that starts as the proof has it.
  Handover handover;
  handover.step = program_.entry;
  if (!options_.trace && !options_.watcher) {
    const size_t entry = program_.entry;
    const bool proven = program_.proven && reg_.sp - reg_.mp == program_.depths[entry] &&
                        reg_.mp + program_.reaches[entry] < reg_.np &&
                        reg_.mp >= program_.lowestFrames[entry];
    handover.next = proven && options_.maxSteps == 0 ? fast_ : LoopKind::Checked;
  }
  try {
    while (!handover.stopped) {
      // A loop of joint steps starts at a step that begins one of its slots; Own takes the
      // steps up to it.
      if (handover.next != LoopKind::Own && !BeginsSlot(handover.next, handover.step)) {
        handover = Handover{false, LoopKind::Own, handover.next, handover.step, 1};
      }
      switch (handover.next) {
        case LoopKind::Fast:
          handover = Loop<LoopKind::Fast>(handover.step, 0);
          break;
        case LoopKind::Lean:
          handover = Loop<LoopKind::Lean>(handover.step, 0);
          break;
        case LoopKind::Checked:
          handover = Loop<LoopKind::Checked>(handover.step, 0);
          break;
        case LoopKind::Own: {
          const LoopKind back = handover.back;
          handover = Loop<LoopKind::Own>(handover.step, handover.steps);
          if (!handover.stopped) handover.next = back;
          break;
        }
      }
    }
  } catch (const Trap& trap) {
    outcome.error = ErrorHere(trap.message);
  } catch (const OutputLimitReached& limit) {
    outcome.error = ErrorHere(limit.message);
  } catch (const OutputFailed&) {
    outcome.outputFailed = true;
  }
  return outcome;
}

RunError Machine::ErrorHere(std::string message) const {
  const Instruction& instruction = *program_.instructions[current_];
  return RunError{std::move(message), instruction.address, instruction.form->listingName};
}

bool Machine::BeginsSlot(LoopKind kind, size_t step) const {
  return kind == LoopKind::Own || layouts_[static_cast<size_t>(kind)].slotOf[step] >= 0;
}

void Machine::DivideIntoSlots(LoopKind kind) {
  Layout& layout = layouts_[static_cast<size_t>(kind)];
  const std::vector<Step>& steps = program_.steps;
  layout.slotOf.assign(steps.size(), -1);
  for (size_t i = 0; i < steps.size();) {
    layout.slotOf[i] = static_cast<int32_t>(layout.stepOf.size());
    layout.stepOf.push_back(static_cast<int32_t>(i));
    const bool joint = RunsJoint(kind, steps[i]);
    i += joint ? static_cast<size_t>(joints_[static_cast<size_t>(steps[i].joint)].span) : 1;
  }
}

bool Machine::RunsJoint(LoopKind kind, const Step& step) const {
  if (step.joint < 0 || kind == LoopKind::Own) return false;
  // Only Fast and Lean rely on the proof that such a frame lies above the file variables.
  return kind == fast_ || !joints_[static_cast<size_t>(step.joint)].nearFiles;
}

const Layout& Machine::LayoutOf(LoopKind kind, const uintptr_t* handlers) {
  Layout& layout = layouts_[static_cast<size_t>(kind)];
  if (!layout.slots.empty()) return layout;
  const std::vector<Step>& steps = program_.steps;
  const bool own = kind == LoopKind::Own;
  // Jumps and calls land on steps that begin a slot.
  auto slotOf = [&](int32_t step) { return own ? step : layout.slotOf[static_cast<size_t>(step)]; };
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!own && layout.slotOf[i] < 0) continue;
    const Step& step = steps[i];
    if (RunsJoint(kind, step)) {
      const Joint& joint = joints_[static_cast<size_t>(step.joint)];
      const int32_t jump = joint.jump >= 0 ? slotOf(joint.jump) : -1;
      layout.slots.push_back(Slot{handlers[static_cast<size_t>(step.code)], step.joint, jump});
      continue;
    }
    const bool jumps =
        step.own == StepCode::Ujp || step.own == StepCode::Fjp || step.own == StepCode::Cup;
    // Where the proof puts the frame above the file variables, no cell of it is a file's.
    StepCode code = step.own;
    if (kind == fast_ && code == StepCode::LodLocalFile &&
        program_.lowestFrames[i] > static_cast<int32_t>(PrrFileCell)) {
      code = StepCode::LodLocal;
    }
    layout.slots.push_back(
        Slot{handlers[static_cast<size_t>(code)], step.a, jumps ? slotOf(step.b) : step.b});
  }
  return layout;
}

std::string Machine::BadAddress(int64_t address) const {
  if (address >= nil_ && address < int64_t{nil_} + NilFields) return "nil pointer used";
  return "address " + Decimal(address) + " is outside the store";
}

uint32_t Machine::StoreAddress(Cell cell) const {
  if (cell >= cells_) {
    Fail(cell > 0xFFFFFFFFu ? std::string("a set or a real is used as an address")
                            : BadAddress(static_cast<int64_t>(cell)));
  }
  return static_cast<uint32_t>(cell);
}

void Machine::NewPlaneChunk(std::unique_ptr<SetBits[]>& chunk) {
  chunk = std::make_unique<SetBits[]>(size_t{1} << kPlaneShift);
}

void Machine::NotASet() { Fail("a set operation on a value that is not a set"); }

void Machine::StoreSet(int64_t address, const SetBits& bits) {
  store_[address] = SetCell;
  Plane(address) = bits;
}

void Machine::RefreshBuffer(int64_t address) {
  if (address == InputFileCell && inputStale_ && files_.input) {
    store_[InputFileCell] = FromChar(static_cast<uint64_t>(files_.input->Buffer()));
    inputStale_ = false;
  } else if (address == PrdFileCell && prdStale_ && files_.prd) {
    store_[PrdFileCell] = FromChar(static_cast<uint64_t>(files_.prd->Buffer()));
    prdStale_ = false;
  }
}

void StaticLinkLost() { Fail("the static link has been overwritten"); }

void Machine::Need(int64_t cells) const {
  if (reg_.sp + 1 < cells) Fail("the stack holds fewer values than the instruction takes");
}

void Machine::Ind(int32_t offset) {
  const Cell pointer = store_[reg_.sp];
  if (pointer >= StringBase && pointer <= 0xFFFFFFFFu) {
    store_[reg_.sp] = BlockCell(static_cast<uint32_t>(pointer), offset);
    return;
  }
  StoreAddress(pointer);
}

Cell Machine::BlockCell(uint32_t address, int32_t index) {
  if (address < StringBase) {
    const Cell at = static_cast<Cell>(address) + static_cast<uint32_t>(index);
    return store_[StoreAddress(at)];
  }
  // A string constant holds its characters up to its zero byte and blanks after them.
  const size_t string = (address - StringBase) >> StringShift;
  const size_t offset = (address & StringOffsetMask) + static_cast<uint32_t>(index);
  if (string >= program_.strings.size() || offset > StringOffsetMask) {
    Fail(BadAddress(static_cast<int64_t>(address) + index));
  }
  const std::string& text = program_.strings[string];
  return FromChar(offset < text.size() ? static_cast<unsigned char>(text[offset]) : ' ');
}

void Machine::Move(int32_t cells) {
  Need(2);
  const uint32_t from = BlockAddress(store_[reg_.sp]);
  const uint32_t to = StoreAddress(store_[reg_.sp - 1]);
  reg_.sp -= 2;
  if (cells <= 0) return;
  StoreAddress(static_cast<Cell>(to) + static_cast<uint32_t>(cells) - 1);
  if (from >= StringBase) {
    for (int32_t i = 0; i < cells; ++i) store_[to + static_cast<uint32_t>(i)] = BlockCell(from, i);
    return;
  }
  StoreAddress(static_cast<Cell>(from) + static_cast<uint32_t>(cells) - 1);
  // In increasing order, as the P4 interpreter moves them (overlapping blocks included).
  for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
    const Cell value = store_[from + i];
    store_[to + i] = value;
    if (value == SetCell) CopyPlane(to + i, from + i);
  }
}

void Machine::CaseJump(const Step& step) {
  Need(1);
  const int32_t index = Int(store_[reg_.sp--]);
  if (index < 0 || index >= step.b) {
    Fail("the case index " + Decimal(index) + " is outside its table of " + Decimal(step.b));
  }
  const int32_t target = program_.caseSteps[static_cast<size_t>(step.a + index)];
  if (target < 0) Fail("no case of the case statement has the value " + Decimal(index));
  next_ = static_cast<size_t>(target);
}

bool Machine::Account(size_t step, int64_t sp, bool limited) {
  if (limited && ownLeft_-- == 0) return true;
  if (budget_-- == 0) {
    Fail("the limit of " + Decimal(static_cast<int64_t>(options_.maxSteps)) +
         " steps is reached");
  }
  if (options_.watcher) options_.watcher->Executing(step);
  if (options_.trace) TraceStep(step, sp);
  return false;
}

void Machine::TraceStep(size_t index, int64_t sp) {
  if (options_.watcher) options_.watcher->Executing(index);
  if (!options_.trace) return;
  const Instruction& instruction = *program_.instructions[index];
  std::string line = HexAddress(instruction.address) + "  " + instruction.form->listingName;
  line.resize(std::max<size_t>(line.size() + 1, 15), ' ');
  for (int i = 0; i < instruction.form->operandCount; ++i) {
    line += Decimal(instruction.operands[static_cast<size_t>(i)]);
    line += ' ';
  }
  line.resize(std::max<size_t>(line.size() + 1, 32), ' ');
  line += "sp=" + Decimal(sp);
  if (sp >= 0 && static_cast<uint64_t>(sp) < cells_) {
    const Cell top = store_[sp];
    line += top == SetCell ? " top=set" : " top=" + Decimal(Int(top));
  }
  OutputText& trace = *options_.trace;
  for (char c : line) trace.Byte(c);
  trace.WriteLine();
}

}  // namespace machine

RunOutcome RunProgram(const Program& program, const MachineOptions& options, MachineFiles& files) {
  return machine::Machine(program, options, files).Run();
}

}  // namespace kelpmoor
