/*
 * Finds a graphic's rectangle and canvas afresh on each call, so there is no cached pointer to
 * refresh after reparenting.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace engine
