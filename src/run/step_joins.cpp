// The joining of instructions into joint steps (see Program): at each step the longest run
// that a joint step does, with no jump landing inside it, is read as a small grammar of the
// instructions pcom writes for an operand, an array element, a comparison and jump, an
// assignment; its operands go into a Joint.
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "run/program_passes.h"
#include "run/store_layout.h"

namespace kelpmoor {

namespace {

bool IsRelation(StepCode code) {
  return code == StepCode::Equ || code == StepCode::Neq || code == StepCode::Les ||
         code == StepCode::Leq || code == StepCode::Grt || code == StepCode::Geq;
}

// The joint step of a relation and the fjp after it, with `operands` of the operands pushed
// just before them (0 to 2).
// The joint step of a relation that pushes its result, after one or two operands.
StepCode RelationCode(StepCode relation, int operands) {
  constexpr StepCode kRelations[][2] = {
      {StepCode::VEqu, StepCode::VVEqu}, {StepCode::VNeq, StepCode::VVNeq},
      {StepCode::VLes, StepCode::VVLes}, {StepCode::VLeq, StepCode::VVLeq},
      {StepCode::VGrt, StepCode::VVGrt}, {StepCode::VGeq, StepCode::VVGeq},
  };
  const int row = static_cast<int>(relation) - static_cast<int>(StepCode::Equ);
  return kRelations[row][operands - 1];
}

StepCode RelationJumpCode(StepCode relation, int operands) {
  constexpr StepCode kJumps[][3] = {
      {StepCode::EquJump, StepCode::VEquJump, StepCode::VVEquJump},
      {StepCode::NeqJump, StepCode::VNeqJump, StepCode::VVNeqJump},
      {StepCode::LesJump, StepCode::VLesJump, StepCode::VVLesJump},
      {StepCode::LeqJump, StepCode::VLeqJump, StepCode::VVLeqJump},
      {StepCode::GrtJump, StepCode::VGrtJump, StepCode::VVGrtJump},
      {StepCode::GeqJump, StepCode::VGeqJump, StepCode::VVGeqJump},
  };
  const int row = static_cast<int>(relation) - static_cast<int>(StepCode::Equ);
  return kJumps[row][operands];
}

// The joint step of adi, sbi or mpi after one or two operands, with a store of the result.
std::optional<StepCode> ArithmeticCode(StepCode operation, int operands, bool put) {
  constexpr StepCode kSteps[][4] = {
      {StepCode::VAdi, StepCode::VAdiPut, StepCode::VVAdi, StepCode::VVAdiPut},
      {StepCode::VSbi, StepCode::VSbiPut, StepCode::VVSbi, StepCode::VVSbiPut},
      {StepCode::VMpi, StepCode::VMpiPut, StepCode::VVMpi, StepCode::VVMpiPut},
  };
  int row = 0;
  if (operation == StepCode::Sbi) {
    row = 1;
  } else if (operation == StepCode::Mpi) {
    row = 2;
  } else if (operation != StepCode::Adi) {
    return std::nullopt;
  }
  return kSteps[row][(operands - 1) * 2 + (put ? 1 : 0)];
}

// Whether a joint step stores into a variable and has a twin that ends with a ujp, as
// KELPMOOR_STORING_JOINT makes (the twin's code is the next one).
bool HasJumpingTwin(StepCode code) {
  using S = StepCode;
  switch (code) {
    case S::VAdiPut: case S::VVAdiPut: case S::VSbiPut: case S::VVSbiPut: case S::VMpiPut:
    case S::VVMpiPut: case S::VIncPut: case S::VDecPut: case S::Copy: case S::VSto:
    case S::VChkbSto: case S::VChkiSto:
      return true;
    default:
      return false;
  }
}

class Joiner {
 public:
  Joiner(Program& program, const std::vector<bool>& targets)
      : program_(program), steps_(program.steps), targets_(targets) {}

  // Chooses the joint steps so that each straight run of instructions takes the fewest steps:
  // the fewest from each step to the end are found from the last step back.
  void Join() {
    const size_t n = steps_.size();
    std::vector<size_t> fewest(n + 1, 0);
    std::vector<std::optional<Candidate>> choice(n);
    for (size_t i = n; i-- > 0;) {
      start_ = i;
      fewest[i] = 1 + fewest[i + 1];
      for (Candidate& candidate : CandidatesAt()) {
        const size_t steps = 1 + fewest[candidate.end];
        // Of as few, the one that does the most itself (a call its procedure's entry too).
        if (steps < fewest[i] ||
            (steps == fewest[i] && (!choice[i] || candidate.end > choice[i]->end))) {
          fewest[i] = steps;
          choice[i] = std::move(candidate);
        }
      }
    }
    for (size_t i = 0; i < n;) {
      if (!choice[i]) {
        ++i;
        continue;
      }
      steps_[i].code = choice[i]->code;
      steps_[i].joint = static_cast<int32_t>(program_.joints.size());
      program_.joints.push_back(choice[i]->joint);
      i += static_cast<size_t>(choice[i]->joint.span);
    }
  }

 private:
  // The code of the instruction at k when it may belong to the run that starts at start_.
  StepCode Own(size_t k) const {
    if (k >= steps_.size() || (k > start_ && targets_[k])) return StepCode::Stp;
    return steps_[k].own;
  }
  const Step& At(size_t k) const { return steps_[k]; }

  // The place of the cell an instruction pushes: a variable of the frame or a global it loads,
  // or the constant it pushes. A variable only where the proof puts it at or below the top of
  // the stack when the run of instructions begins, so that no push of the run writes it before
  // it is read (and no file buffer, which a load reads from its file).
  std::optional<Place> Operand(size_t k) {
    switch (Own(k)) {
      case StepCode::LodLocal:
        return Below(Place{At(k).b, -1, false});
      case StepCode::LodLocalFile:
        if (!program_.proven || program_.lowestFrames[k] <= static_cast<int32_t>(PrrFileCell)) {
          return std::nullopt;
        }
        nearFiles_ = true;
        return Below(Place{At(k).b, -1, false});
      case StepCode::Ldo:
        return Below(Place{At(k).a, 0, false});
      case StepCode::Ldc:
      case StepCode::Ldcc:
      case StepCode::Lao:
        return ConstantPlace(At(k).own, At(k).a);
      case StepCode::Ldcn:
        return ConstantPlace(StepCode::Ldcn, 0);
      default:
        return std::nullopt;
    }
  }
  // The place, where the proof puts it at or below the top of the stack at start_.
  std::optional<Place> Below(Place place) const {
    if (!program_.proven) return std::nullopt;
    const int64_t depth = program_.depths[start_];
    const int64_t frame = program_.lowestFrames[start_];
    if (depth == UnknownDepth) return std::nullopt;
    const bool below = place.mask != 0 ? place.offset <= depth : place.offset <= frame + depth;
    place.read = true;
    return below ? std::optional<Place>(place) : std::nullopt;
  }

  // The address lao or lda pushes, as a place whose address it is.
  std::optional<Place> Address(size_t k) const {
    if (Own(k) == StepCode::Lao) return Place{At(k).a, 0, false};
    if (Own(k) == StepCode::LdaLocal) return Place{At(k).b, -1, false};
    return std::nullopt;
  }
  // The variable strx or srox stores into.
  std::optional<Place> Target(size_t k) const {
    if (Own(k) == StepCode::StrLocal) return Place{At(k).b, -1, false};
    if (Own(k) == StepCode::Sro) return Place{At(k).a, 0, false};
    return std::nullopt;
  }
  bool Take(size_t& k, StepCode code) const {
    if (Own(k) != code) return false;
    ++k;
    return true;
  }

  Place ConstantPlace(StepCode code, int32_t value) {
    auto [known, added] = constantOf_.try_emplace(
        std::make_pair(static_cast<int>(code), value),
        static_cast<int32_t>(program_.constants.size()));
    if (added) program_.constants.push_back(Constant{code, value});
    return Place{known->second, 0, true, true};
  }

  // A joint step that may begin at start_, and the step after its instructions.
  struct Candidate {
    StepCode code;
    Joint joint;
    size_t end;
  };

  // The joint steps that may begin at start_: the one of each reader, and a call.
  std::vector<Candidate> CandidatesAt() {
    std::vector<Candidate> candidates;
    nearFiles_ = false;
    if (std::optional<Candidate> call = Call()) candidates.push_back(*call);
    for (auto reader : {&Joiner::ReadElement, &Joiner::ReadRelationJump, &Joiner::ReadArithmetic,
                        &Joiner::ReadAssignment, &Joiner::ReadOther}) {
      Joint joint;
      size_t k = start_;
      nearFiles_ = false;
      std::optional<StepCode> found = (this->*reader)(k, joint);
      if (!found) continue;
      joint.nearFiles = nearFiles_;
      // A ujp after a run that stores is its closing jump.
      joint.next = static_cast<int32_t>(k);
      const bool twin = HasJumpingTwin(*found);
      if (Own(k) == StepCode::Ujp && (twin || *found == StepCode::PutJump)) {
        joint.next = At(k).b;
        joint.jump = joint.next;
        ++k;
        if (twin) found = static_cast<StepCode>(static_cast<int>(*found) + 1);
      } else if (*found == StepCode::PutJump) {
        continue;
      }
      if (k < start_ + 2) continue;
      joint.count = static_cast<int32_t>(k - start_);
      joint.span = joint.count;
      Measure(joint);
      joint.reads = ReadPlaces(joint);
      candidates.push_back(Candidate{*found, joint, k});
    }
    return candidates;
  }

  // The places a joint step reads that are no constants (Joint::reads): its operands, not the
  // target of a store (nor the address a lao or lda base is).
  static uint8_t ReadPlaces(const Joint& joint) {
    uint8_t reads = 0;
    const Place* const places[] = {&joint.first, &joint.second, &joint.target};
    for (int i = 0; i < 3; ++i) {
      if (places[i]->read && !places[i]->constant) reads |= static_cast<uint8_t>(1 << i);
    }
    return reads;
  }

  // A cup whose procedure begins with ent1 and ent2 does them too, and the pushes of up to three
  // operands before it.
  std::optional<Candidate> Call() {
    Joint joint;
    Place* const places[] = {&joint.first, &joint.second, &joint.target};
    size_t k = start_;
    int operands = 0;
    for (; operands < 3 && Own(k) != StepCode::Cup; ++operands, ++k) {
      std::optional<Place> operand = Operand(k);
      if (!operand) return std::nullopt;
      *places[operands] = *operand;
    }
    if (Own(k) != StepCode::Cup) return std::nullopt;
    const Step& cup = At(k);
    const size_t entry = static_cast<size_t>(cup.b);
    if (entry + 1 >= steps_.size() || steps_[entry].own != StepCode::Ent1 ||
        steps_[entry + 1].own != StepCode::Ent2 || targets_[entry + 1]) {
      return std::nullopt;
    }
    joint.count = operands + 3;
    joint.span = operands + 1;
    joint.size = steps_[entry].a;
    joint.add = steps_[entry + 1].a;
    joint.offset = cup.a;
    joint.next = static_cast<int32_t>(entry + 2);
    joint.jump = joint.next;
    // cup finds its parameters and the mark stack on the stack (the operands among them); ent1
    // and ent2 push nothing.
    joint.needs = std::max(0, cup.a + 5 - operands);
    joint.rise = operands;
    joint.nearFiles = nearFiles_;
    joint.reads = ReadPlaces(joint);
    constexpr StepCode kCalls[] = {StepCode::CupEnter, StepCode::VCall, StepCode::VVCall,
                                   StepCode::VVVCall};
    return Candidate{kCalls[operands], joint, k + 1};
  }

  // The cells the run takes from the stack below it, and the most it pushes above it.
  void Measure(Joint& joint) const {
    int32_t depth = 0;
    for (int32_t k = 0; k < joint.count; ++k) {
      const StackEffect effect = StackEffectOf(steps_[start_ + static_cast<size_t>(k)].own);
      joint.needs = std::max(joint.needs, effect.needs - depth);
      depth += effect.change;
      joint.rise = std::max(joint.rise, depth);
    }
  }

  // [lao/lda | V] [V] [ordx] [chki] [deci | ordx incx] ixa [indx]: the address of an array
  // element, or with indx the element. The index goes through Int, so incx, which keeps a
  // character a character, joins only after ordx.
  std::optional<StepCode> ReadElement(size_t& k, Joint& joint) {
    int shape = 3;  // 0: lao/lda base, 1: V base, 2: base on the stack, 3: index there too
    std::optional<Place> base = Address(k);
    const bool address = base.has_value();
    if (!base) base = Operand(k);
    std::optional<Place> index = base ? Operand(k + 1) : std::nullopt;
    if (base && index) {
      shape = address ? 0 : 1;
      joint.first = *base;
      joint.second = *index;
      k += 2;
    } else if (std::optional<Place> alone = Operand(k)) {
      shape = 2;
      joint.second = *alone;
      ++k;
    }
    const bool ord = Take(k, StepCode::Ord);
    joint.shifts = ord;
    if (Own(k) == StepCode::Chki) {
      joint.low = At(k).a;
      joint.high = At(k).b;
      ++k;
    }
    if (Own(k) == StepCode::Dec) {
      joint.add = -At(k).a;
      joint.shifts = true;
      ++k;
    } else if (ord && Own(k) == StepCode::Inc) {
      joint.add = At(k).a;
      ++k;
    }
    if (Own(k) != StepCode::Ixa) return std::nullopt;
    joint.size = At(k).a;
    ++k;
    const bool load = Own(k) == StepCode::Ind;
    if (load) {
      joint.offset = At(k).a;
      ++k;
    }
    constexpr StepCode kCodes[][2] = {
        {StepCode::Element, StepCode::ElementLoad},
        {StepCode::ElementOf, StepCode::ElementOfLoad},
        {StepCode::ElementTop, StepCode::ElementTopLoad},
        {StepCode::Index, StepCode::IndexLoad},
    };
    return kCodes[shape][load ? 1 : 0];
  }

  // [V [V]] equx..geqx fjp
  std::optional<StepCode> ReadRelationJump(size_t& k, Joint& joint) {
    int operands = 0;
    if (std::optional<Place> first = Operand(k)) {
      if (std::optional<Place> second = Operand(k + 1)) {
        joint.first = *first;
        joint.second = *second;
        operands = 2;
      } else {
        joint.second = *first;
        operands = 1;
      }
    }
    const StepCode relation = Own(k + static_cast<size_t>(operands));
    if (!IsRelation(relation)) return std::nullopt;
    k += static_cast<size_t>(operands);
    if (Own(k + 1) != StepCode::Fjp) {
      // Without fjp the result is pushed, where an operand comes from a place.
      if (operands == 0) return std::nullopt;
      ++k;
      return RelationCode(relation, operands);
    }
    joint.jump = At(k + 1).b;
    k += 2;
    return RelationJumpCode(relation, operands);
  }

  // V [V] adi/sbi/mpi [strx/srox], V dvi, V mod, V incx/deci [strx/srox]
  std::optional<StepCode> ReadArithmetic(size_t& k, Joint& joint) {
    std::optional<Place> first = Operand(k);
    if (!first) return std::nullopt;
    std::optional<Place> second = Operand(k + 1);
    const int operands = second ? 2 : 1;
    const StepCode operation = Own(k + static_cast<size_t>(operands));
    if (operands == 2) {
      joint.first = *first;
      joint.second = *second;
    } else {
      joint.second = *first;
    }
    k += static_cast<size_t>(operands) + 1;
    std::optional<Place> target = Target(k);
    if (target) joint.target = *target;
    if (std::optional<StepCode> code = ArithmeticCode(operation, operands, target.has_value())) {
      if (target) ++k;
      return code;
    }
    if (operands != 1) return std::nullopt;
    if (operation == StepCode::Dvi) return StepCode::VDvi;
    if (operation == StepCode::Mod) return StepCode::VMod;
    if (operation != StepCode::Inc && operation != StepCode::Dec) return std::nullopt;
    joint.add = At(k - 1).a;
    if (target) ++k;
    if (operation == StepCode::Inc) return target ? StepCode::VIncPut : StepCode::VInc;
    return target ? StepCode::VDecPut : StepCode::VDec;
  }

  // V strx/srox, V [chkb | chki] stox, strx/srox ujp, V chkb
  std::optional<StepCode> ReadAssignment(size_t& k, Joint& joint) {
    if (std::optional<Place> target = Target(k)) {
      if (Own(k + 1) != StepCode::Ujp) return std::nullopt;
      joint.target = *target;
      ++k;
      return StepCode::PutJump;  // the ujp becomes the closing jump
    }
    std::optional<Place> value = Operand(k);
    if (!value) return std::nullopt;
    joint.first = *value;
    ++k;
    if (std::optional<Place> target = Target(k)) {
      joint.target = *target;
      ++k;
      return StepCode::Copy;
    }
    if (Take(k, StepCode::Sto)) return StepCode::VSto;
    if (Own(k) == StepCode::Chki && Own(k + 1) == StepCode::Sto) {
      joint.low = At(k).a;
      joint.high = At(k).b;
      k += 2;
      return StepCode::VChkiSto;
    }
    if (!Take(k, StepCode::Chkb)) return std::nullopt;
    return Take(k, StepCode::Sto) ? StepCode::VChkbSto : StepCode::VChkb;
  }

  // and/ior/inn fjp, V chka indx, chka indx, V indx, V V V, V V, ent1 ent2, mst V [V adi/sbi]
  std::optional<StepCode> ReadOther(size_t& k, Joint& joint) {
    if (Own(k) == StepCode::Mst) {
      std::optional<Place> first = Operand(k + 1);
      if (!first) return std::nullopt;
      joint.low = At(k).a;
      joint.first = *first;
      std::optional<Place> second = Operand(k + 2);
      const StepCode operation = Own(k + 3);
      if (second && (operation == StepCode::Adi || operation == StepCode::Sbi)) {
        joint.second = *second;
        k += 4;
        return operation == StepCode::Adi ? StepCode::MstVVAdi : StepCode::MstVVSbi;
      }
      k += 2;
      return StepCode::MstV;
    }
    constexpr std::pair<StepCode, StepCode> kJumps[] = {{StepCode::And, StepCode::AndJump},
                                                        {StepCode::Ior, StepCode::IorJump},
                                                        {StepCode::Inn, StepCode::InnJump}};
    for (const auto& [operation, code] : kJumps) {
      if (Own(k) == operation && Own(k + 1) == StepCode::Fjp) {
        joint.jump = At(k + 1).b;
        k += 2;
        return code;
      }
    }
    if (Own(k) == StepCode::Chka && Own(k + 1) == StepCode::Ind) {
      joint.low = At(k).a;
      joint.offset = At(k + 1).a;
      k += 2;
      return StepCode::ChkaInd;
    }
    if (Own(k) == StepCode::Ent1 && Own(k + 1) == StepCode::Ent2) {
      joint.size = At(k).a;
      joint.add = At(k + 1).a;
      k += 2;
      return StepCode::Ent1Ent2;
    }
    std::optional<Place> first = Operand(k);
    if (!first) return std::nullopt;
    joint.first = *first;
    if (Own(k + 1) == StepCode::Chka && Own(k + 2) == StepCode::Ind) {
      joint.low = At(k + 1).a;
      joint.offset = At(k + 2).a;
      k += 3;
      return StepCode::VChkaInd;
    }
    if (Own(k + 1) == StepCode::Ind) {
      joint.offset = At(k + 1).a;
      k += 2;
      return StepCode::VInd;
    }
    std::optional<Place> second = Operand(k + 1);
    if (!second) return std::nullopt;
    joint.second = *second;
    if (std::optional<Place> third = Operand(k + 2)) {
      joint.target = *third;
      k += 3;
      return StepCode::Push3;
    }
    k += 2;
    return StepCode::Push2;
  }

  Program& program_;
  std::vector<Step>& steps_;
  const std::vector<bool>& targets_;
  size_t start_ = 0;
  // Whether the run being read has an operand of LodLocalFile.
  bool nearFiles_ = false;
  std::map<std::pair<int, int32_t>, int32_t> constantOf_;
};

}  // namespace

std::vector<bool> JumpTargets(const Program& program) {
  const std::vector<Step>& steps = program.steps;
  std::vector<bool> target(steps.size() + 1, false);
  target[program.entry] = true;
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (step.own == StepCode::Ujp || step.own == StepCode::Fjp) {
      target[static_cast<size_t>(step.b)] = true;
    }
    if (step.own == StepCode::Cup) {
      target[static_cast<size_t>(step.b)] = true;
      target[i + 1] = true;
    }
  }
  for (int32_t caseStep : program.caseSteps) {
    if (caseStep >= 0) target[static_cast<size_t>(caseStep)] = true;
  }
  return target;
}

void JoinSteps(Program& program, const std::vector<bool>& targets) {
  Joiner(program, targets).Join();
}

}  // namespace kelpmoor
