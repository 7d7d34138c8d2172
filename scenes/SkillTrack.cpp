/*
 * Builds the skill track: a masked list of rows, a detail panel for each row, and the manager and
 * scroll component that work on them. For each skill record BuildRow creates the row with its
 * SkillUpgradeButton, then BuildDetail adds the panel to that same component, so the row has to
 * come first. Texts that depend on the skill are created empty and stored in the component's
 * fields. The manager receives the nodes in record order, plus a badge on the main menu and a hint
 * in the skill menu, both hidden at first.
 */
#include "scenes/SkillTrack.h"

#include <string>

#include "content/upgrades/SkillRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/SelfClose.h"
#include "scenes/MainMenu.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"
#include "upgrades/PasiveUpgradeScroll.h"
#include "upgrades/SkillUpgradeButton.h"
#include "upgrades/SkillUpgradeManager.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::World;
using glm::vec2;
using glm::vec4;
using ui::At;
using ui::Fill;
using namespace ui::theme;

// The list: node i stands i x kStep above node 0; the buyable node sits kOffsetStep below the
// viewport's middle, the one bought before it under it and the locked ones above.
constexpr int kStep = 210;
constexpr int kOffsetMax = 0;
constexpr int kOffsetStep = 20;
// The height must stay below kStep: 210 - 180 leaves a gap of 30 between rows.
constexpr vec2 kRowSize{900.0f, 180.0f};

// A label that ignores taps, so that a tap on the text reaches the button or panel beneath it.
Text* Caption(World& world, const std::string& name, Transform* parent, const ui::Place& place, const std::string& text,
              float size, const vec4& color, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    Text* label = ui::Label(world, name, parent, place, text, size, color, anchor);
    label->raycastTarget = false;
    return label;
}

Image* Picture(World& world, Transform* parent) {
    Image* picture = ui::Panel(world, "Picture", parent, At({0.0f, 0.5f}, {95.0f, 0.0f}, {110.0f, 110.0f}), vec4(1.0f),
                               Image::Circle, 24.0f);
    picture->raycastTarget = false;
    return picture;
}

// One of the row's three views: a face, the picture, the name and a state caption.
GameObject* RowView(World& world, const std::string& name, Transform* row, const vec4& face, const std::string& state,
                    const vec4& stateColor, Image** picture, SkillUpgradeButton* node) {
    // The view covers the whole row, so it must not catch taps, or the row's button would get
    // none. The picture is returned through `picture`, which must not be null.
    Image* view = ui::Panel(world, name, row, Fill(), face, Image::RoundedRectangle, 36.0f);
    view->raycastTarget = false;
    *picture = Picture(world, &view->transform());
    // Each of the three views adds its own name text, and the detail panel adds a fourth, so a
    // node's list holds four texts for the same name.
    node->skillNameTextList.emplace_back(Caption(world, "Name", &view->transform(),
                                                 At({0.0f, 0.5f}, {420.0f, 26.0f}, {440.0f, 70.0f}), "", kFontCaption,
                                                 vec4(1.0f), engine::TextAnchor::MiddleLeft));
    Caption(world, "State", &view->transform(), At({0.0f, 0.5f}, {420.0f, -38.0f}, {440.0f, 56.0f}), state, 38.0f,
            stateColor, engine::TextAnchor::MiddleLeft);
    return &view->gameObject();
}

// Lays three full-size views on top of each other, for an owned, a next and a locked skill, and
// gives each to the node. Nothing here picks the one to show.
SkillUpgradeButton* BuildRow(World& world, Transform* content, int index) {
    // Rows grow upwards from the content's middle: index 0 lies at 0, index 3 at 630.
    engine::Button* row = ui::Button(world, "SkillNode" + std::to_string(index), content,
                                     At({0.5f, 0.5f}, {0.0f, float(index * kStep)}, kRowSize), "", kCard);
    auto* node = row->gameObject().AddComponent<SkillUpgradeButton>();
    Transform* at = &row->transform();
    Image* picture = nullptr;
    node->skillOpenedGO = RowView(world, "Opened", at, {0.16f, 0.36f, 0.24f, 1.0f}, "OWNED", kGood, &picture, node);
    // The same local variable serves all three views, so its value has to be saved before the next
    // RowView call overwrites it.
    node->skillOpenedImg = picture;
    node->skillBuyableGO = RowView(world, "Buyable", at, {0.30f, 0.26f, 0.12f, 1.0f}, "NEXT", kStar, &picture, node);
    node->skillBuyableImg = picture;
    node->skillLockedGO = RowView(world, "Locked", at, {0.10f, 0.11f, 0.16f, 1.0f}, "LOCKED", kMuted, &picture, node);
    node->skillLockedImg = picture;
    // Shares its place with the pictures. Being created after the views, it is drawn over them.
    node->skillLevelText = Caption(world, "Number", at, At({0.0f, 0.5f}, {95.0f, 0.0f}, {110.0f, 110.0f}), "", 50.0f, kInk);
    node->valueText = Caption(world, "Value", at, At({1.0f, 0.5f}, {-110.0f, 0.0f}, {200.0f, 90.0f}), "", kFontHeading,
                              kCream);
    // BuildDetail reads this field to add a second click handler to the row, so it must be set by
    // then.
    node->skillButton = row;
    row->onClick.Add(node, &SkillUpgradeButton::SkillButtonClick);
    return node;
}

// A node's detail panel: name, explanation, and the purchasable, purchased and locked views.
void BuildDetail(World& world, Transform* area, SkillUpgradeButton* node, int index) {
    // Every node's panel lies in the same place, and the buyable node's stays open under a tapped
    // row's: the panel in view takes the taps on it, so none reaches a buy button under it.
    Image* panel = ui::Panel(world, "SkillPanel" + std::to_string(index), area, Fill(), kCard, Image::RoundedRectangle, 40.0f);
    Transform* at = &panel->transform();
    node->skillPanel = &panel->gameObject();
    node->skillNameTextList.emplace_back(
        Caption(world, "Name", at, At({0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 80.0f}), "", kFontHeading, kCream));
    node->skillExplainText =
        Caption(world, "Explain", at, At({0.5f, 1.0f}, {0.0f, -140.0f}, {900.0f, 70.0f}), "", kFontCaption, vec4(1.0f));
    node->skillExplainForHandText =
        Caption(world, "ExplainForHand", at, At({0.5f, 1.0f}, {0.0f, -200.0f}, {900.0f, 50.0f}), "", 36.0f, kMuted);

    // Groups the buy button with its contents, so that one object switches them all. The purchased
    // and locked captions made further down occupy the same bottom part of the panel; the node
    // holds all three.
    GameObject* purchasable = ui::Node(world, "Purchasable", at, Fill());
    engine::Button* buy = ui::Button(world, "BuyButton", &purchasable->transform(),
                                     At({0.5f, 0.0f}, {0.0f, 100.0f}, {480.0f, 130.0f}), "", kGood);
    node->buyButton = buy;
    buy->onClick.Add(node, &SkillUpgradeButton::BuyButtonClick);
    Transform* buyTR = &buy->transform();
    node->textBuyGO = &Caption(world, "BuyText", buyTR, At({0.5f, 0.5f}, {-120.0f, 0.0f}, {200.0f, 100.0f}), "BUY",
                               kFontRow, vec4(1.0f))->gameObject();
    // Fills the whole button and would cover the BUY text, the star and the cost, which stand side
    // by side at -120, 20 and 140. It is therefore hidden at first.
    node->textFreeGO = &Caption(world, "FreeText", buyTR, Fill(), "FREE", kFontRow, vec4(1.0f))->gameObject();
    node->textFreeGO->SetActive(false);
    Image* star = ui::Panel(world, "StarIcon", buyTR, At({0.5f, 0.5f}, {20.0f, 0.0f}, {64.0f, 64.0f}), kStar, Image::Circle);
    star->raycastTarget = false;
    node->starIconGO = &star->gameObject();
    node->costText = Caption(world, "Cost", buyTR, At({0.5f, 0.5f}, {140.0f, 0.0f}, {160.0f, 100.0f}), "", kFontRow,
                             vec4(1.0f), engine::TextAnchor::MiddleLeft);
    node->skillPurchasablePanel = purchasable;

    node->skillPurchasedPanel = &Caption(world, "Purchased", at, At({0.5f, 0.0f}, {0.0f, 100.0f}, {900.0f, 90.0f}),
                                         "PURCHASED", kFontButton, kGood)->gameObject();
    node->skillLockedPanel = &Caption(world, "LockedView", at, At({0.5f, 0.0f}, {0.0f, 100.0f}, {900.0f, 90.0f}),
                                      "Buy the skills before it first", kFontCaption, kMuted)->gameObject();

    // Created last and larger than a button, the glow lies over the panel's contents; with
    // raycasts on it would swallow taps meant for the buy button.
    Image* glow = ui::Panel(world, "UnlockedGlow", at, Fill(-10.0f), {kStar.r, kStar.g, kStar.b, 0.3f},
                            Image::RoundedRectangle, 46.0f);
    glow->raycastTarget = false;
    // The component is added before the object is hidden; the node switches the glow by the
    // pointer it gets in unlockedParticle.
    glow->gameObject().AddComponent<SelfClose>()->closeDelay = 1.0f;
    glow->gameObject().SetActive(false);
    node->unlockedParticle = &glow->gameObject();
    panel->gameObject().SetActive(false);
    // A tapped row's panel is drawn over the others.
    const engine::Handle<Transform> panelTR = at;
    // The handler outlives this function and belongs to the row, a different object from the
    // panel. It therefore captures a handle by value, and when the panel is gone Get gives null
    // and the click does nothing. Otherwise the panel moves to the end of its siblings, the panels
    // of all nodes, and so is drawn last.
    node->skillButton->onClick.Add([panelTR] {
        if (Transform* shown = panelTR.Get()) shown->SetAsLastSibling();
    });
}

}  // namespace

SkillTrack BuildSkillTrack(World& world, const MainMenu& mainMenu) {
    SkillTrack made;
    GameObject* managerObject = world.CreateObject("SkillUpgradeManager");
    made.manager = managerObject->AddComponent<SkillUpgradeManager>();
    SkillUpgradeManager& manager = *made.manager;
    // The manager keeps a pointer to the records and no copy of them, so they have to live as long
    // as it does.
    manager.skillSettings = &content::SkillRecords();
    // One node is built per record. With no records the loop is skipped, but the scroll, badge and
    // hint are still made.
    const int count = int(manager.skillSettings->skills.size());

    Transform* menu = &mainMenu.skillMenu->transform();
    Image* viewport = ui::Panel(world, "SkillScroll", menu, At({0.5f, 1.0f}, {0.0f, -550.0f}, {1000.0f, 600.0f}),
                                vec4(0.0f, 0.0f, 0.0f, 0.25f), Image::RoundedRectangle, 30.0f);
    viewport->raycastTarget = false;
    // Clips the rows to the 600 high viewport; at a step of 210 about three of them are in view.
    viewport->gameObject().AddComponent<engine::Mask>();
    // The content is merely an origin for the rows, which reach far beyond its height of 10. It
    // starts at the viewport's middle, and moving it scrolls the list: to bring node 4, at 840, to
    // 20 below the middle, it has to stand at -860.
    GameObject* content = ui::Node(world, "Content", &viewport->transform(), At({0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 10.0f}));
    Transform* area = &ui::Node(world, "SkillDetail", menu, At({0.5f, 0.0f}, {0.0f, 555.0f}, {960.0f, 420.0f}))->transform();
    for (int i = 0; i < count; ++i) {
        SkillUpgradeButton* node = BuildRow(world, &content->transform(), i);
        BuildDetail(world, area, node, i);
        // The position in this list matches the index in the skill records, so the nodes must be
        // added in order.
        manager.skillUpgradeButtons.emplace_back(node);
        made.nodes.push_back(node);
    }

    auto* scroll = viewport->gameObject().AddComponent<PasiveUpgradeScroll>();
    scroll->content = ui::RectOf(content);
    scroll->offsetStep = kOffsetStep;
    scroll->offsetMax = kOffsetMax;
    // Has to be the same step the rows were placed with, or the scroll would stop beside the
    // nodes.
    scroll->stepValue = kStep;
    manager._pasiveUpgradeScroll = scroll;
    made.scroll = scroll;

    // The affordability badge on the skill menu's button, seen from the main menu.
    Image* badge = ui::Panel(world, "SkillNotify", &mainMenu.skillsButton->transform(), At({1.0f, 1.0f}, {-18.0f, -18.0f}, {56.0f, 56.0f}), kBad,
                             Image::Circle);
    // The badge overlaps the corner of the skills button, so taps on it must pass through to that
    // button.
    badge->raycastTarget = false;
    Caption(world, "Mark", &badge->transform(), Fill(), "!", 44.0f, vec4(1.0f));
    badge->gameObject().SetActive(false);
    // The manager and the returned struct refer to the same badge object.
    manager.notifyGO = &badge->gameObject();
    made.notify = &badge->gameObject();

    Text* tap = Caption(world, "SkillMenuTap", menu, At({0.5f, 0.0f}, {0.0f, 305.0f}, {900.0f, 56.0f}),
                        "Tap BACK and play on!", kFontCaption, kWarm);
    tap->gameObject().SetActive(false);
    // Only the manager gets the hint; it is not part of the returned struct.
    manager.menuTapGO = &tap->gameObject();
    return made;
}

}  // namespace scenes
