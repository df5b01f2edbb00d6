// The loop that runs the steps, kept whole: every step that runs often is written here, with
// the registers in locals; the rest are calls to the machine's functions of their own, which
// see the registers through the members they are saved to (SAVE_REGISTERS, LOAD_REGISTERS). The
// instructions that pcom writes one after another most often run as joint steps, which do the
// work of two or three and still count and report each instruction as its own.
#include <string_view>

#include "driver/text.h"
#include "run/machine_internal.h"

namespace kelpmoor::machine {

namespace {

// The address of element `index` of the array at `address` whose elements take `size` cells.
Cell Indexed(Cell address, int64_t size, int64_t index) {
  return Wrap(static_cast<uint64_t>(size * index) + address);
}

// The result of mod is never negative; its divisor is positive.
int64_t PascalMod(int64_t a, int64_t b) {
  const int64_t r = a % b;
  return r < 0 ? r + b : r;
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

}  // namespace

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
  int64_t sp = reg_.sp;
  int64_t mp = reg_.mp;
  int64_t np = reg_.np;
  int64_t ep = reg_.ep;
  // The steps still allowed.
  uint64_t budget = options_.maxSteps;

// The registers go to the members before a step of its own runs, and come back after it.
#define SAVE_REGISTERS() (reg_.sp = sp, reg_.mp = mp, reg_.np = np, reg_.ep = ep)
#define LOAD_REGISTERS() (sp = reg_.sp, mp = reg_.mp, np = reg_.np, ep = reg_.ep)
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
    if (left == SetCell) {                                        \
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
      if ((from | 2) == PrdFileCell) RefreshBuffer(from);            \
      const Cell value = s[from];                                 \
      s[sp] = value;                                              \
      if (value == SetCell) CopyPlane(sp, from);                 \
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
    if (left == SetCell) {                                     \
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
        if (value == SetCell) CopyPlane(sp, from);
        VM_NEXT();
      }
      VM_CASE(Lod) {
        const int64_t from = Base(mp, x->a) + x->b;
        RefreshBuffer(from);
        const Cell value = s[from];
        PUSH(value);
        if (value == SetCell) CopyPlane(sp, from);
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
        if (value == SetCell) CopyPlane(sp, x->a);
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
      VM_CASE(Ldcc) {
        PUSH(FromChar(static_cast<uint32_t>(x->a)));
        VM_NEXT();
      }
      VM_CASE(StrLocal) {
        NEED(1);
        const Cell value = s[sp];
        s[mp + x->b] = value;
        if (value == SetCell) CopyPlane(mp + x->b, sp);
        --sp;
        VM_NEXT();
      }
      VM_CASE(Str) {
        NEED(1);
        const int64_t to = Base(mp, x->a) + x->b;
        const Cell value = s[sp];
        s[to] = value;
        if (value == SetCell) CopyPlane(to, sp);
        --sp;
        VM_NEXT();
      }
      VM_CASE(Sro) {
        NEED(1);
        const Cell value = s[sp];
        s[x->a] = value;
        if (value == SetCell) CopyPlane(x->a, sp);
        --sp;
        VM_NEXT();
      }
      VM_CASE(Sto) {
        NEED(2);
        const int64_t to = StoreAddress(s[sp - 1]);
        const Cell value = s[sp];
        s[to] = value;
        if (value == SetCell) CopyPlane(to, sp);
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
        PUSH(StringBase + (static_cast<uint32_t>(x->a) << StringShift));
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
        s[sp] = FromChar(static_cast<uint32_t>(c));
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
        s[sp] = Incremented(s[sp], x->a);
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
        // A character becomes its number.
        NEED(1);
        s[sp] = Wrap(s[sp]);
        VM_NEXT();
      }
      VM_CASE(Chr) {
        NEED(1);
        s[sp] = FromChar(s[sp]);
        VM_NEXT();
      }
      COMPARE(Equ, a == b)
      COMPARE(Neq, a != b)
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
      OUT_OF_LINE(Adr, RealArithmetic(x->own))
      OUT_OF_LINE(Sbr, RealArithmetic(x->own))
      OUT_OF_LINE(Mpr, RealArithmetic(x->own))
      OUT_OF_LINE(Dvr, RealArithmetic(x->own))
      OUT_OF_LINE(Ngr, RealArithmetic(x->own))
      OUT_OF_LINE(Abr, RealArithmetic(x->own))
      OUT_OF_LINE(Sqr, RealArithmetic(x->own))
      OUT_OF_LINE(Flt, RealArithmetic(x->own))
      OUT_OF_LINE(Flo, RealArithmetic(x->own))
      OUT_OF_LINE(Trc, RealArithmetic(x->own))
      VM_CASE(Sgs) {
        NEED(1);
        const int32_t element = Int(s[sp]);
        if (static_cast<uint32_t>(element) >= SetElements) ElementOutsideSets(element);
        SetBits& bits = Plane(sp);
        bits = SetBits{};
        bits[static_cast<size_t>(element / 64)] = uint64_t{1} << (element % 64);
        s[sp] = SetCell;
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
      COMPARE_JUMP(EquFjp, Equ, a == b)
      COMPARE_JUMP(NeqFjp, Neq, a != b)
      COMPARE_JUMP(LesFjp, Les, a < b)
      COMPARE_JUMP(LeqFjp, Leq, a <= b)
      COMPARE_JUMP(GrtFjp, Grt, a > b)
      COMPARE_JUMP(GeqFjp, Geq, a >= b)
      CONSTANT_COMPARE_JUMP(LdcEquFjp, Equ, a == b)
      CONSTANT_COMPARE_JUMP(LdcNeqFjp, Neq, a != b)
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

template void Machine::Loop<false, false>();
template void Machine::Loop<false, true>();
template void Machine::Loop<true, false>();
template void Machine::Loop<true, true>();

}  // namespace kelpmoor::machine
