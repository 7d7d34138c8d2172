/*
 * Starts the inherited bob loop on each enable; the base's OnDisable ends it.
 */
#include "flow/UpDownAnimation.h"

void UpDownAnimation::OnEnable() { StartRoutine(BobLoop()); }
