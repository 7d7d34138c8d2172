/*
 * Lists a mask while it is enabled and removes it afterwards.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/EnabledList.h"

namespace engine {

void Mask::OnEnable() { EnabledList<Mask>::Enlist(this); }
void Mask::OnDisable() { EnabledList<Mask>::Delist(this); }

}  // namespace engine
