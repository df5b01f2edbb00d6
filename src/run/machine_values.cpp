// The steps on values other than integers, outside the loop: real arithmetic, and the
// comparisons of reals, of sets and of blocks of cells.
#include <cmath>

#include "run/machine_internal.h"

namespace kelpmoor::machine {

namespace {

// Clears from a what b also holds; any bit left over is an element b lacks. The empty set is
// therefore a subset of every set, and equal sets are subsets of each other.
bool IsSubset(const SetBits& a, const SetBits& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if ((a[i] & ~b[i]) != 0) return false;
  }
  return true;
}

// Whether a relation of the family that starts at `first` (=, <>, <, <=, >, >= in this order)
// holds between a and b.
static_assert(static_cast<int>(StepCode::Geqr) - static_cast<int>(StepCode::Equr) == 5 &&
              static_cast<int>(StepCode::Geqm) - static_cast<int>(StepCode::Equm) == 5);
// The distance of code from first picks the relation: Leqr lies 3 after Equr, hence a <= b. The
// asserts compare only the ends of a family, so the order within it has to be kept by hand, and
// callers must pass a code of the same family, as default takes all other distances.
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

}  // namespace

void Machine::RealArithmetic(StepCode code) {
  const bool binary = code == StepCode::Adr || code == StepCode::Sbr ||
                      code == StepCode::Mpr || code == StepCode::Dvr;
  // Flo needs two cells because it converts the integer below the top and leaves the top alone.
  Need(binary || code == StepCode::Flo ? 2 : 1);
  Cell& top = store_[reg_.sp];
  // For Flt and Flo this value goes unused; they take their integer from a cell with Int.
  const double v = Real(top);
  switch (code) {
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
      store_[reg_.sp - 1] = FromReal(Int(store_[reg_.sp - 1]));
      return;
    case StepCode::Trc: {
      const double t = std::trunc(v);
      // Written as a negation so that a NaN fails too. The fraction is already gone, so
      // 2147483647.9 passes and 2147483648.0 does not.
      if (!(t >= -2147483648.0 && t <= 2147483647.0)) Fail("trunc of a real beyond the integers");
      top = FromInt(static_cast<int32_t>(t));
      return;
    }
    default:
      break;
  }
  // Only the two-operand steps get here. The right operand is kept in v, so its cell can be
  // dropped and the left one overwritten.
  --reg_.sp;
  Cell& left = store_[reg_.sp];
  const double a = Real(left);
  switch (code) {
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

void Machine::CompareReals(StepCode code) {
  Need(2);
  const double b = Real(store_[reg_.sp]);
  const double a = Real(store_[reg_.sp - 1]);
  store_[--reg_.sp] = FromBool(RelationHolds(code, StepCode::Equr, a, b));
}

// The bits are reached through the addresses of the two cells, so the comparison is finished
// before the result overwrites the left one.
void Machine::CompareSets(StepCode code) {
  const SetBits& a = SetAt(reg_.sp - 1);
  const SetBits& b = SetAt(reg_.sp);
  bool result = false;
  switch (code) {
    case StepCode::Equ:
      result = a == b;
      break;
    case StepCode::Neq:
      result = a != b;
      break;
    case StepCode::Leq:
      // Inclusion is a partial order: for {1} and {2} both <= and >= are false.
      result = IsSubset(a, b);
      break;
    case StepCode::Geq:
      result = IsSubset(b, a);
      break;
    default:
      Fail("sets are not ordered by < or >");
  }
  store_[--reg_.sp] = FromBool(result);
}

bool Machine::SetsCompare(StepCode code, int64_t left, int64_t right) const {
  return store_[left] == SetCell && store_[right] == SetCell && code != StepCode::Les &&
         code != StepCode::Grt;
}

// The first unequal pair decides, and the relation is then applied to its sign and 0. Blocks 3 5
// and 3 7 give -1, so Lesm holds; with no cells to compare the blocks count as equal.
void Machine::CompareBlocks(StepCode code, int32_t cells) {
  Need(2);
  const uint32_t right = BlockAddress(store_[reg_.sp]);
  const uint32_t left = BlockAddress(store_[reg_.sp - 1]);
  // Cell by cell as integers, as the P4 interpreter compares them.
  int order = 0;
  for (int32_t i = 0; i < cells && order == 0; ++i) {
    const int32_t a = Int(BlockCell(left, i));
    const int32_t b = Int(BlockCell(right, i));
    order = a < b ? -1 : (a > b ? 1 : 0);
  }
  store_[--reg_.sp] = FromBool(RelationHolds(code, StepCode::Equm, order, 0));
}

}  // namespace kelpmoor::machine
