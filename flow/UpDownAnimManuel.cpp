#include "flow/UpDownAnimManuel.h"

void UpDownAnimManuel::AnimationStart() {
    StopRoutine(loop_);
    loop_ = StartRoutine(BobLoop());
}
