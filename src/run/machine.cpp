// The machine that runs a program with the meaning Pascal-P4 gives its p-code.
//
// The store is one row of cells, as in the P4 interpreter: the mark stack and the globals of
// the main program from address 0 (its file variables input, output, prd and prr at 5 to 8),
// the stack growing upwards behind them, the heap growing downwards from the top. A cell holds
// 64 bits: integers, characters, booleans and addresses as their 32-bit pattern, reals as
// their double, and a set as the marker kSetCell, its elements lying in the set plane beside
// the store at the same address. String constants stay in the program and have addresses of
// their own above the store.
#include "run/machine.h"

#include <bit>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "driver/text.h"

namespace kelpmoor {

namespace {

using Cell = uint64_t;

// A signalling NaN: no real arithmetic ever makes it, and no 32-bit value is it.
constexpr Cell kSetCell = 0x7FF45E7000000000ull;
// Far above every store, so that a field of a nil pointer is outside the store too.
constexpr uint32_t kNil = 0x7FFF0000u;
constexpr uint32_t kNilFields = 0x10000u;
constexpr uint32_t kStringBase = 0x80000000u;
constexpr int kStringShift = 16;
constexpr uint32_t kStringOffsetMask = (1u << kStringShift) - 1;
constexpr uint32_t kInputFile = 5;
constexpr uint32_t kOutputFile = 6;
constexpr uint32_t kPrdFile = 7;
constexpr uint32_t kPrrFile = 8;
// The P4 interpreter starts with the extreme stack pointer just past the file variables.
constexpr int64_t kInitialExtremePointer = 5;
constexpr int kPlaneShift = 12;

struct Trap {
  std::string message;
};

[[noreturn]] void Fail(std::string message) { throw Trap{std::move(message)}; }

int32_t Int(Cell c) { return static_cast<int32_t>(static_cast<uint32_t>(c)); }
Cell FromInt(int32_t v) { return static_cast<uint32_t>(v); }
Cell FromInt64(int64_t v) { return static_cast<uint32_t>(v); }
Cell FromBool(bool b) { return b ? 1 : 0; }
double Real(Cell c) { return std::bit_cast<double>(c); }
Cell FromReal(double d) { return std::bit_cast<Cell>(d); }
uint32_t Wrap(uint64_t v) { return static_cast<uint32_t>(v); }

std::string Hex(uint64_t value) { return HexDigits(static_cast<int32_t>(value), 4); }

class Machine {
 public:
  Machine(const Program& program, const MachineOptions& options, MachineFiles& files)
      : program_(program),
        options_(options),
        files_(files),
        cells_(options.storeCells),
        store_(options.storeCells, 0),
        planes_((options.storeCells >> kPlaneShift) + 1),
        np_(options.storeCells) {}

  RunOutcome Run();

 private:
  // --- cells and addresses ---
  Cell& At(int64_t address) {
    if (static_cast<uint64_t>(address) >= cells_) Fail(BadAddress(address));
    return store_[static_cast<size_t>(address)];
  }
  std::string BadAddress(int64_t address) const {
    if (address >= kNil && address < int64_t{kNil} + kNilFields) return "nil pointer used";
    return "address " + Decimal(address) + " is outside the store";
  }
  // The address a cell holds; a set or a real is no address.
  uint32_t AddressOf(Cell cell) const {
    if (cell > 0xFFFFFFFFu) Fail("a set or a real is used as an address");
    return static_cast<uint32_t>(cell);
  }
  SetBits& Plane(int64_t address) {
    std::unique_ptr<SetBits[]>& chunk = planes_[static_cast<size_t>(address >> kPlaneShift)];
    if (!chunk) chunk = std::make_unique<SetBits[]>(size_t{1} << kPlaneShift);
    return chunk[static_cast<size_t>(address) & ((size_t{1} << kPlaneShift) - 1)];
  }
  // Copies a cell, with its set when it holds one.
  void Copy(int64_t to, int64_t from) {
    Cell value = At(from);
    At(to) = value;
    if (value == kSetCell) Plane(to) = Plane(from);
  }
  const SetBits& SetAt(int64_t address) {
    if (At(address) != kSetCell) Fail("a set operation on a value that is not a set");
    return Plane(address);
  }
  void StoreSet(int64_t address, const SetBits& bits) {
    At(address) = kSetCell;
    Plane(address) = bits;
  }
  // A load from the buffer cell of an input file sees the byte the file is at.
  void RefreshBuffer(int64_t address) {
    if ((address | 2) != kPrdFile) return;
    if (address == kInputFile && inputStale_ && files_.input) {
      store_[kInputFile] = static_cast<Cell>(files_.input->Buffer());
      inputStale_ = false;
    } else if (address == kPrdFile && prdStale_ && files_.prd) {
      store_[kPrdFile] = static_cast<Cell>(files_.prd->Buffer());
      prdStale_ = false;
    }
  }

  // --- the stack ---
  void Need(int64_t cells) {
    if (sp_ + 1 < cells) Fail("the stack holds fewer values than the instruction takes");
  }
  void Push(Cell value) {
    if (sp_ + 1 >= np_) Fail("the stack meets the heap");
    store_[static_cast<size_t>(++sp_)] = value;
  }
  Cell Pop() {
    Need(1);
    return store_[static_cast<size_t>(sp_--)];
  }
  Cell& Top() {
    Need(1);
    return store_[static_cast<size_t>(sp_)];
  }
  int32_t PopInt() { return Int(Pop()); }
  int64_t Base(int32_t levels) {
    int64_t frame = mp_;
    for (int32_t i = 0; i < levels; ++i) frame = AddressOf(At(frame + 1));
    return frame;
  }

  // --- steps ---
  void Execute(const Step& step);
  void Binary(StepCode code);
  void Compare(StepCode code);
  void CompareReals(StepCode code);
  void CompareBlocks(StepCode code, int32_t cells);
  void SetOperation(StepCode code);
  void Check(const Step& step);
  void Call(const Step& step);
  void Return(bool function);
  void CaseJump(const Step& step);
  void Move(int32_t cells);
  void StandardProcedure(StepCode code);
  void HeapProcedure(StepCode code);

  // A cell of a block that may lie in the store or be a string constant.
  Cell BlockCell(uint32_t address, int32_t index);

  // --- files ---
  uint32_t FileAddress(Cell cell) const;
  InputText& Input(uint32_t file);
  OutputText& Output(uint32_t file);
  void MarkRead(uint32_t file) {
    if (file == kInputFile) inputStale_ = true; else prdStale_ = true;
  }
  void WriteSet(OutputText& out, int64_t address, int32_t width);

  void TraceStep(size_t index);

  const Program& program_;
  const MachineOptions& options_;
  MachineFiles& files_;
  const uint64_t cells_;
  std::vector<Cell> store_;
  std::vector<std::unique_ptr<SetBits[]>> planes_;
  size_t pc_ = 0;
  int64_t sp_ = -1;
  int64_t mp_ = 0;
  int64_t np_;
  int64_t ep_ = kInitialExtremePointer;
  bool inputStale_ = true;
  bool prdStale_ = true;
  bool stopped_ = false;
};

RunOutcome Machine::Run() {
  const std::vector<Step>& steps = program_.steps;
  pc_ = program_.entry;
  RunOutcome outcome;
  size_t current = pc_;
  try {
    while (!stopped_) {
      current = pc_;
      if (options_.maxSteps != 0 && outcome.steps == options_.maxSteps) {
        Fail("the limit of " + Decimal(static_cast<int64_t>(options_.maxSteps)) +
             " steps is reached");
      }
      ++outcome.steps;
      if (options_.trace) TraceStep(current);
      Execute(steps[pc_++]);
    }
  } catch (const Trap& trap) {
    const Instruction& instruction = *program_.instructions[current];
    outcome.error = RunError{trap.message, instruction.address, instruction.form->listingName};
  }
  return outcome;
}

void Machine::Execute(const Step& step) {
  switch (step.code) {
    case StepCode::Lod: {
      int64_t address = Base(step.a) + step.b;
      RefreshBuffer(address);
      Push(0);
      Copy(sp_, address);
      return;
    }
    case StepCode::Lda:
      Push(FromInt64(Base(step.a) + step.b));
      return;
    case StepCode::Ldo:
      RefreshBuffer(step.a);
      Push(0);
      Copy(sp_, step.a);
      return;
    case StepCode::Lao:
      Push(FromInt(step.a));
      return;
    case StepCode::Str:
      Need(1);
      Copy(Base(step.a) + step.b, sp_);
      --sp_;
      return;
    case StepCode::Sro:
      Need(1);
      Copy(step.a, sp_);
      --sp_;
      return;
    case StepCode::Sto:
      Need(2);
      Copy(AddressOf(store_[static_cast<size_t>(sp_ - 1)]), sp_);
      sp_ -= 2;
      return;
    case StepCode::Ind: {
      uint32_t address = Wrap(static_cast<uint64_t>(AddressOf(Top())) +
                              static_cast<uint32_t>(step.a));
      if (address >= kStringBase) {
        Top() = BlockCell(address, 0);
        return;
      }
      RefreshBuffer(address);
      Copy(sp_, address);
      return;
    }
    case StepCode::Mov:
      Move(step.a);
      return;
    case StepCode::Ldc:
      Push(FromInt(step.a));
      return;
    case StepCode::Ldcn:
      Push(kNil);
      return;
    case StepCode::LdcSet:
      Push(0);
      StoreSet(sp_, program_.sets[static_cast<size_t>(step.a)]);
      return;
    case StepCode::Lca:
      Push(kStringBase + (static_cast<uint32_t>(step.a) << kStringShift));
      return;
    case StepCode::Mst: {
      if (sp_ + 5 >= np_) Fail("the stack meets the heap");
      int64_t link = Base(step.a);
      At(sp_ + 2) = FromInt64(link);
      At(sp_ + 3) = FromInt64(mp_);
      At(sp_ + 4) = FromInt64(ep_);
      sp_ += 5;
      return;
    }
    case StepCode::Cup:
      Call(step);
      return;
    case StepCode::Ent1:
      sp_ = mp_ + step.a;
      if (sp_ >= np_) Fail("the stack meets the heap");
      return;
    case StepCode::Ent2:
      ep_ = sp_ + step.a;
      if (ep_ > np_) Fail("the stack meets the heap");
      return;
    case StepCode::RetFunction:
      Return(true);
      return;
    case StepCode::RetProcedure:
      Return(false);
      return;
    case StepCode::Ujp:
      pc_ = static_cast<size_t>(step.b);
      return;
    case StepCode::Fjp:
      if ((Pop() & 1) == 0) pc_ = static_cast<size_t>(step.b);
      return;
    case StepCode::Xjp:
      CaseJump(step);
      return;
    case StepCode::Ujc:
      Fail("no case of the case statement has the value");
    case StepCode::Stp:
      stopped_ = true;
      return;
    case StepCode::Chka:
    case StepCode::Chki:
    case StepCode::Chkc:
    case StepCode::Chkb:
      Check(step);
      return;
    case StepCode::Inc:
      Top() = Wrap(static_cast<uint64_t>(Int(Top())) + static_cast<uint64_t>(step.a));
      return;
    case StepCode::Dec:
      Top() = Wrap(static_cast<uint64_t>(Int(Top())) - static_cast<uint64_t>(step.a));
      return;
    case StepCode::Ixa: {
      int32_t index = PopInt();
      Top() = Wrap(static_cast<uint64_t>(static_cast<int64_t>(step.a) * index) +
                   static_cast<uint32_t>(Top()));
      return;
    }
    case StepCode::Ngi:
      Top() = Wrap(0 - static_cast<uint64_t>(Int(Top())));
      return;
    case StepCode::Abi: {
      int32_t v = Int(Top());
      Top() = v < 0 ? Wrap(0 - static_cast<uint64_t>(v)) : FromInt(v);
      return;
    }
    case StepCode::Sqi: {
      int64_t v = Int(Top());
      Top() = Wrap(static_cast<uint64_t>(v * v));
      return;
    }
    case StepCode::Odd:
      Top() = FromBool((Int(Top()) & 1) != 0);
      return;
    case StepCode::Not:
      Top() = FromBool((Top() & 1) == 0);
      return;
    case StepCode::Ord:
      Top();
      return;
    case StepCode::Chr:
      Top() = Top() & 0xFF;
      return;
    case StepCode::Adi:
    case StepCode::Sbi:
    case StepCode::Mpi:
    case StepCode::Dvi:
    case StepCode::Mod:
    case StepCode::And:
    case StepCode::Ior:
    case StepCode::Adr:
    case StepCode::Sbr:
    case StepCode::Mpr:
    case StepCode::Dvr:
      Binary(step.code);
      return;
    case StepCode::Ngr:
      Top() = FromReal(-Real(Top()));
      return;
    case StepCode::Abr:
      Top() = FromReal(std::fabs(Real(Top())));
      return;
    case StepCode::Sqr:
      Top() = FromReal(Real(Top()) * Real(Top()));
      return;
    case StepCode::Flt:
      Top() = FromReal(Int(Top()));
      return;
    case StepCode::Flo:
      Need(2);
      store_[static_cast<size_t>(sp_ - 1)] = FromReal(Int(store_[static_cast<size_t>(sp_ - 1)]));
      return;
    case StepCode::Trc: {
      double v = std::trunc(Real(Top()));
      if (!(v >= -2147483648.0 && v <= 2147483647.0)) Fail("trunc of a real beyond the integers");
      Top() = FromInt(static_cast<int32_t>(v));
      return;
    }
    case StepCode::Equ:
    case StepCode::Neq:
    case StepCode::Les:
    case StepCode::Leq:
    case StepCode::Grt:
    case StepCode::Geq:
      Compare(step.code);
      return;
    case StepCode::Equr:
    case StepCode::Neqr:
    case StepCode::Lesr:
    case StepCode::Leqr:
    case StepCode::Grtr:
    case StepCode::Geqr:
      CompareReals(step.code);
      return;
    case StepCode::Equm:
    case StepCode::Neqm:
    case StepCode::Lesm:
    case StepCode::Leqm:
    case StepCode::Grtm:
    case StepCode::Geqm:
      CompareBlocks(step.code, step.a);
      return;
    case StepCode::Sgs:
    case StepCode::Uni:
    case StepCode::Int:
    case StepCode::Dif:
    case StepCode::Inn:
      SetOperation(step.code);
      return;
    default:
      StandardProcedure(step.code);
      return;
  }
}

void Machine::Binary(StepCode code) {
  Need(2);
  Cell right = Pop();
  Cell& left = Top();
  const int64_t a = Int(left);
  const int64_t b = Int(right);
  switch (code) {
    case StepCode::Adi:
      left = FromInt64(a + b);
      return;
    case StepCode::Sbi:
      left = FromInt64(a - b);
      return;
    case StepCode::Mpi:
      left = Wrap(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
      return;
    case StepCode::Dvi:
      if (b == 0) Fail("division by zero");
      left = FromInt64(a / b);
      return;
    case StepCode::Mod: {
      // The result of mod is never negative, and its divisor must be positive.
      if (b <= 0) Fail("mod by " + Decimal(b) + ": the divisor must be positive");
      int64_t r = a % b;
      left = FromInt64(r < 0 ? r + b : r);
      return;
    }
    case StepCode::And:
      left = FromBool(((left & right) & 1) != 0);
      return;
    case StepCode::Ior:
      left = FromBool(((left | right) & 1) != 0);
      return;
    case StepCode::Adr:
      left = FromReal(Real(left) + Real(right));
      return;
    case StepCode::Sbr:
      left = FromReal(Real(left) - Real(right));
      return;
    case StepCode::Mpr:
      left = FromReal(Real(left) * Real(right));
      return;
    case StepCode::Dvr:
      if (Real(right) == 0.0) Fail("division by zero");
      left = FromReal(Real(left) / Real(right));
      return;
    default:
      return;
  }
}

bool IsSubset(const SetBits& a, const SetBits& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if ((a[i] & ~b[i]) != 0) return false;
  }
  return true;
}

void Machine::Compare(StepCode code) {
  Need(2);
  const int64_t left = sp_ - 1;
  const int64_t right = sp_;
  bool result = false;
  if (store_[static_cast<size_t>(left)] == kSetCell) {
    const SetBits& a = SetAt(left);
    const SetBits& b = SetAt(right);
    switch (code) {
      case StepCode::Equ:
        result = a == b;
        break;
      case StepCode::Neq:
        result = a != b;
        break;
      case StepCode::Leq:
        result = IsSubset(a, b);
        break;
      case StepCode::Geq:
        result = IsSubset(b, a);
        break;
      default:
        Fail("sets are not ordered by < or >");
    }
  } else {
    const int32_t a = Int(store_[static_cast<size_t>(left)]);
    const int32_t b = Int(store_[static_cast<size_t>(right)]);
    switch (code) {
      case StepCode::Equ:
        result = store_[static_cast<size_t>(left)] == store_[static_cast<size_t>(right)];
        break;
      case StepCode::Neq:
        result = store_[static_cast<size_t>(left)] != store_[static_cast<size_t>(right)];
        break;
      case StepCode::Les:
        result = a < b;
        break;
      case StepCode::Leq:
        result = a <= b;
        break;
      case StepCode::Grt:
        result = a > b;
        break;
      default:
        result = a >= b;
        break;
    }
  }
  --sp_;
  store_[static_cast<size_t>(sp_)] = FromBool(result);
}

void Machine::CompareReals(StepCode code) {
  Need(2);
  double b = Real(Pop());
  double a = Real(Top());
  bool result = false;
  switch (code) {
    case StepCode::Equr:
      result = a == b;
      break;
    case StepCode::Neqr:
      result = a != b;
      break;
    case StepCode::Lesr:
      result = a < b;
      break;
    case StepCode::Leqr:
      result = a <= b;
      break;
    case StepCode::Grtr:
      result = a > b;
      break;
    default:
      result = a >= b;
      break;
  }
  Top() = FromBool(result);
}

Cell Machine::BlockCell(uint32_t address, int32_t index) {
  uint32_t at = Wrap(static_cast<uint64_t>(address) + static_cast<uint32_t>(index));
  if (at < kStringBase || address < kStringBase) return At(at);
  // A string constant holds its characters up to its zero byte and blanks after them.
  size_t string = (address - kStringBase) >> kStringShift;
  size_t offset = (address & kStringOffsetMask) + static_cast<uint32_t>(index);
  if (string >= program_.strings.size()) Fail(BadAddress(address));
  const std::string& text = program_.strings[string];
  return offset < text.size() ? static_cast<unsigned char>(text[offset]) : Cell{' '};
}

void Machine::CompareBlocks(StepCode code, int32_t cells) {
  Need(2);
  const uint32_t right = AddressOf(Pop());
  const uint32_t left = AddressOf(Top());
  // Cell by cell as integers, as the P4 interpreter compares them.
  int order = 0;
  for (int32_t i = 0; i < cells && order == 0; ++i) {
    int32_t a = Int(BlockCell(left, i));
    int32_t b = Int(BlockCell(right, i));
    order = a < b ? -1 : (a > b ? 1 : 0);
  }
  bool result = false;
  switch (code) {
    case StepCode::Equm:
      result = order == 0;
      break;
    case StepCode::Neqm:
      result = order != 0;
      break;
    case StepCode::Lesm:
      result = order < 0;
      break;
    case StepCode::Leqm:
      result = order <= 0;
      break;
    case StepCode::Grtm:
      result = order > 0;
      break;
    default:
      result = order >= 0;
      break;
  }
  Top() = FromBool(result);
}

void Machine::Move(int32_t cells) {
  Need(2);
  const uint32_t from = AddressOf(Pop());
  const uint32_t to = AddressOf(Pop());
  if (cells <= 0) return;
  if (from >= kStringBase) {
    for (int32_t i = 0; i < cells; ++i) At(static_cast<int64_t>(to) + i) = BlockCell(from, i);
    return;
  }
  // Both ends are checked once; the cells then move in the order the P4 interpreter moves them.
  At(static_cast<int64_t>(to) + cells - 1);
  At(static_cast<int64_t>(from) + cells - 1);
  At(to);
  At(from);
  for (int32_t i = 0; i < cells; ++i) Copy(static_cast<int64_t>(to) + i, static_cast<int64_t>(from) + i);
}

void Machine::SetOperation(StepCode code) {
  if (code == StepCode::Sgs) {
    int32_t element = Int(Top());
    if (element < 0 || element >= SetElements) {
      Fail("the set element " + Decimal(element) + " is outside the sets of 0 to 255");
    }
    SetBits bits{};
    bits[static_cast<size_t>(element / 64)] |= uint64_t{1} << (element % 64);
    StoreSet(sp_, bits);
    return;
  }
  Need(2);
  if (code == StepCode::Inn) {
    const SetBits& set = SetAt(sp_);
    int32_t element = Int(store_[static_cast<size_t>(sp_ - 1)]);
    bool in = element >= 0 && element < SetElements &&
              ((set[static_cast<size_t>(element / 64)] >> (element % 64)) & 1) != 0;
    --sp_;
    store_[static_cast<size_t>(sp_)] = FromBool(in);
    return;
  }
  SetBits result = SetAt(sp_ - 1);
  const SetBits& right = SetAt(sp_);
  for (size_t i = 0; i < result.size(); ++i) {
    if (code == StepCode::Uni) result[i] |= right[i];
    if (code == StepCode::Int) result[i] &= right[i];
    if (code == StepCode::Dif) result[i] &= ~right[i];
  }
  --sp_;
  StoreSet(sp_, result);
}

void Machine::Check(const Step& step) {
  Cell value = Top();
  switch (step.code) {
    case StepCode::Chka: {
      uint32_t pointer = AddressOf(value);
      if (pointer == kNil) {
        if (step.a > 0) Fail("nil pointer used");
        return;
      }
      if (static_cast<int64_t>(pointer) < np_ || static_cast<uint64_t>(pointer) >= cells_) {
        Fail("invalid pointer " + Decimal(static_cast<int64_t>(pointer)));
      }
      return;
    }
    case StepCode::Chkb:
      if (value > 1) Fail("the boolean value " + Decimal(Int(value)) + " is neither 0 nor 1");
      return;
    default: {
      int32_t v = Int(value);
      if (v < step.a || v > step.b) {
        Fail("the value " + Decimal(v) + " is outside its range " + Decimal(step.a) + ".." +
             Decimal(step.b));
      }
      return;
    }
  }
}

void Machine::Call(const Step& step) {
  int64_t frame = sp_ - (static_cast<int64_t>(step.a) + 4);
  if (frame < 0) Fail("the stack holds fewer values than the call takes");
  mp_ = frame;
  At(mp_ + 4) = static_cast<Cell>(pc_);
  pc_ = static_cast<size_t>(step.b);
}

void Machine::Return(bool function) {
  const Cell returnStep = At(mp_ + 4);
  if (returnStep >= program_.steps.size()) Fail("the return address has been overwritten");
  const int64_t frame = mp_;
  sp_ = function ? frame : frame - 1;
  ep_ = Int(At(frame + 3));
  const Cell link = At(frame + 2);
  if (link >= cells_) Fail("the dynamic link has been overwritten");
  mp_ = static_cast<int64_t>(link);
  pc_ = static_cast<size_t>(returnStep);
}

void Machine::CaseJump(const Step& step) {
  int32_t index = PopInt();
  if (index < 0 || index >= step.b) {
    Fail("the case index " + Decimal(index) + " is outside its table of " + Decimal(step.b));
  }
  int32_t target = program_.caseSteps[static_cast<size_t>(step.a + index)];
  if (target < 0) Fail("no case of the case statement has the value");
  pc_ = static_cast<size_t>(target);
}

uint32_t Machine::FileAddress(Cell cell) const {
  uint32_t file = static_cast<uint32_t>(cell);
  if (cell > 0xFFFFFFFFu || file < kInputFile || file > kPrrFile) {
    Fail("address " + Decimal(static_cast<int64_t>(file)) + " is not a file");
  }
  return file;
}

InputText& Machine::Input(uint32_t file) {
  if (file == kInputFile) return *files_.input;
  if (file == kPrdFile) {
    if (!files_.prd) Fail("the program reads prd, but no --prd FILE was given");
    return *files_.prd;
  }
  Fail(std::string(file == kOutputFile ? "output" : "prr") + " is read, but it is a file for writing");
}

OutputText& Machine::Output(uint32_t file) {
  if (file == kOutputFile) return *files_.output;
  if (file == kPrrFile) {
    if (!files_.prr) Fail("the program writes prr, but no --prr FILE was given");
    return *files_.prr;
  }
  Fail(std::string(file == kInputFile ? "input" : "prd") + " is written, but it is a file for reading");
}

void Machine::WriteSet(OutputText& out, int64_t address, int32_t width) {
  const SetBits& bits = SetAt(address);
  std::string text = "[";
  for (int e = 0; e < SetElements; ++e) {
    if (((bits[static_cast<size_t>(e / 64)] >> (e % 64)) & 1) == 0) continue;
    if (text.size() > 1) text += ',';
    text += Decimal(e);
  }
  text += ']';
  out.WriteField(text, width);
}

void Machine::StandardProcedure(StepCode code) {
  if (code == StepCode::New || code == StepCode::Sav || code == StepCode::Rst) {
    HeapProcedure(code);
    return;
  }
  Need(1);
  const uint32_t file = FileAddress(Top());
  auto cell = [this](int64_t below) -> Cell& { return store_[static_cast<size_t>(sp_ - below)]; };
  switch (code) {
    case StepCode::Eln:
      Top() = FromBool(Input(file).Eoln());
      return;
    case StepCode::Eof:
      Top() = FromBool(Input(file).Eof());
      return;
    case StepCode::Get:
      Input(file).Get();
      MarkRead(file);
      --sp_;
      return;
    case StepCode::Put:
      Output(file).Byte(static_cast<char>(store_[file]));
      --sp_;
      return;
    case StepCode::Rln:
      Input(file).ReadLine();
      MarkRead(file);
      --sp_;
      return;
    case StepCode::Wln:
      Output(file).WriteLine();
      --sp_;
      return;
    case StepCode::Rdi:
    case StepCode::Rdc: {
      Need(2);
      InputText& in = Input(file);
      Cell& target = At(AddressOf(cell(1)));
      if (code == StepCode::Rdc) {
        target = static_cast<Cell>(in.ReadChar());
      } else {
        int32_t value = 0;
        if (!in.ReadInteger(value)) {
          Fail(in.Eof() ? "an integer is read past the end of the input"
                        : "the input holds no integer where one is read");
        }
        target = FromInt(value);
      }
      MarkRead(file);
      sp_ -= 2;
      return;
    }
    case StepCode::Wri:
    case StepCode::Wrc:
    case StepCode::Wrb:
    case StepCode::Wru: {
      Need(3);
      OutputText& out = Output(file);
      const int32_t width = Int(cell(1));
      if (code == StepCode::Wri) out.WriteInteger(Int(cell(2)), width);
      if (code == StepCode::Wrc) out.WriteChar(static_cast<uint8_t>(cell(2)), width);
      if (code == StepCode::Wrb) out.WriteField((cell(2) & 1) != 0 ? "true" : "false", width);
      if (code == StepCode::Wru) WriteSet(out, sp_ - 2, width);
      sp_ -= 3;
      return;
    }
    case StepCode::Wrs: {
      Need(4);
      OutputText& out = Output(file);
      const int32_t length = Int(cell(1));
      const int32_t width = Int(cell(2));
      const uint32_t address = AddressOf(cell(3));
      out.WriteString([&](int32_t i) { return static_cast<uint8_t>(BlockCell(address, i)); },
                      length, width);
      sp_ -= 4;
      return;
    }
    default:
      Fail("the instruction cannot run");
  }
}

void Machine::HeapProcedure(StepCode code) {
  switch (code) {
    case StepCode::New: {
      Need(2);
      const int64_t size = Int(Top());
      const int64_t place = np_ - size;
      if (size < 0) Fail("new of a negative size");
      if (place <= ep_) Fail("the heap is exhausted: it meets the stack");
      np_ = place;
      At(AddressOf(store_[static_cast<size_t>(sp_ - 1)])) = FromInt64(np_);
      sp_ -= 2;
      return;
    }
    case StepCode::Sav:
      At(AddressOf(Top())) = FromInt64(np_);
      --sp_;
      return;
    default: {
      const Cell mark = Top();
      if (mark > cells_ || static_cast<int64_t>(mark) <= ep_) {
        Fail("release to " + Decimal(Int(mark)) + ", which mark never gave");
      }
      np_ = static_cast<int64_t>(mark);
      --sp_;
      return;
    }
  }
}

void Machine::TraceStep(size_t index) {
  const Instruction& instruction = *program_.instructions[index];
  std::string line = Hex(instruction.address) + "  " + instruction.form->listingName;
  line.resize(std::max<size_t>(line.size() + 1, 15), ' ');
  for (int i = 0; i < instruction.form->operandCount; ++i) {
    line += Decimal(instruction.operands[static_cast<size_t>(i)]);
    line += ' ';
  }
  line.resize(std::max<size_t>(line.size() + 1, 32), ' ');
  line += "sp=" + Decimal(sp_);
  if (sp_ >= 0 && static_cast<uint64_t>(sp_) < cells_) {
    Cell top = store_[static_cast<size_t>(sp_)];
    line += top == kSetCell ? " top=set" : " top=" + Decimal(Int(top));
  }
  OutputText& trace = *options_.trace;
  for (char c : line) trace.Byte(c);
  trace.WriteLine();
}

}  // namespace

RunOutcome RunProgram(const Program& program, const MachineOptions& options, MachineFiles& files) {
  return Machine(program, options, files).Run();
}

}  // namespace kelpmoor
