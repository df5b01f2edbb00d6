// The passes over a built program that let it run faster: the proof of its stack depths, and
// the joining of instructions that follow one another into joint steps.
#pragma once

#include <vector>

#include "run/program.h"

namespace kelpmoor {

// How a step that goes on to the next one changes the stack: the cells it takes from it, and by
// how many cells it grows (not for cup, ent1 and ent2, whose effect depends on more).
struct StackEffect {
  int32_t needs = 0;
  int32_t change = 0;
};
StackEffect StackEffectOf(StepCode code);

// Whether execution never goes on to the next step (ujp, xjp, ujc, stp, the returns).
bool EndsFlow(StepCode code);

// The steps that control reaches otherwise than from the step before: the entry, the targets
// of jumps, calls and case tables, and the steps calls return to.
std::vector<bool> JumpTargets(const Program& program);

// Follows every path from the entry and from every procedure a cup calls, and sets
// `program.proven` and `program.depths` (see Program).
void ProveStackDepths(Program& program);

// Gives the first step of each run of instructions that a joint step does the joint step's
// code and a Joint; no step after the first of a run is in `targets`.
void JoinSteps(Program& program, const std::vector<bool>& targets);

}  // namespace kelpmoor
