#pragma once
// The designer record of the skill track: its nodes in track order, each with the ability a
// purchase raises, its pictures, texts, star price and percentage. Designer data: no code writes
// it.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Image.h"

/// The ability a skill node raises.
enum class SkillType { SoldierHealth = 0, SoldierDamage = 1, MaxHealth = 2 };

/// A node's picture: the shape and colour its image is drawn with.
struct SkillSprite {
    engine::Image::Shape shape = engine::Image::Circle;
    glm::vec4 color{1.0f};  ///< RGBA
};

/// One node of the track.
struct Skills {
    SkillType skillType = SkillType::SoldierHealth;  ///< the ability a purchase raises
    SkillSprite skillSprite;                         ///< picture of the opened and buyable views
    SkillSprite skillLockedSprite;                   ///< picture of the locked view
    std::string skillName;                           ///< node name
    std::string skillExplain;                        ///< node explanation
    int cost = 0;                                    ///< price in stars; 0 = free
    int value = 0;                                   ///< percent added to the ability on purchase
};

struct SkillSettings {
    std::vector<Skills> skills;  ///< the nodes, in track order
};
