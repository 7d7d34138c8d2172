/*
 * Builds a ring shape, gives it one component for the elastic pop and one for the delayed hide,
 * and returns it switched off, so showing the object is what plays the flash.
 */
#include "content/FlashRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/OpenElasticManuel.h"
#include "flow/SelfClose.h"
#include "uikit/UiFactory.h"

namespace content {

engine::GameObject* FlashRing(engine::World& world, const std::string& name, engine::Transform* parent,
                              const FlashRingDef& def) {
    engine::ShapeRenderer* ring =
        ui::WorldShape(world, name, parent, engine::ShapeRenderer::Ring, def.size, def.at, def.color, def.order);
    ring->ringThickness = def.thickness;
    auto* pop = ring->gameObject().AddComponent<OpenElasticManuel>();
    pop->firstSize = def.firstSize;
    pop->lastSize = def.lastSize;
    pop->duration = def.popSeconds;
    // With the defaults the 0.4 s pop ends 0.05 s before the 0.45 s close; a closeSeconds below
    // popSeconds would cut the pop short.
    ring->gameObject().AddComponent<SelfClose>()->closeDelay = def.closeSeconds;
    ring->gameObject().SetActive(false);
    return &ring->gameObject();
}

}  // namespace content
