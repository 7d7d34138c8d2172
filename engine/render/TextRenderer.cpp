/*
 * Keeps the component in EnabledList<TextRenderer> from its enable call until its disable call.
 */
#include "engine/render/TextRenderer.h"

#include "engine/ui/EnabledList.h"

namespace engine {

void TextRenderer::OnEnable() { EnabledList<TextRenderer>::Enlist(this); }
void TextRenderer::OnDisable() { EnabledList<TextRenderer>::Delist(this); }

}  // namespace engine
