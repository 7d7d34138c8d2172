#include "content/upgrades/SkillRecords.h"

#include <string>

#include "uikit/Theme.h"

namespace content {

namespace {

// The three abilities take turns along the track; the first node is free, and every round of
// three costs more and gives more. Pictures: a shape and colour per ability, greyed when locked.
SkillSettings Build() {
    struct Kind {
        SkillType type;
        const char* name;
        const char* explain;
        SkillSprite sprite;
    };
    const Kind kinds[] = {
        {SkillType::SoldierHealth, "Tough Soldiers", "Soldiers take the field with more health",
         {engine::Image::Circle, ui::theme::kGood}},
        {SkillType::SoldierDamage, "Sharp Blades", "Soldiers deal more damage",
         {engine::Image::RoundedRectangle, ui::theme::kBad}},
        {SkillType::MaxHealth, "Thick Wall", "The wall has more health",
         {engine::Image::Rectangle, ui::theme::kSky}},
    };
    const int costs[] = {0, 10, 15, 20, 30, 40, 55, 70, 90, 110, 135, 160};
    const int values[] = {5, 5, 10, 10, 10, 15, 15, 15, 20, 20, 20, 25};
    const SkillSprite locked{engine::Image::Circle, ui::theme::kMuted};
    SkillSettings s;
    for (int i = 0; i < 12; ++i) {
        const Kind& kind = kinds[i % 3];
        const int round = i / 3 + 1;
        s.skills.push_back({kind.type, kind.sprite, {kind.sprite.shape, locked.color},
                            std::string(kind.name) + " " + std::to_string(round), kind.explain, costs[i], values[i]});
    }
    return s;
}

}  // namespace

const SkillSettings& SkillRecords() {
    static const SkillSettings records = Build();
    return records;
}

}  // namespace content
