// The machine that runs a program with the meaning Pascal-P4 gives its p-code.
//
// The store is one row of cells, as in the P4 interpreter: the mark stack and the globals of
// the main program from address 0 (its file variables input, output, prd and prr at 5 to 8),
// the stack growing upwards behind them, the heap growing downwards from the top. A cell holds
// 64 bits: integers, characters, booleans and addresses as their 32-bit pattern, reals as
// their double, and a set as the marker kSetCell, its elements lying in the set plane beside
// the store at the same address. String constants stay in the program and have addresses of
// their own above the store.
//
// The loop keeps the registers in locals. Operand addresses are at most 65535 cells from a
// frame, so a guard of that many cells behind the store lets frame-relative accesses go
// unchecked once the frame itself is known to lie in the store; every address taken from a
// cell is checked. Rare and heavy steps are functions of their own, which see the registers
// through the members they are saved to (SAVE_REGISTERS, LOAD_REGISTERS). The instructions that
// pcom writes one after another most often run as joint steps, which do the work of two or
// three and still count and report each instruction as its own.
#include "run/machine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/text.h"

namespace kelpmoor {

namespace {

using Cell = uint64_t;

// A signalling NaN: no real arithmetic ever makes it, and no 32-bit value is it.
constexpr Cell kSetCell = 0x7FF45E7000000000ull;
// Nil is the P4 interpreter's, 1070001, above its store (or the first address past a larger
// store), so that a field of a nil pointer is outside the store too.
constexpr uint32_t kPintNil = 1070001;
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
// Cells behind the store that frame-relative accesses may reach (operands are 16 bits), and a
// few before it, so that no slip of the stack pointer below 0 leaves the allocation.
constexpr size_t kGuardAfter = 65536 + 8;
constexpr size_t kGuardBefore = 8;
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
Cell Wrap(uint64_t v) { return static_cast<uint32_t>(v); }

std::string Hex(uint64_t value) { return HexDigits(static_cast<int32_t>(value), 4); }

// The address of element `index` of the array at `address` whose elements take `size` cells.
Cell Indexed(Cell address, int64_t size, int64_t index) {
  return Wrap(static_cast<uint64_t>(size * index) + address);
}

// The result of mod is never negative; its divisor is positive.
int64_t PascalMod(int64_t a, int64_t b) {
  const int64_t r = a % b;
  return r < 0 ? r + b : r;
}

bool IsSubset(const SetBits& a, const SetBits& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if ((a[i] & ~b[i]) != 0) return false;
  }
  return true;
}

// The reports of the loop's own checks, kept out of the loop.
[[noreturn]] [[gnu::noinline]] void StackMeetsHeap() { Fail("the stack meets the heap"); }
[[noreturn]] [[gnu::noinline]] void StackTooShort() {
  Fail("the stack holds fewer values than the instruction takes");
}
[[noreturn]] [[gnu::noinline]] void OutOfRange(std::string_view what, int32_t value, int32_t low,
                                               int32_t high) {
  Fail("the " + std::string(what) + " " + Decimal(value) + " is outside its range " +
       Decimal(low) + ".." + Decimal(high));
}
[[noreturn]] [[gnu::noinline]] void NotABoolean(Cell value) {
  Fail("the boolean value " + Decimal(Int(value)) + " is neither 0 nor 1");
}
[[noreturn]] [[gnu::noinline]] void ReturnAddressLost() {
  Fail("the return address has been overwritten");
}
[[noreturn]] [[gnu::noinline]] void DynamicLinkLost() {
  Fail("the dynamic link has been overwritten");
}
[[noreturn]] [[gnu::noinline]] void ElementOutsideSets(int32_t element) {
  Fail("the set element " + Decimal(element) + " is outside the sets of 0 to 255");
}
[[noreturn]] [[gnu::noinline]] void DivisionByZero() { Fail("division by zero"); }
[[noreturn]] [[gnu::noinline]] void ModNotPositive(int64_t divisor) {
  Fail("mod by " + Decimal(divisor) + ": the divisor must be positive");
}
[[noreturn]] [[gnu::noinline]] void NilPointer() { Fail("nil pointer used"); }
[[noreturn]] [[gnu::noinline]] void InvalidPointer(Cell value) {
  Fail("invalid pointer " + Decimal(Int(value)));
}
[[noreturn]] [[gnu::noinline]] void NoCase() { Fail("no case of the case statement has the value"); }
[[noreturn]] [[gnu::noinline]] void StepLimitReached(uint64_t limit) {
  Fail("the limit of " + Decimal(static_cast<int64_t>(limit)) + " steps is reached");
}

class Machine {
 public:
  Machine(const Program& program, const MachineOptions& options, MachineFiles& files)
      : program_(program),
        options_(options),
        files_(files),
        cells_(options.storeCells),
        memory_(kGuardBefore + options.storeCells + kGuardAfter, 0),
        store_(memory_.data() + kGuardBefore),
        planes_(((options.storeCells + kGuardAfter) >> kPlaneShift) + 1),
        nil_(std::max(kPintNil, options.storeCells)),
        np_(options.storeCells) {}

  RunOutcome Run() {
    RunOutcome outcome;
    try {
      // The fastest loop counts no steps and traces none.
      const bool counted = options_.maxSteps != 0;
      if (options_.trace || options_.watcher) {
        counted ? Loop<true, true>() : Loop<true, false>();
      } else {
        counted ? Loop<false, true>() : Loop<false, false>();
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

 private:
  template <bool kTrace, bool kCounted>
  void Loop();

  // A run-time error at the instruction being executed.
  RunError ErrorHere(std::string message) const {
    const Instruction& instruction =
        *program_.instructions[static_cast<size_t>(current_ - program_.steps.data())];
    return RunError{std::move(message), instruction.address, instruction.form->listingName};
  }

  // --- cells and addresses ---
  std::string BadAddress(int64_t address) const {
    if (address >= nil_ && address < int64_t{nil_} + kNilFields) return "nil pointer used";
    return "address " + Decimal(address) + " is outside the store";
  }
  // The address a cell holds, which must lie in the store.
  uint32_t StoreAddress(Cell cell) const {
    if (cell >= cells_) Fail(cell > 0xFFFFFFFFu ? std::string("a set or a real is used as an address")
                                                : BadAddress(static_cast<int64_t>(cell)));
    return static_cast<uint32_t>(cell);
  }
  SetBits& Plane(int64_t address) {
    std::unique_ptr<SetBits[]>& chunk = planes_[static_cast<size_t>(address >> kPlaneShift)];
    if (!chunk) chunk = std::make_unique<SetBits[]>(size_t{1} << kPlaneShift);
    return chunk[static_cast<size_t>(address) & ((size_t{1} << kPlaneShift) - 1)];
  }
  SetBits& SetAt(int64_t address) {
    if (store_[address] != kSetCell) Fail("a set operation on a value that is not a set");
    return Plane(address);
  }
  void StoreSet(int64_t address, const SetBits& bits) {
    store_[address] = kSetCell;
    Plane(address) = bits;
  }
  // A set moves with its cell.
  void CopyPlane(int64_t to, int64_t from) { Plane(to) = Plane(from); }
  // A load from the buffer cell of an input file sees the byte the file is at.
  void RefreshBuffer(int64_t address) {
    if (address == kInputFile && inputStale_ && files_.input) {
      store_[kInputFile] = static_cast<Cell>(files_.input->Buffer());
      inputStale_ = false;
    } else if (address == kPrdFile && prdStale_ && files_.prd) {
      store_[kPrdFile] = static_cast<Cell>(files_.prd->Buffer());
      prdStale_ = false;
    }
  }
  // The frame `levels` static links out from the current one.
  int64_t Base(int64_t frame, int32_t levels) const {
    for (int32_t i = 0; i < levels; ++i) {
      Cell link = store_[frame + 1];
      if (link >= cells_) Fail("the static link has been overwritten");
      frame = static_cast<int64_t>(link);
    }
    return frame;
  }

  // --- the steps that are functions of their own; they work on the saved registers ---
  void Need(int64_t cells) const {
    if (sp_ + 1 < cells) StackTooShort();
  }
  void Compare(StepCode code);
  void CompareSets(StepCode code);
  void CompareReals(StepCode code);
  void CompareBlocks(StepCode code, int32_t cells);
  void RealArithmetic(const Step& step);
  void Ind(int32_t offset);
  void CaseJump(const Step& step);
  void Move(int32_t cells);
  void StandardProcedure(StepCode code);
  void HeapProcedure(StepCode code);
  Cell BlockCell(uint32_t address, int32_t index);

  // --- files ---
  uint32_t FileAddress(Cell cell) const;
  InputText& Input(uint32_t file);
  OutputText& Output(uint32_t file);
  void MarkRead(uint32_t file) {
    if (file == kInputFile) inputStale_ = true; else prdStale_ = true;
  }
  void WriteSet(OutputText& out, int64_t address, int32_t width);

  void TraceStep(size_t index, int64_t sp);

  const Program& program_;
  const MachineOptions& options_;
  MachineFiles& files_;
  const uint64_t cells_;
  std::vector<Cell> memory_;
  Cell* const store_;
  std::vector<std::unique_ptr<SetBits[]>> planes_;
  const uint32_t nil_;
  // The step being executed, and the step a return or case jump goes on with.
  const Step* current_ = nullptr;
  size_t next_ = 0;
  // The registers, while a step of its own runs; the loop holds them in locals otherwise.
  int64_t sp_ = -1;
  int64_t mp_ = 0;
  int64_t np_;
  int64_t ep_ = kInitialExtremePointer;
  bool inputStale_ = true;
  bool prdStale_ = true;
};

// Dispatch: threaded through a table of labels where the compiler has them (GCC, Clang),
// a switch elsewhere. Each step ends by fetching the next one itself (VM_NEXT).
// KELPMOOR_THREADED_DISPATCH=0 picks the switch on any compiler (CI tests it so).
#if !defined(KELPMOOR_THREADED_DISPATCH)
#if defined(__GNUC__)
#define KELPMOOR_THREADED_DISPATCH 1
#else
#define KELPMOOR_THREADED_DISPATCH 0
#endif
#endif
#if KELPMOOR_THREADED_DISPATCH
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif

template <bool kTrace, bool kCounted>
void Machine::Loop() {
  const Step* const steps = program_.steps.data();
  const uint64_t stepCount = program_.steps.size();
  const uint64_t cells = cells_;
  Cell* const s = store_;
  const Step* step = steps + program_.entry;
  const Step* x = step;
  int64_t sp = sp_;
  int64_t mp = mp_;
  int64_t np = np_;
  int64_t ep = ep_;
  // The steps still allowed.
  uint64_t budget = options_.maxSteps;

// The registers go to the members before a step of its own runs, and come back after it.
#define SAVE_REGISTERS() (sp_ = sp, mp_ = mp, np_ = np, ep_ = ep)
#define LOAD_REGISTERS() (sp = sp_, mp = mp_, np = np_, ep = ep_)
#define CALL_OUT(call) \
  do {                 \
    SAVE_REGISTERS();  \
    call;              \
    LOAD_REGISTERS();  \
  } while (false)
#define PUSH(value)                     \
  do {                                  \
    if (sp + 1 >= np) StackMeetsHeap(); \
    s[++sp] = (value);                  \
  } while (false)
#define NEED(n)                        \
  do {                                 \
    if (sp + 1 < (n)) StackTooShort(); \
  } while (false)
#define FETCH()                                                     \
  do {                                                              \
    x = step++;                                                     \
    if constexpr (kCounted) {                                       \
      if (budget-- == 0) StepLimitReached(options_.maxSteps);       \
    }                                                               \
    if constexpr (kTrace) TraceStep(static_cast<size_t>(x - steps), sp); \
  } while (false)
#if KELPMOOR_THREADED_DISPATCH
  static void* const kHandlers[] = {
#define KELPMOOR_STEP_LABEL(name) &&step_##name,
      KELPMOOR_STEP_CODES(KELPMOOR_STEP_LABEL)
#undef KELPMOOR_STEP_LABEL
  };
// A trace shows every instruction, so it runs the steps of the instructions themselves.
#define VM_NEXT()                                                          \
  do {                                                                     \
    FETCH();                                                               \
    goto* kHandlers[static_cast<size_t>(kTrace ? x->own : x->code)];       \
  } while (false)
#define VM_CASE(name) step_##name:
#else
#define VM_NEXT()    \
  do {               \
    FETCH();         \
    goto dispatch;   \
  } while (false)
#define VM_CASE(name) case StepCode::name:
#endif
// A comparison of two cells that are not sets.
#define COMPARE(name, integers)                                    \
  VM_CASE(name) {                                                  \
    NEED(2);                                                       \
    const Cell left = s[sp - 1];                                   \
    const Cell right = s[sp];                                      \
    if (left == kSetCell) {                                        \
      CALL_OUT(CompareSets(x->own));                              \
      VM_NEXT();                                                   \
    }                                                              \
    const int32_t a = Int(left);                                   \
    const int32_t b = Int(right);                                  \
    static_cast<void>(a);                                          \
    static_cast<void>(b);                                          \
    s[--sp] = FromBool(integers);                                  \
    VM_NEXT();                                                     \
  }
// Back to the caller of the frame: its step, its extreme stack pointer and its frame.
#define RETURN_FROM(frame)                                                       \
  do {                                                                           \
    const Cell returnStep = s[(frame) + 4];                                      \
    const Cell link = s[(frame) + 2];                                            \
    if (returnStep >= stepCount) ReturnAddressLost();                            \
    if (link >= cells_) DynamicLinkLost();                                       \
    ep = Int(s[(frame) + 3]);                                                    \
    mp = static_cast<int64_t>(link);                                             \
    step = steps + returnStep;                                                   \
  } while (false)
// The address on top becomes the cell `offset` cells from it; an address outside the store
// (a string constant, or no address at all) takes the way out of the loop.
#define LOAD_INDIRECT(offset)                                     \
  do {                                                            \
    const Cell address = s[sp];                                   \
    if (address < cells) {                                        \
      const int64_t from = static_cast<int64_t>(address) + (offset); \
      if ((from | 2) == kPrdFile) RefreshBuffer(from);            \
      const Cell value = s[from];                                 \
      s[sp] = value;                                              \
      if (value == kSetCell) CopyPlane(sp, from);                 \
    } else {                                                      \
      CALL_OUT(Ind(offset));                                      \
    }                                                             \
  } while (false)
// A pointer must be nil (where the lowest value allowed is 0) or a cell of the heap.
#define CHECK_POINTER(value, lowest)                                                     \
  do {                                                                                   \
    const Cell checked = (value);                                                        \
    if (checked == nil_) {                                                               \
      if ((lowest) > 0) NilPointer();                                                    \
    } else if (checked >= cells || static_cast<int64_t>(checked) < np) {                \
      InvalidPointer(checked);                                                           \
    }                                                                                    \
  } while (false)
// Union, intersection and difference: the set below takes the set on top.
#define SET_OPERATION(name, assign, complement)                    \
  VM_CASE(name) {                                                  \
    NEED(2);                                                       \
    SetBits& left = SetAt(sp - 1);                                 \
    const SetBits& right = SetAt(sp);                              \
    for (size_t i = 0; i < left.size(); ++i) left[i] assign complement right[i]; \
    --sp;                                                          \
    VM_NEXT();                                                     \
  }
// The fjp after a comparison, on its result.
#define THEN_FJP(result)                      \
  do {                                        \
    FETCH();                                  \
    if (!(result)) step = steps + x->b;       \
    VM_NEXT();                                \
  } while (false)
// Two cells compared: a set on the left takes the comparison of sets, whose result the fjp
// then takes from the stack; other cells are compared by `integers`, over `left` and
// `right` or over their integers `a` and `b`.
#define COMPARE_THEN_FJP(comparison, integers)                  \
  do {                                                          \
    const Cell left = s[sp - 1];                                \
    const Cell right = s[sp];                                   \
    if (left == kSetCell) {                                     \
      CALL_OUT(CompareSets(StepCode::comparison));              \
      THEN_FJP((s[sp--] & 1) != 0);                             \
    }                                                           \
    const int32_t a = Int(left);                                \
    const int32_t b = Int(right);                               \
    static_cast<void>(a);                                       \
    static_cast<void>(b);                                       \
    sp -= 2;                                                    \
    THEN_FJP(integers);                                         \
  } while (false)
// A comparison and the fjp after it.
#define COMPARE_JUMP(name, comparison, integers) \
  VM_CASE(name) {                                \
    NEED(2);                                     \
    COMPARE_THEN_FJP(comparison, integers);      \
  }
// A constant, a comparison with it and the fjp after them.
#define CONSTANT_COMPARE_JUMP(name, comparison, integers) \
  VM_CASE(name) {                                         \
    PUSH(FromInt(x->a));                                  \
    FETCH();                                              \
    NEED(2);                                              \
    COMPARE_THEN_FJP(comparison, integers);               \
  }
#define OUT_OF_LINE(name, call) \
  VM_CASE(name) {               \
    CALL_OUT(call);             \
    VM_NEXT();                  \
  }

  try {
    VM_NEXT();
#if !KELPMOOR_THREADED_DISPATCH
  dispatch:
    switch (kTrace ? x->own : x->code) {
#endif
      VM_CASE(LodLocal) {
        const int64_t from = mp + x->b;
        const Cell value = s[from];
        PUSH(value);
        if (value == kSetCell) CopyPlane(sp, from);
        VM_NEXT();
      }
      VM_CASE(Lod) {
        const int64_t from = Base(mp, x->a) + x->b;
        RefreshBuffer(from);
        const Cell value = s[from];
        PUSH(value);
        if (value == kSetCell) CopyPlane(sp, from);
        VM_NEXT();
      }
      VM_CASE(LdoFile) {
        RefreshBuffer(x->a);
        PUSH(s[x->a]);
        VM_NEXT();
      }
      VM_CASE(Ldo) {
        const Cell value = s[x->a];
        PUSH(value);
        if (value == kSetCell) CopyPlane(sp, x->a);
        VM_NEXT();
      }
      VM_CASE(LdaLocal) {
        PUSH(FromInt64(mp + x->b));
        VM_NEXT();
      }
      VM_CASE(Lda) {
        PUSH(FromInt64(Base(mp, x->a) + x->b));
        VM_NEXT();
      }
      VM_CASE(Lao)
      VM_CASE(Ldc) {
        PUSH(FromInt(x->a));
        VM_NEXT();
      }
      VM_CASE(StrLocal) {
        NEED(1);
        const Cell value = s[sp];
        s[mp + x->b] = value;
        if (value == kSetCell) CopyPlane(mp + x->b, sp);
        --sp;
        VM_NEXT();
      }
      VM_CASE(Str) {
        NEED(1);
        const int64_t to = Base(mp, x->a) + x->b;
        const Cell value = s[sp];
        s[to] = value;
        if (value == kSetCell) CopyPlane(to, sp);
        --sp;
        VM_NEXT();
      }
      VM_CASE(Sro) {
        NEED(1);
        const Cell value = s[sp];
        s[x->a] = value;
        if (value == kSetCell) CopyPlane(x->a, sp);
        --sp;
        VM_NEXT();
      }
      VM_CASE(Sto) {
        NEED(2);
        const int64_t to = StoreAddress(s[sp - 1]);
        const Cell value = s[sp];
        s[to] = value;
        if (value == kSetCell) CopyPlane(to, sp);
        sp -= 2;
        VM_NEXT();
      }
      VM_CASE(Ind) {
        NEED(1);
        LOAD_INDIRECT(x->a);
        VM_NEXT();
      }
      OUT_OF_LINE(Mov, Move(x->a))
      VM_CASE(Ldcn) {
        PUSH(nil_);
        VM_NEXT();
      }
      VM_CASE(LdcSet) {
        PUSH(0);
        StoreSet(sp, program_.sets[static_cast<size_t>(x->a)]);
        VM_NEXT();
      }
      VM_CASE(Lca) {
        PUSH(kStringBase + (static_cast<uint32_t>(x->a) << kStringShift));
        VM_NEXT();
      }
      VM_CASE(Mst) {
        if (sp + 5 >= np) StackMeetsHeap();
        s[sp + 2] = FromInt64(x->a == 0 ? mp : Base(mp, x->a));
        s[sp + 3] = FromInt64(mp);
        s[sp + 4] = FromInt64(ep);
        sp += 5;
        VM_NEXT();
      }
      VM_CASE(Cup) {
        const int64_t frame = sp - (static_cast<int64_t>(x->a) + 4);
        if (frame < 0) StackTooShort();
        mp = frame;
        s[mp + 4] = static_cast<Cell>(step - steps);
        step = steps + x->b;
        VM_NEXT();
      }
      VM_CASE(Ent1) {
        sp = mp + x->a;
        if (sp >= np) StackMeetsHeap();
        VM_NEXT();
      }
      VM_CASE(Ent2) {
        ep = sp + x->a;
        if (ep > np) StackMeetsHeap();
        VM_NEXT();
      }
      VM_CASE(RetFunction) {
        const int64_t frame = mp;
        RETURN_FROM(frame);
        sp = frame;
        VM_NEXT();
      }
      VM_CASE(RetProcedure) {
        const int64_t frame = mp;
        RETURN_FROM(frame);
        sp = frame - 1;
        VM_NEXT();
      }
      VM_CASE(Ujp) {
        step = steps + x->b;
        VM_NEXT();
      }
      VM_CASE(Fjp) {
        NEED(1);
        if ((s[sp--] & 1) == 0) step = steps + x->b;
        VM_NEXT();
      }
      VM_CASE(Xjp) {
        CALL_OUT(CaseJump(*x));
        step = steps + next_;
        VM_NEXT();
      }
      VM_CASE(Ujc) { NoCase(); }
      VM_CASE(Stp) {
        SAVE_REGISTERS();
        return;
      }
      VM_CASE(Chki) {
        NEED(1);
        const int32_t v = Int(s[sp]);
        if (v < x->a || v > x->b) OutOfRange("value", v, x->a, x->b);
        VM_NEXT();
      }
      VM_CASE(Chkc) {
        // A character is its low byte, as the P4 interpreter reads a character cell; the
        // cell keeps only that byte from here on.
        NEED(1);
        const int32_t c = static_cast<int32_t>(s[sp] & 0xFF);
        if (c < x->a || c > x->b) OutOfRange("character", c, x->a, x->b);
        s[sp] = static_cast<Cell>(c);
        VM_NEXT();
      }
      VM_CASE(Chkb) {
        NEED(1);
        if (s[sp] > 1) NotABoolean(s[sp]);
        VM_NEXT();
      }
      VM_CASE(Chka) {
        NEED(1);
        CHECK_POINTER(s[sp], x->a);
        VM_NEXT();
      }
      VM_CASE(Inc) {
        NEED(1);
        s[sp] = Wrap(s[sp] + static_cast<uint64_t>(static_cast<int64_t>(x->a)));
        VM_NEXT();
      }
      VM_CASE(Dec) {
        NEED(1);
        s[sp] = Wrap(s[sp] - static_cast<uint64_t>(static_cast<int64_t>(x->a)));
        VM_NEXT();
      }
      VM_CASE(Ixa) {
        NEED(2);
        const int64_t index = Int(s[sp--]);
        s[sp] = Indexed(s[sp], x->a, index);
        VM_NEXT();
      }
      VM_CASE(Adi) {
        NEED(2);
        --sp;
        s[sp] = Wrap(s[sp] + s[sp + 1]);
        VM_NEXT();
      }
      VM_CASE(Sbi) {
        NEED(2);
        --sp;
        s[sp] = Wrap(s[sp] - s[sp + 1]);
        VM_NEXT();
      }
      VM_CASE(Mpi) {
        NEED(2);
        --sp;
        s[sp] = Wrap(s[sp] * s[sp + 1]);
        VM_NEXT();
      }
      VM_CASE(Dvi) {
        NEED(2);
        const int64_t b = Int(s[sp--]);
        if (b == 0) DivisionByZero();
        s[sp] = FromInt64(Int(s[sp]) / b);
        VM_NEXT();
      }
      VM_CASE(Mod) {
        NEED(2);
        const int64_t b = Int(s[sp--]);
        if (b <= 0) ModNotPositive(b);
        s[sp] = FromInt64(PascalMod(Int(s[sp]), b));
        VM_NEXT();
      }
      VM_CASE(Ngi) {
        NEED(1);
        s[sp] = Wrap(0 - s[sp]);
        VM_NEXT();
      }
      VM_CASE(Abi) {
        NEED(1);
        if (Int(s[sp]) < 0) s[sp] = Wrap(0 - s[sp]);
        VM_NEXT();
      }
      VM_CASE(Sqi) {
        NEED(1);
        const int64_t v = Int(s[sp]);
        s[sp] = Wrap(static_cast<uint64_t>(v * v));
        VM_NEXT();
      }
      VM_CASE(Odd) {
        NEED(1);
        s[sp] = s[sp] & 1;
        VM_NEXT();
      }
      VM_CASE(And) {
        NEED(2);
        --sp;
        s[sp] = (s[sp] & s[sp + 1]) & 1;
        VM_NEXT();
      }
      VM_CASE(Ior) {
        NEED(2);
        --sp;
        s[sp] = (s[sp] | s[sp + 1]) & 1;
        VM_NEXT();
      }
      VM_CASE(Not) {
        NEED(1);
        s[sp] = (s[sp] & 1) ^ 1;
        VM_NEXT();
      }
      VM_CASE(Ord) {
        NEED(1);
        VM_NEXT();
      }
      VM_CASE(Chr) {
        NEED(1);
        s[sp] &= 0xFF;
        VM_NEXT();
      }
      COMPARE(Equ, left == right)
      COMPARE(Neq, left != right)
      COMPARE(Les, a < b)
      COMPARE(Leq, a <= b)
      COMPARE(Grt, a > b)
      COMPARE(Geq, a >= b)
      OUT_OF_LINE(Equm, CompareBlocks(x->own, x->a))
      OUT_OF_LINE(Neqm, CompareBlocks(x->own, x->a))
      OUT_OF_LINE(Lesm, CompareBlocks(x->own, x->a))
      OUT_OF_LINE(Leqm, CompareBlocks(x->own, x->a))
      OUT_OF_LINE(Grtm, CompareBlocks(x->own, x->a))
      OUT_OF_LINE(Geqm, CompareBlocks(x->own, x->a))
      OUT_OF_LINE(Equr, CompareReals(x->own))
      OUT_OF_LINE(Neqr, CompareReals(x->own))
      OUT_OF_LINE(Lesr, CompareReals(x->own))
      OUT_OF_LINE(Leqr, CompareReals(x->own))
      OUT_OF_LINE(Grtr, CompareReals(x->own))
      OUT_OF_LINE(Geqr, CompareReals(x->own))
      OUT_OF_LINE(Adr, RealArithmetic(*x))
      OUT_OF_LINE(Sbr, RealArithmetic(*x))
      OUT_OF_LINE(Mpr, RealArithmetic(*x))
      OUT_OF_LINE(Dvr, RealArithmetic(*x))
      OUT_OF_LINE(Ngr, RealArithmetic(*x))
      OUT_OF_LINE(Abr, RealArithmetic(*x))
      OUT_OF_LINE(Sqr, RealArithmetic(*x))
      OUT_OF_LINE(Flt, RealArithmetic(*x))
      OUT_OF_LINE(Flo, RealArithmetic(*x))
      OUT_OF_LINE(Trc, RealArithmetic(*x))
      VM_CASE(Sgs) {
        NEED(1);
        const int32_t element = Int(s[sp]);
        if (static_cast<uint32_t>(element) >= SetElements) ElementOutsideSets(element);
        SetBits& bits = Plane(sp);
        bits = SetBits{};
        bits[static_cast<size_t>(element / 64)] = uint64_t{1} << (element % 64);
        s[sp] = kSetCell;
        VM_NEXT();
      }
      SET_OPERATION(Uni, |=, )
      SET_OPERATION(Int, &=, )
      SET_OPERATION(Dif, &=, ~)
      VM_CASE(Inn) {
        NEED(2);
        const SetBits& set = SetAt(sp);
        const int32_t element = Int(s[sp - 1]);
        const bool in = static_cast<uint32_t>(element) < SetElements &&
                        ((set[static_cast<size_t>(element / 64)] >> (element % 64)) & 1) != 0;
        s[--sp] = FromBool(in);
        VM_NEXT();
      }
      OUT_OF_LINE(Eln, StandardProcedure(x->own))
      OUT_OF_LINE(Eof, StandardProcedure(x->own))
      OUT_OF_LINE(Get, StandardProcedure(x->own))
      OUT_OF_LINE(Put, StandardProcedure(x->own))
      OUT_OF_LINE(New, StandardProcedure(x->own))
      OUT_OF_LINE(Sav, StandardProcedure(x->own))
      OUT_OF_LINE(Rst, StandardProcedure(x->own))
      OUT_OF_LINE(Rdc, StandardProcedure(x->own))
      OUT_OF_LINE(Rdi, StandardProcedure(x->own))
      OUT_OF_LINE(Rln, StandardProcedure(x->own))
      OUT_OF_LINE(Wln, StandardProcedure(x->own))
      OUT_OF_LINE(Wrb, StandardProcedure(x->own))
      OUT_OF_LINE(Wrc, StandardProcedure(x->own))
      OUT_OF_LINE(Wri, StandardProcedure(x->own))
      OUT_OF_LINE(Wrs, StandardProcedure(x->own))
      OUT_OF_LINE(Wru, StandardProcedure(x->own))
      // Steps that do the work of the two or three steps that follow one another.
      VM_CASE(LdcAdi) {
        if (sp + 1 >= np) StackMeetsHeap();
        const Cell constant = FromInt(x->a);
        FETCH();
        NEED(1);
        s[sp] = Wrap(s[sp] + constant);
        VM_NEXT();
      }
      VM_CASE(LdcSbi) {
        if (sp + 1 >= np) StackMeetsHeap();
        const Cell constant = FromInt(x->a);
        FETCH();
        NEED(1);
        s[sp] = Wrap(s[sp] - constant);
        VM_NEXT();
      }
      COMPARE_JUMP(EquFjp, Equ, left == right)
      COMPARE_JUMP(NeqFjp, Neq, left != right)
      COMPARE_JUMP(LesFjp, Les, a < b)
      COMPARE_JUMP(LeqFjp, Leq, a <= b)
      COMPARE_JUMP(GrtFjp, Grt, a > b)
      COMPARE_JUMP(GeqFjp, Geq, a >= b)
      CONSTANT_COMPARE_JUMP(LdcEquFjp, Equ, left == right)
      CONSTANT_COMPARE_JUMP(LdcNeqFjp, Neq, left != right)
      CONSTANT_COMPARE_JUMP(LdcLesFjp, Les, a < b)
      CONSTANT_COMPARE_JUMP(LdcLeqFjp, Leq, a <= b)
      CONSTANT_COMPARE_JUMP(LdcGrtFjp, Grt, a > b)
      CONSTANT_COMPARE_JUMP(LdcGeqFjp, Geq, a >= b)
      VM_CASE(ChkiDecIxa) {
        NEED(1);
        const int32_t v = Int(s[sp]);
        if (v < x->a || v > x->b) OutOfRange("value", v, x->a, x->b);
        FETCH();
        const int64_t index = Int(Wrap(s[sp] - static_cast<uint64_t>(static_cast<int64_t>(x->a))));
        FETCH();
        NEED(2);
        --sp;
        s[sp] = Indexed(s[sp], x->a, index);
        VM_NEXT();
      }
      VM_CASE(ChkiIxa) {
        NEED(1);
        const int32_t v = Int(s[sp]);
        if (v < x->a || v > x->b) OutOfRange("value", v, x->a, x->b);
        FETCH();
        NEED(2);
        --sp;
        s[sp] = Indexed(s[sp], x->a, v);
        VM_NEXT();
      }
      VM_CASE(LdcDvi) {
        if (sp + 1 >= np) StackMeetsHeap();
        const int64_t divisor = x->a;
        FETCH();
        NEED(1);
        s[sp] = FromInt64(Int(s[sp]) / divisor);
        VM_NEXT();
      }
      VM_CASE(LdcMod) {
        if (sp + 1 >= np) StackMeetsHeap();
        const int64_t divisor = x->a;
        FETCH();
        NEED(1);
        s[sp] = FromInt64(PascalMod(Int(s[sp]), divisor));
        VM_NEXT();
      }
      VM_CASE(DecIxa) {
        NEED(1);
        const int64_t index = Int(Wrap(s[sp] - static_cast<uint64_t>(static_cast<int64_t>(x->a))));
        FETCH();
        NEED(2);
        --sp;
        s[sp] = Indexed(s[sp], x->a, index);
        VM_NEXT();
      }
      VM_CASE(IxaInd) {
        NEED(2);
        const int64_t index = Int(s[sp--]);
        s[sp] = Indexed(s[sp], x->a, index);
        FETCH();
        LOAD_INDIRECT(x->a);
        VM_NEXT();
      }
      VM_CASE(ChkaInd) {
        NEED(1);
        CHECK_POINTER(s[sp], x->a);
        FETCH();
        LOAD_INDIRECT(x->a);
        VM_NEXT();
      }
      VM_CASE(Ent1Ent2) {
        sp = mp + x->a;
        if (sp >= np) StackMeetsHeap();
        FETCH();
        ep = sp + x->a;
        if (ep > np) StackMeetsHeap();
        VM_NEXT();
      }
#if !KELPMOOR_THREADED_DISPATCH
    }
#endif
  } catch (...) {
    current_ = x;
    throw;
  }
#undef SAVE_REGISTERS
#undef LOAD_REGISTERS
#undef CALL_OUT
#undef PUSH
#undef NEED
#undef FETCH
#undef VM_NEXT
#undef VM_CASE
#undef COMPARE
#undef OUT_OF_LINE
#undef COMPARE_JUMP
#undef COMPARE_THEN_FJP
#undef THEN_FJP
#undef SET_OPERATION
#undef CHECK_POINTER
#undef LOAD_INDIRECT
#undef CONSTANT_COMPARE_JUMP
#undef RETURN_FROM
}

#if KELPMOOR_THREADED_DISPATCH
#pragma GCC diagnostic pop
#endif
#undef KELPMOOR_THREADED_DISPATCH

void Machine::Ind(int32_t offset) {
  const Cell pointer = store_[sp_];
  if (pointer >= kStringBase && pointer <= 0xFFFFFFFFu) {
    store_[sp_] = BlockCell(static_cast<uint32_t>(pointer), offset);
    return;
  }
  StoreAddress(pointer);
}

void Machine::RealArithmetic(const Step& step) {
  const bool binary = step.code == StepCode::Adr || step.code == StepCode::Sbr ||
                      step.code == StepCode::Mpr || step.code == StepCode::Dvr;
  Need(binary || step.code == StepCode::Flo ? 2 : 1);
  Cell& top = store_[sp_];
  const double v = Real(top);
  switch (step.code) {
    case StepCode::Ngr:
      top = FromReal(-v);
      return;
    case StepCode::Abr:
      top = FromReal(std::fabs(v));
      return;
    case StepCode::Sqr:
      top = FromReal(v * v);
      return;
    case StepCode::Flt:
      top = FromReal(Int(top));
      return;
    case StepCode::Flo:
      store_[sp_ - 1] = FromReal(Int(store_[sp_ - 1]));
      return;
    case StepCode::Trc: {
      const double t = std::trunc(v);
      if (!(t >= -2147483648.0 && t <= 2147483647.0)) Fail("trunc of a real beyond the integers");
      top = FromInt(static_cast<int32_t>(t));
      return;
    }
    default:
      break;
  }
  --sp_;
  Cell& left = store_[sp_];
  const double a = Real(left);
  switch (step.code) {
    case StepCode::Adr:
      left = FromReal(a + v);
      return;
    case StepCode::Sbr:
      left = FromReal(a - v);
      return;
    case StepCode::Mpr:
      left = FromReal(a * v);
      return;
    default:
      if (v == 0.0) Fail("division by zero");
      left = FromReal(a / v);
      return;
  }
}

void Machine::CompareSets(StepCode code) {
  const SetBits& a = SetAt(sp_ - 1);
  const SetBits& b = SetAt(sp_);
  bool result = false;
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
  store_[--sp_] = FromBool(result);
}

// Whether a relation of the family that starts at `first` (=, <>, <, <=, >, >= in this order)
// holds between a and b.
static_assert(static_cast<int>(StepCode::Geqr) - static_cast<int>(StepCode::Equr) == 5 &&
              static_cast<int>(StepCode::Geqm) - static_cast<int>(StepCode::Equm) == 5);
template <typename T>
bool RelationHolds(StepCode code, StepCode first, const T& a, const T& b) {
  switch (static_cast<int>(code) - static_cast<int>(first)) {
    case 0:
      return a == b;
    case 1:
      return a != b;
    case 2:
      return a < b;
    case 3:
      return a <= b;
    case 4:
      return a > b;
    default:
      return a >= b;
  }
}

void Machine::CompareReals(StepCode code) {
  Need(2);
  const double b = Real(store_[sp_]);
  const double a = Real(store_[sp_ - 1]);
  store_[--sp_] = FromBool(RelationHolds(code, StepCode::Equr, a, b));
}

Cell Machine::BlockCell(uint32_t address, int32_t index) {
  if (address < kStringBase) {
    const Cell at = static_cast<Cell>(address) + static_cast<uint32_t>(index);
    return store_[StoreAddress(at)];
  }
  // A string constant holds its characters up to its zero byte and blanks after them.
  const size_t string = (address - kStringBase) >> kStringShift;
  const size_t offset = (address & kStringOffsetMask) + static_cast<uint32_t>(index);
  if (string >= program_.strings.size() || offset > kStringOffsetMask) {
    Fail(BadAddress(static_cast<int64_t>(address) + index));
  }
  const std::string& text = program_.strings[string];
  return offset < text.size() ? static_cast<unsigned char>(text[offset]) : Cell{' '};
}

uint32_t BlockAddress(Cell cell) {
  if (cell > 0xFFFFFFFFu) Fail("a set or a real is used as an address");
  return static_cast<uint32_t>(cell);
}

void Machine::CompareBlocks(StepCode code, int32_t cells) {
  Need(2);
  const uint32_t right = BlockAddress(store_[sp_]);
  const uint32_t left = BlockAddress(store_[sp_ - 1]);
  // Cell by cell as integers, as the P4 interpreter compares them.
  int order = 0;
  for (int32_t i = 0; i < cells && order == 0; ++i) {
    const int32_t a = Int(BlockCell(left, i));
    const int32_t b = Int(BlockCell(right, i));
    order = a < b ? -1 : (a > b ? 1 : 0);
  }
  store_[--sp_] = FromBool(RelationHolds(code, StepCode::Equm, order, 0));
}

void Machine::Move(int32_t cells) {
  Need(2);
  const uint32_t from = BlockAddress(store_[sp_]);
  const uint32_t to = StoreAddress(store_[sp_ - 1]);
  sp_ -= 2;
  if (cells <= 0) return;
  StoreAddress(static_cast<Cell>(to) + static_cast<uint32_t>(cells) - 1);
  if (from >= kStringBase) {
    for (int32_t i = 0; i < cells; ++i) store_[to + static_cast<uint32_t>(i)] = BlockCell(from, i);
    return;
  }
  StoreAddress(static_cast<Cell>(from) + static_cast<uint32_t>(cells) - 1);
  // In increasing order, as the P4 interpreter moves them (overlapping blocks included).
  for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
    const Cell value = store_[from + i];
    store_[to + i] = value;
    if (value == kSetCell) CopyPlane(to + i, from + i);
  }
}

void Machine::CaseJump(const Step& step) {
  Need(1);
  const int32_t index = Int(store_[sp_--]);
  if (index < 0 || index >= step.b) {
    Fail("the case index " + Decimal(index) + " is outside its table of " + Decimal(step.b));
  }
  const int32_t target = program_.caseSteps[static_cast<size_t>(step.a + index)];
  if (target < 0) Fail("no case of the case statement has the value " + Decimal(index));
  next_ = static_cast<size_t>(target);
}

uint32_t Machine::FileAddress(Cell cell) const {
  const uint32_t file = static_cast<uint32_t>(cell);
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
  Fail(std::string(file == kOutputFile ? "output" : "prr") +
       " is read, but it is a file for writing");
}

OutputText& Machine::Output(uint32_t file) {
  if (file == kOutputFile) return *files_.output;
  if (file == kPrrFile) {
    if (!files_.prr) Fail("the program writes prr, but no --prr FILE was given");
    return *files_.prr;
  }
  Fail(std::string(file == kInputFile ? "input" : "prd") +
       " is written, but it is a file for reading");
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
  const uint32_t file = FileAddress(store_[sp_]);
  auto cell = [this](int64_t below) -> Cell& { return store_[sp_ - below]; };
  switch (code) {
    case StepCode::Eln:
      cell(0) = FromBool(Input(file).Eoln());
      return;
    case StepCode::Eof:
      cell(0) = FromBool(Input(file).Eof());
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
      Cell& target = store_[StoreAddress(cell(1))];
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
      const uint32_t address = BlockAddress(cell(3));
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
  Need(code == StepCode::New ? 2 : 1);
  switch (code) {
    case StepCode::New: {
      const int64_t size = Int(store_[sp_]);
      const int64_t place = np_ - size;
      if (size < 0) Fail("new of a negative size");
      if (place <= ep_) Fail("the heap is exhausted: it meets the stack");
      const uint32_t pointer = StoreAddress(store_[sp_ - 1]);
      np_ = place;
      store_[pointer] = FromInt64(np_);
      sp_ -= 2;
      return;
    }
    case StepCode::Sav:
      store_[StoreAddress(store_[sp_])] = FromInt64(np_);
      --sp_;
      return;
    default: {
      const Cell mark = store_[sp_];
      if (mark > cells_ || static_cast<int64_t>(mark) <= ep_) {
        Fail("release to " + Decimal(Int(mark)) + ", which mark never gave");
      }
      np_ = static_cast<int64_t>(mark);
      --sp_;
      return;
    }
  }
}

void Machine::TraceStep(size_t index, int64_t sp) {
  if (options_.watcher) options_.watcher->Executing(index);
  if (!options_.trace) return;
  const Instruction& instruction = *program_.instructions[index];
  std::string line = Hex(instruction.address) + "  " + instruction.form->listingName;
  line.resize(std::max<size_t>(line.size() + 1, 15), ' ');
  for (int i = 0; i < instruction.form->operandCount; ++i) {
    line += Decimal(instruction.operands[static_cast<size_t>(i)]);
    line += ' ';
  }
  line.resize(std::max<size_t>(line.size() + 1, 32), ' ');
  line += "sp=" + Decimal(sp);
  if (sp >= 0 && static_cast<uint64_t>(sp) < cells_) {
    const Cell top = store_[sp];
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
