/*
 * Puts a shape on the EnabledList while it is enabled and takes it off when disabled.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/ui/EnabledList.h"

namespace engine {

void ShapeRenderer::OnEnable() { EnabledList<ShapeRenderer>::Enlist(this); }
void ShapeRenderer::OnDisable() { EnabledList<ShapeRenderer>::Delist(this); }

}  // namespace engine
