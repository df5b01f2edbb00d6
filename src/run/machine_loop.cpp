// The loops that run the steps, kept whole: every step that runs often is written here, with
// the registers in locals; the rest are calls to the machine's functions of their own, which
// see the registers through the members they are saved to (SAVE_REGISTERS, LOAD_REGISTERS).
//
// One template makes the loops of LoopKind. The joint steps (Fast, Lean and Checked) do the
// work of the instructions pcom writes one after another, with their operands in a Joint;
// each still counts as its instructions, and whatever is out of a joint step's ordinary way
// (an error, a value it does not take, too few steps left) hands its instructions over to Own,
// which runs them one by one as they would run without it. Fast leaves out the checks that the
// proof of the stack depths makes needless (the stack holds what an instruction takes, no push
// reaches the heap), Lean the looks for sets too, and they hand over to Checked where the
// proof's ground gives way: a return to a frame that is not as it was left (its link
// overwritten), or a heap that comes within the deepest the procedure's stack goes.
#include <cstdint>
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
// A step the loop does not run: a joint step in Own's, a code beyond the last in the switch's.
[[noreturn]] [[gnu::noinline]] void NotThisLoops() { Fail("a step that this loop does not run"); }

}  // namespace

// Dispatch: threaded through the handler addresses in the slots where the compiler has labels
// as values (GCC, Clang), a switch elsewhere. Each step ends by fetching the next one itself
// (VM_NEXT). KELPMOOR_THREADED_DISPATCH=0 picks the switch on any compiler (CI tests it so).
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

template <LoopKind kKind>
Handover Machine::Loop(size_t start, uint32_t ownSteps) {
  constexpr bool kFast = kKind == LoopKind::Fast || kKind == LoopKind::Lean;
  // Lean runs a program that makes no sets, where no cell can be a set.
  constexpr bool kSets = kKind != LoopKind::Lean;
  constexpr bool kChecked = kKind == LoopKind::Checked;
  constexpr bool kOwn = kKind == LoopKind::Own;
  constexpr bool kChecks = !kFast;
#if KELPMOOR_THREADED_DISPATCH
  static const uintptr_t kHandlers[] = {
#define KELPMOOR_STEP_LABEL(name) reinterpret_cast<uintptr_t>(&&step_##name),
      KELPMOOR_STEP_CODES(KELPMOOR_STEP_LABEL) KELPMOOR_JOINT_CODES(KELPMOOR_STEP_LABEL)
#undef KELPMOOR_STEP_LABEL
  };
#else
  static const uintptr_t kHandlers[] = {
#define KELPMOOR_STEP_NUMBER(name) static_cast<uintptr_t>(StepCode::name),
      KELPMOOR_STEP_CODES(KELPMOOR_STEP_NUMBER) KELPMOOR_JOINT_CODES(KELPMOOR_STEP_NUMBER)
#undef KELPMOOR_STEP_NUMBER
  };
#endif
  const Layout& layout = LayoutOf(kKind, kHandlers);
  const Slot* const slots = layout.slots.data();
  const int32_t* const slotOf = layout.slotOf.data();
  const int32_t* const stepOf = layout.stepOf.data();
  const uint64_t stepCount = program_.steps.size();
  const uint64_t cells = cells_;
  const Joint* const joints = joints_.data();
  const int32_t* const depths = program_.depths.data();
  const int32_t* const reaches = program_.reaches.data();
  const int32_t* const lowestFrames = program_.lowestFrames.data();
  // Checked goes back to Fast or Lean where it can: not while it counts steps for a limit.
  const bool mayHurry = kChecked && program_.proven && options_.maxSteps == 0;
  Cell* const s = store_;
  bool stopped = false;
// The step of a slot, and the slot of a step (which begins one).
#define STEP_OF(at) \
  (kOwn ? static_cast<size_t>((at) - slots) : static_cast<size_t>(stepOf[(at) - slots]))
#define SLOT_OF(index) (slots + (kOwn ? static_cast<int64_t>(index) : slotOf[index]))
  const Slot* step = SLOT_OF(start);
  const Slot* x = step;
  int64_t sp = reg_.sp;
  int64_t mp = reg_.mp;
  int64_t np = reg_.np;
  int64_t ep = reg_.ep;
  // Own keeps its count in the members, which Account looks after.
  uint64_t budget = budget_;
  ownLeft_ = ownSteps;

// The registers go to the members before a step of its own runs, and come back after it.
#define SAVE_REGISTERS() \
  (reg_.sp = sp, reg_.mp = mp, reg_.np = np, reg_.ep = ep, budget_ = kOwn ? budget_ : budget)
#define LOAD_REGISTERS() (sp = reg_.sp, mp = reg_.mp, np = reg_.np, ep = reg_.ep)
#define CALL_OUT(call) \
  do {                 \
    SAVE_REGISTERS();  \
    call;              \
    LOAD_REGISTERS();  \
  } while (false)
// Ends this loop; the run goes on in the loop of `kind` at the step `index` (or the slot `at`).
#define HAND_OVER_AT(kind, index, count)                          \
  do {                                                            \
    SAVE_REGISTERS();                                             \
    return Handover{false, kind, kKind, (index), (count)};        \
  } while (false)
#define HAND_OVER(kind, at, count) HAND_OVER_AT(kind, STEP_OF(at), count)
#define PUSH(value)                                         \
  do {                                                      \
    if constexpr (kChecks) {                                \
      if (sp + 1 >= np) StackMeetsHeap();                   \
    }                                                       \
    s[++sp] = (value);                                      \
  } while (false)
#define NEED(n)                                             \
  do {                                                      \
    if constexpr (kChecks) {                                \
      if (sp + 1 < (n)) StackTooShort();                    \
    }                                                       \
  } while (false)
// Each step begins by accounting for itself: Own counts and traces it in a call of its own,
// and hands back after the steps it was given; Checked hands over to Own where no step is
// left, so that Own reports the limit. The dispatch after a step stays two instructions, which
// the compilers copy into every step (see test run/threaded-dispatch).
#define ACCOUNT()                                                            \
  do {                                                                       \
    if constexpr (kOwn) {                                                    \
      if (Account(STEP_OF(x), sp, ownSteps != 0)) goto leave;                \
    } else if constexpr (kChecked) {                                         \
      if (budget == 0) goto leave;                                           \
      --budget;                                                              \
    }                                                                        \
  } while (false)
#define FETCH() (x = step++)
#if KELPMOOR_THREADED_DISPATCH
#define VM_NEXT()                                  \
  do {                                             \
    FETCH();                                       \
    goto* reinterpret_cast<void*>(x->handler);     \
  } while (false)
#define VM_CASE(name) \
  step_##name:        \
  ACCOUNT();
#else
#define VM_NEXT()    \
  do {               \
    FETCH();         \
    goto dispatch;   \
  } while (false)
#define VM_CASE(name)   \
  case StepCode::name: \
    ACCOUNT();
#endif
// Whether the operands a joint step reads lie at or below the top of the stack, where no push
// of its instructions writes them before they are read; Fast relies on the proof of it.
#define OPERANDS_BELOW(joint, top)                                                         \
  ((((joint).reads & 1) == 0 || PLACE_AT((joint).first) <= (top)) &&                       \
   (((joint).reads & 2) == 0 || PLACE_AT((joint).second) <= (top)) &&                      \
   (((joint).reads & 4) == 0 || PLACE_AT((joint).target) <= (top)))
// Whether a cell is a set, which it never is where the program makes none.
#define IS_SET(cell) (kSets && (cell) == SetCell)
// A joint step leaves the cells above the top of the stack as its instructions one by one
// would have left them (a later mst or ent1 may make them a variable again): the cell `at`
// takes the value pushed from `place`, and its set with it.
#define LEAVE_PUSHED(at, value, place)                                \
  do {                                                                \
    s[at] = (value);                                                  \
    if (IS_SET(value)) CopyPlane((at), PLACE_AT(place));              \
  } while (false)
// The cell of a Joint's place, and its address.
#define PLACE_AT(place) ((place).offset + (mp & (place).mask))
#define PLACE(place) s[PLACE_AT(place)]
// A joint step begins by taking its Joint and, in Checked, by charging its steps (one was
// charged by FETCH) and checking the stack it needs. BAIL hands its instructions over to Own
// before it has changed anything.
#define JOINT(name)                                                                  \
  VM_CASE(name)                                                                      \
  if constexpr (kOwn) {                                                              \
    NotThisLoops();                                                                  \
  } else
#define JOINT_BEGIN()                                                                \
  const Joint& j = joints[x->a];                                                     \
  if constexpr (kChecked) {                                                          \
    const uint64_t more = static_cast<uint64_t>(j.count) - 1;                        \
    if (budget < more) {                                                             \
      ++budget;                                                                      \
      HAND_OVER(LoopKind::Own, x, 0);                                                \
    }                                                                                \
    budget -= more;                                                                  \
    if (sp + 1 < j.needs || sp + j.rise >= np || !OPERANDS_BELOW(j, sp)) BAIL();      \
  }
#define BAIL()                                                 \
  do {                                                         \
    if constexpr (kChecked) budget += static_cast<uint64_t>(j.count); \
    HAND_OVER(LoopKind::Own, x, static_cast<uint32_t>(j.count)); \
  } while (false)
// A joint step goes on with the slot after it, or its twin with its closing jump.
#define JOINT_END() VM_NEXT()
#define JOINT_JUMP_END()      \
  do {                        \
    step = slots + x->b;      \
    VM_NEXT();                \
  } while (false)
// Where the proof's ground holds again, Checked hands over to Fast (or Lean); where it gives way,
// Fast and Lean hand over to Checked: the frame is as the proof has it, and the deepest the procedure's
// stack goes lies below the heap. Only a call, a return, new and release move the frame or
// the heap, so they look. (A frame below the lowest the proof finds for it comes of a dynamic
// link the program overwrote: Fast takes the frame's cells for no file's, its globals' for
// cells below the top of the stack.)
#define ON_PROVEN_GROUND(index) \
  (sp - mp == depths[index] && mp + reaches[index] < np && mp >= lowestFrames[index])
#define CHECK_GROUND(index)                                                          \
  do {                                                                               \
    if constexpr (kFast) {                                                           \
      if (!ON_PROVEN_GROUND(index)) HAND_OVER_AT(LoopKind::Checked, (index), 0);     \
    } else if constexpr (kChecked) {                                                 \
      if (mayHurry && ON_PROVEN_GROUND(index)) HAND_OVER_AT(fast_, (index), 0);     \
    }                                                                                \
  } while (false)
// A comparison of two cells that are not sets.
#define COMPARE(name, integers)                                    \
  VM_CASE(name) {                                                  \
    NEED(2);                                                       \
    const Cell left = s[sp - 1];                                   \
    const Cell right = s[sp];                                      \
    if (IS_SET(left)) {                                         \
      CALL_OUT(CompareSets(StepCode::name));                       \
      VM_NEXT();                                                   \
    }                                                              \
    const int32_t a = Int(left);                                   \
    const int32_t b = Int(right);                                  \
    s[--sp] = FromBool(integers);                                  \
    VM_NEXT();                                                     \
  }
// Back to the caller of the frame: its step, its extreme stack pointer and its frame. A
// return step that begins no slot (the frame was overwritten) is Own's to go on with.
#define RETURN_FROM(frame, result)                                               \
  do {                                                                           \
    const Cell returnStep = s[(frame) + FrameReturnStep];                        \
    const Cell link = s[(frame) + FrameDynamicLink];                             \
    if (returnStep >= stepCount) ReturnAddressLost();                            \
    if (link >= cells) DynamicLinkLost();                                        \
    ep = Int(s[(frame) + FrameExtremePointer]);                                  \
    mp = static_cast<int64_t>(link);                                             \
    sp = (frame) - 1 + (result);                                                 \
    const size_t back = static_cast<size_t>(returnStep);                         \
    if constexpr (!kOwn) {                                                       \
      if (slotOf[back] < 0) HAND_OVER_AT(LoopKind::Own, back, 0);                \
    }                                                                            \
    step = SLOT_OF(back);                                                        \
    CHECK_GROUND(back);                                                          \
  } while (false)
// The address on top becomes the cell `offset` cells from it; an address outside the store
// (a string constant, or no address at all) takes the way out of the loop.
#define LOAD_INDIRECT(offset)                                     \
  do {                                                            \
    const Cell address = s[sp];                                   \
    if (address < cells) {                                        \
      const int64_t from = static_cast<int64_t>(address) + (offset); \
      if ((from | 2) == PrdFileCell) RefreshBuffer(from);         \
      const Cell value = s[from];                                 \
      s[sp] = value;                                              \
      if (IS_SET(value)) CopyPlane(sp, from);                  \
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
#define OUT_OF_LINE(name, call) \
  VM_CASE(name) {               \
    CALL_OUT(call);             \
    VM_NEXT();                  \
  }
// A relation of `operands` operands from places (0 to 2), the rest from the stack: its cells.
#define RELATION_OPERANDS(operands)                                                           \
  const Cell left = (operands) == 2 ? PLACE(j.first) : s[sp - ((operands) == 0 ? 1 : 0)];     \
  const Cell right = (operands) >= 1 ? PLACE(j.second) : s[sp];
// A set on the left is compared as a set, on the stack, where the relation is one sets have
// (else Own reports what is wrong); the result is left on the stack.
#define SET_RELATION(relation, operands)                           \
  do {                                                             \
    if ((operands) == 2) {                                         \
      s[++sp] = left;                                              \
      CopyPlane(sp, PLACE_AT(j.first));                            \
    }                                                              \
    if ((operands) >= 1) {                                         \
      s[++sp] = right;                                             \
      if (IS_SET(right)) CopyPlane(sp, PLACE_AT(j.second));     \
    }                                                              \
    if (!SetsCompare(StepCode::relation, sp - 1, sp)) {            \
      sp -= (operands);                                            \
      BAIL();                                                      \
    }                                                              \
    CALL_OUT(CompareSets(StepCode::relation));                     \
  } while (false)
// A relation and the fjp after it.
#define RELATION_JUMP(name, relation, operands, integers)                      \
  JOINT(name) {                                                                \
    JOINT_BEGIN();                                                             \
    RELATION_OPERANDS(operands);                                               \
    bool holds;                                                                \
    if (IS_SET(left)) {                                                     \
      SET_RELATION(relation, operands);                                        \
      holds = (s[sp--] & 1) != 0;                                              \
    } else {                                                                   \
      const int32_t a = Int(left);                                             \
      const int32_t b = Int(right);                                            \
      holds = (integers);                                                      \
      s[sp - 1 + (operands)] = FromBool(holds);                                \
      if ((operands) >= 1) LEAVE_PUSHED(sp + (operands), right, j.second);     \
      sp -= 2 - (operands);                                                    \
    }                                                                          \
    if (holds) VM_NEXT();                                                      \
    step = slots + x->b;                                                       \
    VM_NEXT();                                                                 \
  }
// A relation whose result is pushed, after one or two operands from places.
#define RELATION_VALUE(name, relation, operands, integers)                     \
  JOINT(name) {                                                                \
    JOINT_BEGIN();                                                             \
    RELATION_OPERANDS(operands);                                               \
    if (IS_SET(left)) {                                                     \
      SET_RELATION(relation, operands);                                        \
      JOINT_END();                                                             \
    }                                                                          \
    const int32_t a = Int(left);                                               \
    const int32_t b = Int(right);                                              \
    LEAVE_PUSHED(sp + (operands), right, j.second);                            \
    sp += (operands) - 1;                                                      \
    s[sp] = FromBool(integers);                                                \
    JOINT_END();                                                               \
  }
// A boolean operation of the two cells on top, and the fjp after it.
#define BOOLEAN_JUMP(name, operation)                              \
  JOINT(name) {                                                    \
    JOINT_BEGIN();                                                 \
    const bool holds = ((s[sp - 1] operation s[sp]) & 1) != 0;     \
    s[sp - 1] = FromBool(holds);                                   \
    sp -= 2;                                                       \
    if (holds) VM_NEXT();                                          \
    step = slots + x->b;                                           \
    VM_NEXT();                                                     \
  }
#define RELATION(relation, integers)                                 \
  COMPARE(relation, integers)                                       \
  RELATION_JUMP(relation##Jump, relation, 0, integers)              \
  RELATION_JUMP(V##relation##Jump, relation, 1, integers)           \
  RELATION_JUMP(VV##relation##Jump, relation, 2, integers)        \
  RELATION_VALUE(V##relation, relation, 1, integers)                \
  RELATION_VALUE(VV##relation, relation, 2, integers)
// A joint step that stores, and its twin that ends with the ujp after it.
#define STORING_JOINT(name, body) \
  JOINT(name) {                   \
    JOINT_BEGIN();                \
    body;                         \
    JOINT_END();                  \
  }                               \
  JOINT(name##Jump) {             \
    JOINT_BEGIN();                \
    body;                         \
    JOINT_JUMP_END();             \
  }
// adi, sbi or mpi of two cells: after one operand from a place (the other on the stack), after
// two, and either with the store of the result into a place.
#define ARITHMETIC(name, operation)                                    \
  JOINT(V##name) {                                                     \
    JOINT_BEGIN();                                                     \
    const Cell a = s[sp];                                              \
    const Cell b = PLACE(j.second);                                    \
    s[sp] = Wrap(operation);                                           \
    LEAVE_PUSHED(sp + 1, b, j.second);                                 \
    JOINT_END();                                                       \
  }                                                                    \
  JOINT(VV##name) {                                                    \
    JOINT_BEGIN();                                                     \
    const Cell a = PLACE(j.first);                                     \
    const Cell b = PLACE(j.second);                                    \
    s[++sp] = Wrap(operation);                                         \
    LEAVE_PUSHED(sp + 1, b, j.second);                                 \
    JOINT_END();                                                       \
  }                                                                    \
  STORING_JOINT(V##name##Put, {                                        \
    const Cell a = s[sp];                                              \
    const Cell b = PLACE(j.second);                                    \
    const Cell result = Wrap(operation);                               \
    s[sp] = result;                                                    \
    LEAVE_PUSHED(sp + 1, b, j.second);                                 \
    PLACE(j.target) = result;                                          \
    --sp;                                                              \
  })                                                                   \
  STORING_JOINT(VV##name##Put, {                                       \
    const Cell a = PLACE(j.first);                                     \
    const Cell b = PLACE(j.second);                                    \
    const Cell result = Wrap(operation);                               \
    s[sp + 1] = result;                                                \
    LEAVE_PUSHED(sp + 2, b, j.second);                                 \
    PLACE(j.target) = result;                                          \
  })
// The address of an array element: of the array at `base`, at the index in `indexCell`,
// checked, shifted and scaled; BAIL where the index is out of its bounds.
#define ELEMENT_ADDRESS(base, indexCell)                                          \
  const int32_t checkedIndex = Int(indexCell);                                    \
  if (checkedIndex < j.low || checkedIndex > j.high) BAIL();                      \
  const int32_t index = static_cast<int32_t>(static_cast<uint32_t>(checkedIndex) + \
                                             static_cast<uint32_t>(j.add));       \
  const Cell address = Indexed((base), j.size, index);
// The element at the address, with indx's offset, into the stack cell `to`; BAIL where the
// address is not in the store.
#define ELEMENT_LOAD(to)                                                  \
  do {                                                                    \
    if (address >= cells) BAIL();                                         \
    const int64_t from = static_cast<int64_t>(address) + j.offset;        \
    if ((from | 2) == PrdFileCell) RefreshBuffer(from);                   \
    const Cell value = s[from];                                           \
    s[to] = value;                                                        \
    if (IS_SET(value)) CopyPlane((to), from);                          \
  } while (false)
// A call, after the pushes of `operands` operands from places, that does the ent1 and ent2 of
// its procedure too: the frame is the cup's, and the stack and the extreme stack pointer are
// ent1's and ent2's unless they meet the heap (then Own reports it).
#define CALL(name, operands)                                                     \
  JOINT(name) {                                                                  \
    JOINT_BEGIN();                                                               \
    const Place* const pushed[] = {&j.first, &j.second, &j.target};              \
    for (int k = 0; k < (operands); ++k) {                                       \
      const Cell value = PLACE(*pushed[k]);                                      \
      s[sp + 1 + k] = value;                                                     \
      if (IS_SET(value)) CopyPlane(sp + 1 + k, PLACE_AT(*pushed[k]));         \
    }                                                                            \
    const int64_t frame = sp + (operands) - (static_cast<int64_t>(j.offset) + 4); \
    const int64_t top = frame + j.size;                                          \
    const int64_t extreme = top + j.add;                                         \
    if (top >= np || extreme > np) BAIL();                                       \
    mp = frame;                                                                  \
    s[mp + FrameReturnStep] = static_cast<Cell>(STEP_OF(step));                  \
    sp = top;                                                                    \
    ep = extreme;                                                                \
    step = slots + x->b;                                                         \
    CHECK_GROUND(STEP_OF(step));                                                 \
    VM_NEXT();                                                                   \
  }
// mst, and the push of an operand (or of the sum or difference of two) after it.
#define MARK(name, computed)                                                     \
  JOINT(name) {                                                                  \
    JOINT_BEGIN();                                                               \
    Cell value;                                                                  \
    computed;                                                                    \
    if (StepCode::name != StepCode::MstV) LEAVE_PUSHED(sp + 7, PLACE(j.second), j.second); \
    s[sp + FrameStaticLink + 1] = FromInt64(j.low == 0 ? mp : Base(mp, j.low));  \
    s[sp + FrameDynamicLink + 1] = FromInt64(mp);                                \
    s[sp + FrameExtremePointer + 1] = FromInt64(ep);                             \
    sp += FrameMarkCells + 1;                                                    \
    s[sp] = value;                                                               \
    if (IS_SET(value)) CopyPlane(sp, PLACE_AT(j.first));                      \
    JOINT_END();                                                                 \
  }
// The store of an operand through the address on the stack, where the operand `fits` (chki's
// bounds, chkb's 0 and 1).
#define STORE_THROUGH(name, fits)                                                 \
  STORING_JOINT(name, {                                                           \
    const Cell address = s[sp];                                                   \
    const Cell value = PLACE(j.first);                                            \
    if (address >= cells || !(fits)) BAIL();                                      \
    LEAVE_PUSHED(sp + 1, value, j.first);                                         \
    s[address] = value;                                                           \
    if (IS_SET(value)) CopyPlane(static_cast<int64_t>(address), sp + 1);          \
    --sp;                                                                         \
  })
// The element steps: the array's address from a lao or lda (Element), from a place (Of), on
// the stack (Top); the index from a place, or on the stack above the address (Index).
// The index is left in the cell above the result as ordx, deci or incx left it, and the
// address in the result's cell before ind reads the element (either may be the element's).
#define ELEMENT(name, base, indexCell, indexFrom, result, load)                      \
  JOINT(name) {                                                                      \
    JOINT_BEGIN();                                                                   \
    const Cell indexValue = (indexCell);                                             \
    ELEMENT_ADDRESS(base, indexValue);                                               \
    if (load && address >= cells) BAIL();                                            \
    const int64_t to = (result);                                                     \
    const Cell shifted = j.shifts ? Wrap(indexValue + static_cast<uint64_t>(         \
                                             static_cast<int64_t>(j.add)))           \
                                  : indexValue;                                      \
    s[to + 1] = shifted;                                                             \
    if (IS_SET(shifted)) CopyPlane(to + 1, (indexFrom));                             \
    s[to] = address;                                                                 \
    if (load) ELEMENT_LOAD(to);                                                      \
    sp = to;                                                                         \
    JOINT_END();                                                                     \
  }
#define ELEMENTS(name, base, indexCell, indexFrom, result)     \
  ELEMENT(name, base, indexCell, indexFrom, result, false)     \
  ELEMENT(name##Load, base, indexCell, indexFrom, result, true)

  try {
    VM_NEXT();
#if !KELPMOOR_THREADED_DISPATCH
  dispatch:
    switch (static_cast<StepCode>(x->handler)) {
#endif
      VM_CASE(LodLocal) {
        const int64_t from = mp + x->b;
        const Cell value = s[from];
        PUSH(value);
        if (IS_SET(value)) CopyPlane(sp, from);
        VM_NEXT();
      }
      VM_CASE(Lod) {
        const int64_t from = Base(mp, x->a) + x->b;
        RefreshBuffer(from);
        const Cell value = s[from];
        PUSH(value);
        if (IS_SET(value)) CopyPlane(sp, from);
        VM_NEXT();
      }
      VM_CASE(LodLocalFile) {
        const int64_t from = mp + x->b;
        if ((from | 2) == PrdFileCell) RefreshBuffer(from);
        const Cell value = s[from];
        PUSH(value);
        if (IS_SET(value)) CopyPlane(sp, from);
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
        if (IS_SET(value)) CopyPlane(sp, x->a);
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
      VM_CASE(Lao) {
        PUSH(FromInt(x->a));
        VM_NEXT();
      }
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
        if (IS_SET(value)) CopyPlane(mp + x->b, sp);
        --sp;
        VM_NEXT();
      }
      VM_CASE(Str) {
        NEED(1);
        const int64_t to = Base(mp, x->a) + x->b;
        const Cell value = s[sp];
        s[to] = value;
        if (IS_SET(value)) CopyPlane(to, sp);
        --sp;
        VM_NEXT();
      }
      VM_CASE(Sro) {
        NEED(1);
        const Cell value = s[sp];
        s[x->a] = value;
        if (IS_SET(value)) CopyPlane(x->a, sp);
        --sp;
        VM_NEXT();
      }
      VM_CASE(Sto) {
        NEED(2);
        const int64_t to = StoreAddress(s[sp - 1]);
        const Cell value = s[sp];
        s[to] = value;
        if (IS_SET(value)) CopyPlane(to, sp);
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
        if constexpr (kChecks) {
          if (sp + FrameMarkCells >= np) StackMeetsHeap();
        }
        s[sp + FrameStaticLink + 1] = FromInt64(x->a == 0 ? mp : Base(mp, x->a));
        s[sp + FrameDynamicLink + 1] = FromInt64(mp);
        s[sp + FrameExtremePointer + 1] = FromInt64(ep);
        sp += FrameMarkCells;
        VM_NEXT();
      }
      VM_CASE(Cup) {
        const int64_t frame = sp - (static_cast<int64_t>(x->a) + 4);
        if constexpr (kChecks) {
          if (frame < 0) StackTooShort();
        }
        mp = frame;
        s[mp + FrameReturnStep] = static_cast<Cell>(STEP_OF(step));
        step = slots + x->b;
        CHECK_GROUND(STEP_OF(step));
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
        RETURN_FROM(frame, 1);
        VM_NEXT();
      }
      VM_CASE(RetProcedure) {
        const int64_t frame = mp;
        RETURN_FROM(frame, 0);
        VM_NEXT();
      }
      VM_CASE(Ujp) {
        step = slots + x->b;
        VM_NEXT();
      }
      VM_CASE(Fjp) {
        NEED(1);
        if ((s[sp--] & 1) != 0) VM_NEXT();
        step = slots + x->b;
        VM_NEXT();
      }
      VM_CASE(Xjp) {
        CALL_OUT(CaseJump(program_.steps[STEP_OF(x)]));
        step = SLOT_OF(next_);
        VM_NEXT();
      }
      VM_CASE(Ujc) { NoCase(); }
      VM_CASE(Stp) {
        stopped = true;
        goto leave;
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
        s[sp] = Decremented(s[sp], x->a);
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
      // Each relation of two cells, and its joint steps with the fjp after it.
      RELATION(Equ, a == b)
      RELATION(Neq, a != b)
      RELATION(Les, a < b)
      RELATION(Leq, a <= b)
      RELATION(Grt, a > b)
      RELATION(Geq, a >= b)
      OUT_OF_LINE(Equm, CompareBlocks(StepCode::Equm, x->a))
      OUT_OF_LINE(Neqm, CompareBlocks(StepCode::Neqm, x->a))
      OUT_OF_LINE(Lesm, CompareBlocks(StepCode::Lesm, x->a))
      OUT_OF_LINE(Leqm, CompareBlocks(StepCode::Leqm, x->a))
      OUT_OF_LINE(Grtm, CompareBlocks(StepCode::Grtm, x->a))
      OUT_OF_LINE(Geqm, CompareBlocks(StepCode::Geqm, x->a))
      OUT_OF_LINE(Equr, CompareReals(StepCode::Equr))
      OUT_OF_LINE(Neqr, CompareReals(StepCode::Neqr))
      OUT_OF_LINE(Lesr, CompareReals(StepCode::Lesr))
      OUT_OF_LINE(Leqr, CompareReals(StepCode::Leqr))
      OUT_OF_LINE(Grtr, CompareReals(StepCode::Grtr))
      OUT_OF_LINE(Geqr, CompareReals(StepCode::Geqr))
      OUT_OF_LINE(Adr, RealArithmetic(StepCode::Adr))
      OUT_OF_LINE(Sbr, RealArithmetic(StepCode::Sbr))
      OUT_OF_LINE(Mpr, RealArithmetic(StepCode::Mpr))
      OUT_OF_LINE(Dvr, RealArithmetic(StepCode::Dvr))
      OUT_OF_LINE(Ngr, RealArithmetic(StepCode::Ngr))
      OUT_OF_LINE(Abr, RealArithmetic(StepCode::Abr))
      OUT_OF_LINE(Sqr, RealArithmetic(StepCode::Sqr))
      OUT_OF_LINE(Flt, RealArithmetic(StepCode::Flt))
      OUT_OF_LINE(Flo, RealArithmetic(StepCode::Flo))
      OUT_OF_LINE(Trc, RealArithmetic(StepCode::Trc))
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
      OUT_OF_LINE(Eln, StandardProcedure(StepCode::Eln))
      OUT_OF_LINE(Eof, StandardProcedure(StepCode::Eof))
      OUT_OF_LINE(Get, StandardProcedure(StepCode::Get))
      OUT_OF_LINE(Put, StandardProcedure(StepCode::Put))
      VM_CASE(New) {
        CALL_OUT(StandardProcedure(StepCode::New));
        CHECK_GROUND(STEP_OF(step));
        VM_NEXT();
      }
      OUT_OF_LINE(Sav, StandardProcedure(StepCode::Sav))
      VM_CASE(Rst) {
        CALL_OUT(StandardProcedure(StepCode::Rst));
        CHECK_GROUND(STEP_OF(step));
        VM_NEXT();
      }
      OUT_OF_LINE(Rdc, StandardProcedure(StepCode::Rdc))
      OUT_OF_LINE(Rdi, StandardProcedure(StepCode::Rdi))
      OUT_OF_LINE(Rln, StandardProcedure(StepCode::Rln))
      OUT_OF_LINE(Wln, StandardProcedure(StepCode::Wln))
      OUT_OF_LINE(Wrb, StandardProcedure(StepCode::Wrb))
      OUT_OF_LINE(Wrc, StandardProcedure(StepCode::Wrc))
      OUT_OF_LINE(Wri, StandardProcedure(StepCode::Wri))
      OUT_OF_LINE(Wrs, StandardProcedure(StepCode::Wrs))
      OUT_OF_LINE(Wru, StandardProcedure(StepCode::Wru))

      // --- the joint steps ---
      ARITHMETIC(Adi, a + b)
      ARITHMETIC(Sbi, a - b)
      ARITHMETIC(Mpi, a * b)
      JOINT(VDvi) {
        JOINT_BEGIN();
        const Cell pushed = PLACE(j.second);
        const int64_t divisor = Int(pushed);
        if (divisor == 0) BAIL();
        s[sp] = FromInt64(Int(s[sp]) / divisor);
        LEAVE_PUSHED(sp + 1, pushed, j.second);
        JOINT_END();
      }
      JOINT(VMod) {
        JOINT_BEGIN();
        const Cell pushed = PLACE(j.second);
        const int64_t divisor = Int(pushed);
        if (divisor <= 0) BAIL();
        s[sp] = FromInt64(PascalMod(Int(s[sp]), divisor));
        LEAVE_PUSHED(sp + 1, pushed, j.second);
        JOINT_END();
      }
      JOINT(VInc) {
        JOINT_BEGIN();
        s[++sp] = Incremented(PLACE(j.second), j.add);
        JOINT_END();
      }
      STORING_JOINT(VIncPut, PLACE(j.target) = s[sp + 1] = Incremented(PLACE(j.second), j.add))
      JOINT(VDec) {
        JOINT_BEGIN();
        s[++sp] = Decremented(PLACE(j.second), j.add);
        JOINT_END();
      }
      STORING_JOINT(VDecPut, PLACE(j.target) = s[sp + 1] = Decremented(PLACE(j.second), j.add))
      ELEMENTS(Element, FromInt64(PLACE_AT(j.first)), PLACE(j.second), PLACE_AT(j.second), sp + 1)
      ELEMENTS(ElementOf, PLACE(j.first), PLACE(j.second), PLACE_AT(j.second), sp + 1)
      ELEMENTS(ElementTop, s[sp], PLACE(j.second), PLACE_AT(j.second), sp)
      ELEMENTS(Index, s[sp - 1], s[sp], sp, sp - 1)
      JOINT(VChkaInd) {
        JOINT_BEGIN();
        const Cell pointer = PLACE(j.first);
        // nil too is no cell of the heap: chka or indx stops the run then.
        if (pointer >= cells || static_cast<int64_t>(pointer) < np) BAIL();
        const Cell address = pointer;
        ELEMENT_LOAD(sp + 1);
        ++sp;
        JOINT_END();
      }
      JOINT(ChkaInd) {
        JOINT_BEGIN();
        const Cell address = s[sp];
        if (address >= cells || static_cast<int64_t>(address) < np) BAIL();
        ELEMENT_LOAD(sp);
        JOINT_END();
      }
      STORING_JOINT(Copy, {
        const Cell value = PLACE(j.first);
        LEAVE_PUSHED(sp + 1, value, j.first);
        const int64_t to = PLACE_AT(j.target);
        s[to] = value;
        if (IS_SET(value)) CopyPlane(to, sp + 1);
      })
      STORE_THROUGH(VSto, true)
      STORE_THROUGH(VChkiSto, Int(value) >= j.low && Int(value) <= j.high)
      STORE_THROUGH(VChkbSto, value <= 1)
      JOINT(PutJump) {
        JOINT_BEGIN();
        const Cell value = s[sp];
        const int64_t to = PLACE_AT(j.target);
        s[to] = value;
        if (IS_SET(value)) CopyPlane(to, sp);
        --sp;
        JOINT_JUMP_END();
      }
      JOINT(VChkb) {
        JOINT_BEGIN();
        const Cell value = PLACE(j.first);
        if (value > 1) BAIL();
        s[++sp] = value;
        JOINT_END();
      }
      JOINT(Push3) {
        JOINT_BEGIN();
        const Place* const places[] = {&j.first, &j.second, &j.target};
        for (const Place* place : places) {
          const Cell value = PLACE(*place);
          s[++sp] = value;
          if (IS_SET(value)) CopyPlane(sp, PLACE_AT(*place));
        }
        JOINT_END();
      }
      JOINT(VInd) {
        JOINT_BEGIN();
        const Cell address = PLACE(j.first);
        s[sp + 1] = address;  // the push comes first: the load may read its cell
        ELEMENT_LOAD(sp + 1);
        ++sp;
        JOINT_END();
      }
      BOOLEAN_JUMP(AndJump, &)
      BOOLEAN_JUMP(IorJump, |)
      JOINT(InnJump) {
        JOINT_BEGIN();
        if (!IS_SET(s[sp])) BAIL();
        const SetBits& set = Plane(sp);
        const int32_t element = Int(s[sp - 1]);
        const bool in = static_cast<uint32_t>(element) < SetElements &&
                        ((set[static_cast<size_t>(element / 64)] >> (element % 64)) & 1) != 0;
        s[sp - 1] = FromBool(in);
        sp -= 2;
        if (in) VM_NEXT();
        step = slots + x->b;
        VM_NEXT();
      }
      CALL(CupEnter, 0)
      CALL(VCall, 1)
      CALL(VVCall, 2)
      CALL(VVVCall, 3)
      MARK(MstV, value = PLACE(j.first))
      MARK(MstVVAdi, value = Wrap(PLACE(j.first) + PLACE(j.second)))
      MARK(MstVVSbi, value = Wrap(PLACE(j.first) - PLACE(j.second)))
      JOINT(Push2) {
        JOINT_BEGIN();
        const Cell first = PLACE(j.first);
        const Cell second = PLACE(j.second);
        s[sp + 1] = first;
        if (IS_SET(first)) CopyPlane(sp + 1, PLACE_AT(j.first));
        s[sp + 2] = second;
        if (IS_SET(second)) CopyPlane(sp + 2, PLACE_AT(j.second));
        sp += 2;
        JOINT_END();
      }
      JOINT(Ent1Ent2) {
        JOINT_BEGIN();
        const int64_t top = mp + j.size;
        const int64_t extreme = top + j.add;
        if (top >= np || extreme > np) BAIL();
        sp = top;
        ep = extreme;
        JOINT_END();
      }
#if !KELPMOOR_THREADED_DISPATCH
    }
    NotThisLoops();
#endif
  // At stp; else Own hands back after its steps, and Checked hands over to Own when no step is
  // left, each at the step about to run.
  leave:
    SAVE_REGISTERS();
    return Handover{stopped, LoopKind::Own, kKind, STEP_OF(x), 0};
  } catch (...) {
    current_ = STEP_OF(x);
    throw;
  }
#undef SAVE_REGISTERS
#undef LOAD_REGISTERS
#undef CALL_OUT
#undef HAND_OVER
#undef PUSH
#undef NEED
#undef FETCH
#undef ACCOUNT
#undef VM_NEXT
#undef VM_CASE
#undef PLACE_AT
#undef IS_SET
#undef OPERANDS_BELOW
#undef LEAVE_PUSHED
#undef STORE_THROUGH
#undef PLACE
#undef JOINT
#undef JOINT_BEGIN
#undef BAIL
#undef JOINT_END
#undef JOINT_JUMP_END
#undef STORING_JOINT
#undef STEP_OF
#undef SLOT_OF
#undef HAND_OVER_AT
#undef ON_PROVEN_GROUND
#undef CHECK_GROUND
#undef COMPARE
#undef RETURN_FROM
#undef LOAD_INDIRECT
#undef CHECK_POINTER
#undef SET_OPERATION
#undef OUT_OF_LINE
#undef RELATION_JUMP
#undef RELATION_OPERANDS
#undef SET_RELATION
#undef RELATION_VALUE
#undef BOOLEAN_JUMP
#undef RELATION
#undef ARITHMETIC
#undef ELEMENT_ADDRESS
#undef ELEMENT_LOAD
#undef ELEMENT
#undef ELEMENTS
#undef CALL
#undef MARK
}

#if KELPMOOR_THREADED_DISPATCH
#pragma GCC diagnostic pop
#endif
#undef KELPMOOR_THREADED_DISPATCH

template Handover Machine::Loop<LoopKind::Fast>(size_t, uint32_t);
template Handover Machine::Loop<LoopKind::Lean>(size_t, uint32_t);
template Handover Machine::Loop<LoopKind::Checked>(size_t, uint32_t);
template Handover Machine::Loop<LoopKind::Own>(size_t, uint32_t);

}  // namespace kelpmoor::machine
