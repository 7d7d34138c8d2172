/*
 * Builds two hidden popups on the HUD and hands them to the menu manager: a card listing up to
 * three unlocked items, and a smaller panel with one progress bar. Both use ItemPopUp components,
 * but fill different fields of them. The builder shows nothing itself; it leaves the parts
 * switched off for the manager to turn on. The top bar has to be built first, because its money
 * and star chips are passed on to the same manager.
 */
#include "scenes/UnlockPopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/MenuManager.h"
#include "scenes/BattleManagers.h"
#include "scenes/TopBar.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

using engine::GameObject;
using glm::vec4;
using ui::At;
using ui::Fill;
using namespace ui::theme;

UnlockPopups BuildUnlockPopups(engine::World& world, engine::Transform* hud, const BattleManagers& managers,
                               const TopBar& topBar) {
    // One entry per unlock of a level, appearing one after another.
    const ui::DimmedCard popup = ui::Popup(world, "ItemPopUps", hud, {0.0f, 40.0f}, {900.0f, 1180.0f});
    engine::Image* popups = popup.dim;
    engine::Image* card = popup.card;
    GameObject* cong = &ui::Label(world, "Congratulations", &card->transform(),
                                  At({0.5f, 1.0f}, {0.0f, -100.0f}, {820.0f, 120.0f}), "NEW ITEM UNLOCKED!", kFontHeading,
                                  vec4(1.0f, 0.85f, 0.25f, 1.0f))->gameObject();
    // The heading, the entries and the button are switched off one by one as well as the popup
    // around them. Activating the popup alone therefore shows an empty card, and each part needs
    // its own activation.
    cong->SetActive(false);
    // The item's display copy is made at the entry's own point, so each entry is the icon
    // square, with its face reaching right of it: the copy lands in the square, clear of the
    // explanation, and the entries shrink about their icons.
    constexpr float kIconShift = 280.0f;  // from the face's middle to the icon square's
    // Entry middles lie 330, 590 and 850 below the card's top. With faces 230 high that leaves 30
    // between them, and the last ends at 965, just above the button, whose top is at 985. A fourth
    // entry would not fit without a taller card.
    for (int i = 0; i < 3; ++i) {
        GameObject* entryObject = ui::Node(world, "ItemPopUp" + std::to_string(i), &card->transform(),
                                           At({0.5f, 1.0f}, {-kIconShift, -330.0f - 260.0f * float(i)}, {170.0f, 170.0f}));
        // Shifting the face back by kIconShift cancels the entry's own shift, so the face is
        // centred on the card while the entry's origin stays in the icon square.
        engine::Image* entryFace = ui::Panel(world, "Face", &entryObject->transform(), At({0.5f, 0.5f}, {kIconShift, 0.0f}, {800.0f, 230.0f}),
                                             vec4(0.22f, 0.27f, 0.42f, 1.0f), engine::Image::RoundedRectangle, 36.0f);
        auto* entry = entryObject->AddComponent<ItemPopUp>();
        entry->itemIcon = ui::Panel(world, "Icon", &entryObject->transform(), Fill(),
                                    vec4(0.3f, 0.36f, 0.55f, 1.0f), engine::Image::RoundedRectangle, 30.0f);
        // The text area is 800 - 260 = 540 wide and centred 110 right of the face's middle, so it
        // starts at -160, past the icon square's right edge at -195.
        entry->explainText = ui::Label(world, "Explain", &entryFace->transform(),
                                       ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {110.0f, 0.0f}, {-260.0f, -20.0f}}, "", kFontSmall,
                                       vec4(1.0f), engine::TextAnchor::MiddleLeft, false);
        entry->textRatio = ui::Label(world, "Ratio", &entryFace->transform(), At({1.0f, 0.0f}, {-90.0f, 40.0f}, {160.0f, 60.0f}),
                                     "", 40.0f);
        entryObject->SetActive(false);
        // The list order is the order from top to bottom. Entries are appended and the list is not
        // cleared here, so a second build on the same manager would add three more.
        managers.menu->itemPopUpList.emplace_back(entry);
    }
    engine::Button* yey = ui::Button(world, "YeyButton", &card->transform(), At({0.5f, 0.0f}, {0.0f, 120.0f}, {460.0f, 150.0f}),
                                     "YEY!", kGood, kFontButton);
    yey->onClick.Add(managers.menu, &MenuManager::ClosePopups);
    yey->gameObject().SetActive(false);
    popups->gameObject().SetActive(false);

    // The single ratio popup.
    engine::Image* ratioParent = ui::Panel(world, "ItemRatioPopUp", hud, At({0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 420.0f}),
                                           kCard, engine::Image::RoundedRectangle, 48.0f);
    // Unlike the entries above, this one stays active itself and is hidden through its parent, so
    // showing the parent is enough to show it.
    GameObject* ratioEntryObject = ui::Node(world, "RatioEntry", &ratioParent->transform(), Fill());
    auto* ratioEntry = ratioEntryObject->AddComponent<ItemPopUp>();
    ratioEntry->explainText = ui::Label(world, "Explain", &ratioEntryObject->transform(),
                                        At({0.5f, 1.0f}, {0.0f, -100.0f}, {780.0f, 120.0f}), "", kFontCaption);
    engine::Image* ratioBack = ui::Panel(world, "RatioBack", &ratioEntryObject->transform(),
                                         At({0.5f, 0.0f}, {0.0f, 130.0f}, {700.0f, 70.0f}), kTrack,
                                         engine::Image::RoundedRectangle, 20.0f);
    ratioEntry->fillRatio = ui::Panel(world, "RatioFill", &ratioBack->transform(), Fill(5.0f), kWarm,
                                      engine::Image::RoundedRectangle, 16.0f);
    // The fill grows along the bar's width, so progress is shown by the image's fill amount and
    // not by resizing it.
    ratioEntry->fillRatio->fillMethod = engine::Image::Horizontal;
    ratioEntry->textRatio = ui::Label(world, "RatioText", &ratioBack->transform(), Fill(), "", kFontSmall);
    ratioParent->gameObject().SetActive(false);

    MenuManager& menu = *managers.menu;
    menu.buttonYeyGO = &yey->gameObject();
    menu.congTextGO = cong;
    menu.itemPopUpParentGO = &popups->gameObject();
    menu.itemPopUpParentGO2 = &ratioParent->gameObject();
    menu.itemPopUp = ratioEntry;
    menu.moneyPanel = topBar.moneyPanel;
    menu.starPanel = topBar.starPanel;
    return {popups, yey, ratioParent, ratioEntry};
}

}  // namespace scenes
