/*
 * Instantiates the gun templates of each hand under one inactive holder and records their
 * GunSystem components in the player's four gun lists. It then hides the hero figure's plain gun
 * on hands that received a weapon. The figure has to be built first: with an empty hand list the
 * guns are still made, but no plain gun is hidden.
 */
#include "scenes/HeroGuns.h"

#include <vector>

#include "content/weapons/HeroGunTemplates.h"
#include "content/weapons/VolleyGunTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "scenes/BaseWall.h"
#include "units/Player.h"
#include "weapons/GunSystem.h"

namespace scenes {

HeroGuns BuildHeroGuns(engine::World& world, const BaseWall& base) {
    Player& player = *base.player;
    HeroGuns made;
    made.templates = world.CreateObject("HeroGunTemplates", &base.base->transform());
    // Switched off before the first gun is created, so no gun ever sits under an active holder.
    made.templates->SetActive(false);
    std::vector<engine::Handle<GunSystem>>* lists[4] = {&player.guns_1, &player.guns_2, &player.guns_3,
                                                        &player.guns_4};
    // The hand number indexes both lists and VolleyHandGuns(), so there may be at most four hands,
    // each with a volley gun.
    const auto& hands = content::HeroHandGuns();
    for (size_t hand = 0; hand < hands.size(); ++hand) {
        // A copy, because the volley gun is appended for this hand only and the shared content
        // list must stay unchanged.
        std::vector<engine::Template> names = hands[hand];
        names.push_back(content::VolleyHandGuns()[hand]);  // fires from the hand's gun anchor
        for (const engine::Template& name : names)
            if (engine::GameObject* gun = world.Instantiate(name, &made.templates->transform()))
                if (GunSystem* component = gun->GetComponent<GunSystem>()) lists[hand]->emplace_back(component);
        // A hand whose templates all failed to give a GunSystem has an empty list and keeps its
        // plain gun.
        if (hand < player.handListGO.size() && player.handListGO[hand] && !lists[hand]->empty())
            if (engine::Transform* placeholder = player.handListGO[hand]->transform().Find("Anim/Gun"))
                placeholder->gameObject().SetActive(false);
    }
    return made;
}

}  // namespace scenes
