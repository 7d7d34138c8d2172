// The board items unlocked along the levels, under the names the unlock records use: each is the
// board item itself, so the popup shows the item's own look (its UI badge inside the popup's
// canvas) and the shop offers the same item once it is unlocked.

#include <string>

#include "board/ItemTypes.h"
#include "content/board/BoardItems.h"
#include "engine/core/Registry.h"

namespace {

const engine::Registration registerUnlockItems([] {
    static const struct {
        const char* name;
        ItemTypes type;
    } unlocks[] = {
        {"UnlockItem_ArrowRain", ItemTypes::ArrowRain},
        {"UnlockItem_CrushingStone", ItemTypes::CrushingStone},
        {"UnlockItem_Snowflake", ItemTypes::Snowflake},
        {"UnlockItem_GoldEarner", ItemTypes::GoldEarner},
    };
    for (const auto& unlock : unlocks) {
        const std::string item = content::BoardItemTemplate(unlock.type);
        engine::Templates::Register(unlock.name, [item](engine::World& world) { return content::BuildBoardItem(world, item); });
    }
});

}  // namespace
