/*
 * Keeps a target's two hit flags: enabling sets both, while TargetableDeactive clears one until
 * its routine sets it again.
 */
#include "units/Target.h"

#include "engine/core/GameObject.h"

void Target::OnEnable() {
    targetAlive = true;
    isTargetable = true;
}

void Target::TargetableDeactive() {
    if (!gameObject().activeInHierarchy()) return;
    isTargetable = false;
    StartRoutine(TargetableAgain());
}

engine::Routine Target::TargetableAgain() {
    co_await engine::WaitForSeconds(kUntargetableSeconds);
    isTargetable = true;
}
