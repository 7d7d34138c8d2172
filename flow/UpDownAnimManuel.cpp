/*
 * Starts the inherited bob loop on request, not on enable.
 */
#include "flow/UpDownAnimManuel.h"

void UpDownAnimManuel::AnimationStart() { StartRoutine(BobLoop()); }
