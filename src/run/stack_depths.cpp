// The proof of a program's stack depths: every instruction that any path reaches finds on the
// stack the cells it takes, at a depth that only depends on the instruction, so that the
// machine's fast loop can leave those checks out, and needs to check the heap against the
// deepest its procedure goes only where a frame or the heap changes (see machine_loop.cpp).
//
// A depth is the cells above the frame, sp - mp: -1 at the entry of the main program, p + 4
// at the entry of a procedure of p parameter cells (after cup), the frame's cells after ent1.
// A call leaves the depth before its mark stack, plus the result of a function. (pcom's ent2
// is no bound: it counts one cell too few for a function call among the arguments of another.)
#include <algorithm>
#include <functional>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>

#include "run/program_passes.h"
#include "run/store_layout.h"

namespace kelpmoor {

StackEffect StackEffectOf(StepCode code) {
  using S = StepCode;
  switch (code) {
    case S::Lod: case S::LodLocal: case S::LodLocalFile: case S::Lda: case S::LdaLocal:
    case S::Ldo: case S::LdoFile:
    case S::Lao: case S::Ldc: case S::Ldcc: case S::Ldcn: case S::LdcSet: case S::Lca:
      return {0, 1};
    case S::Mst:
      return {0, static_cast<int32_t>(FrameMarkCells)};
    case S::Str: case S::StrLocal: case S::Sro: case S::Fjp: case S::Get: case S::Put:
    case S::Rln: case S::Wln: case S::Sav: case S::Rst: case S::Xjp:
      return {1, -1};
    case S::Sto: case S::Mov: case S::New: case S::Rdc: case S::Rdi:
      return {2, -2};
    case S::Ind: case S::Chka: case S::Chki: case S::Chkc: case S::Chkb: case S::Ngi: case S::Abi:
    case S::Sqi: case S::Odd: case S::Inc: case S::Dec: case S::Not: case S::Ord: case S::Chr:
    case S::Ngr: case S::Abr: case S::Sqr: case S::Flt: case S::Trc: case S::Sgs: case S::Eln:
    case S::Eof:
      return {1, 0};
    case S::Flo:
      return {2, 0};
    case S::Wrb: case S::Wrc: case S::Wri: case S::Wru:
      return {3, -3};
    case S::Wrs:
      return {4, -4};
    case S::Ujp: case S::Ujc: case S::Stp: case S::RetFunction: case S::RetProcedure:
    case S::Ent1: case S::Ent2: case S::Cup:
      return {0, 0};
    default:  // the operations on two cells that leave one
      return {2, -1};
  }
}

bool EndsFlow(StepCode code) {
  return code == StepCode::Ujp || code == StepCode::Xjp || code == StepCode::Ujc ||
         code == StepCode::Stp || code == StepCode::RetFunction ||
         code == StepCode::RetProcedure;
}

namespace {

class DepthProof {
 public:
  explicit DepthProof(const Program& program)
      : program_(program),
        depths_(program.steps.size(), UnknownDepth),
        reaches_(program.steps.size(), UnknownDepth),
        owner_(program.steps.size(), -1),
        scanned_(program.steps.size(), -1) {}

  // Whether every path keeps to the proof; then its findings are in `program`.
  bool Prove(Program& program) {
    const int32_t main = static_cast<int32_t>(program_.entry);
    if (!Follow(main, -1)) return false;
    // Every procedure a cup calls; following one may find more.
    while (!pending_.empty()) {
      const auto [entry, parameters] = pending_.back();
      pending_.pop_back();
      if (!Follow(entry, parameters + 4)) return false;
    }
    program.depths = std::move(depths_);
    program.reaches = std::move(reaches_);
    const std::vector<int32_t> lowest = LowestFrames(main);
    program.lowestFrames.assign(program_.steps.size(), UnknownDepth);
    for (size_t i = 0; i < owner_.size(); ++i) {
      if (owner_[i] >= 0) program.lowestFrames[i] = lowest[static_cast<size_t>(owner_[i])];
    }
    return true;
  }

 private:
  // Follows the procedure (or main program) that starts at `entry` with `depth`, and gives
  // each of its steps the deepest its stack goes.
  bool Follow(int32_t entry, int32_t depth) {
    std::vector<std::pair<int32_t, int32_t>> work = {{entry, depth}};
    std::vector<size_t> reached;
    int32_t deepest = depth;
    while (!work.empty()) {
      auto [at, d] = work.back();
      work.pop_back();
      for (;;) {
        if (at < 0 || static_cast<size_t>(at) >= program_.steps.size()) return false;
        const size_t i = static_cast<size_t>(at);
        if (depths_[i] != UnknownDepth) {
          if (depths_[i] != d || owner_[i] != entry) return false;
          break;
        }
        depths_[i] = d;
        owner_[i] = entry;
        reached.push_back(i);
        const Step& step = program_.steps[i];
        const StackEffect effect = StackEffectOf(step.own);
        if (d + 1 < effect.needs) return false;
        d += effect.change;
        switch (step.own) {
          case StepCode::Ent1:
            d = step.a;
            break;
          case StepCode::Cup: {
            std::optional<bool> function = ReturnsAResult(step.b);
            if (!function || d < step.a + 4 || !Calls(step.b, step.a)) return false;
            calls_.push_back(Call{entry, step.b, d - (step.a + 4)});
            d -= step.a + 4 + (*function ? 0 : 1);
            break;
          }
          case StepCode::Fjp:
          case StepCode::Ujp:
            work.emplace_back(step.b, d);
            break;
          case StepCode::Xjp:
            for (int32_t k = 0; k < step.b; ++k) {
              const int32_t target = program_.caseSteps[static_cast<size_t>(step.a + k)];
              if (target >= 0) work.emplace_back(target, d);
            }
            break;
          default:
            break;
        }
        deepest = std::max(deepest, d);
        if (EndsFlow(step.own)) break;
        ++at;
      }
    }
    for (size_t i : reached) reaches_[i] = deepest;
    return true;
  }

  // Notes a call of the procedure at `entry` with `parameters` cells; a procedure is always
  // called with as many.
  bool Calls(int32_t entry, int32_t parameters) {
    auto [known, added] = parameters_.try_emplace(entry, parameters);
    if (added) pending_.emplace_back(entry, parameters);
    return known->second == parameters;
  }

  // The lowest cell the frame of each procedure (by entry step) can begin at: the main
  // program's frame is at 0, and a callee's frame lies as far above its caller's as the cup
  // finds cells above that frame, less the mark stack and the parameters. (Dijkstra's way: no
  // call lowers a frame below its caller's.)
  std::vector<int32_t> LowestFrames(int32_t main) const {
    std::vector<int32_t> lowest(program_.steps.size(), INT32_MAX);
    std::unordered_map<int32_t, std::vector<const Call*>> callsFrom;
    for (const Call& call : calls_) callsFrom[call.caller].push_back(&call);
    using Entry = std::pair<int32_t, int32_t>;  // frame, procedure
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> work;
    lowest[static_cast<size_t>(main)] = 0;
    work.emplace(0, main);
    while (!work.empty()) {
      const auto [frame, caller] = work.top();
      work.pop();
      if (frame != lowest[static_cast<size_t>(caller)]) continue;
      for (const Call* call : callsFrom[caller]) {
        const int32_t callee = frame + call->offset;
        if (callee < lowest[static_cast<size_t>(call->callee)]) {
          lowest[static_cast<size_t>(call->callee)] = callee;
          work.emplace(callee, call->callee);
        }
      }
    }
    return lowest;
  }

  // Whether the procedure at `entry` returns with retx (a function) rather than retp; nothing
  // where it has both or neither.
  std::optional<bool> ReturnsAResult(int32_t entry) {
    auto found = returns_.find(entry);
    if (found != returns_.end()) return found->second;
    bool function = false;
    bool procedure = false;
    std::vector<int32_t> work = {entry};
    while (!work.empty()) {
      int32_t at = work.back();
      work.pop_back();
      while (at >= 0 && static_cast<size_t>(at) < scanned_.size() &&
             scanned_[static_cast<size_t>(at)] != entry) {
        scanned_[static_cast<size_t>(at)] = entry;
        const Step& step = program_.steps[static_cast<size_t>(at)];
        function = function || step.own == StepCode::RetFunction;
        procedure = procedure || step.own == StepCode::RetProcedure;
        if (step.own == StepCode::Ujp || step.own == StepCode::Fjp) work.push_back(step.b);
        if (step.own == StepCode::Xjp) {
          for (int32_t k = 0; k < step.b; ++k) {
            work.push_back(program_.caseSteps[static_cast<size_t>(step.a + k)]);
          }
        }
        if (EndsFlow(step.own)) break;
        ++at;
      }
    }
    std::optional<bool> result;
    if (function != procedure) result = function;
    returns_.emplace(entry, result);
    return result;
  }

  const Program& program_;
  std::vector<int32_t> depths_;
  std::vector<int32_t> reaches_;
  // The entry of the procedure each step was reached in.
  std::vector<int32_t> owner_;
  // The entry of the procedure whose returns were last looked for at each step.
  std::vector<int32_t> scanned_;
  std::unordered_map<int32_t, int32_t> parameters_;
  // A cup: the procedure it is in, the one it calls, and how far the callee's frame lies above
  // the caller's.
  struct Call {
    int32_t caller;
    int32_t callee;
    int32_t offset;
  };
  std::vector<Call> calls_;
  std::vector<std::pair<int32_t, int32_t>> pending_;
  std::unordered_map<int32_t, std::optional<bool>> returns_;
};

}  // namespace

void ProveStackDepths(Program& program) { program.proven = DepthProof(program).Prove(program); }

}  // namespace kelpmoor
