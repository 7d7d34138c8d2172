/*
 * Builds the main menu and the skill menu as two separate branches under the HUD and passes their
 * switchable parts to the MenuManager. The buttons call that manager, which holds the objects to
 * show or hide, so the panels contain no logic of their own. The three hints and the skill menu
 * start hidden, while the main menu starts visible.
 */
#include "scenes/MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/MenuManager.h"
#include "scenes/BattleManagers.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

using glm::vec4;
using ui::At;
using ui::Fill;
using namespace ui::theme;

// The battle managers have to exist first, because managers.menu is dereferenced at once and each
// button is bound to it.
MainMenu BuildMainMenu(engine::World& world, engine::Transform* hud, const BattleManagers& managers) {
    MenuManager& menu = *managers.menu;
    MainMenu made;
    made.root = ui::Node(world, "MainMenu", hud, Fill());
    engine::Transform* mainTR = &made.root->transform();
    ui::Label(world, "Title", mainTR, At({0.5f, 0.5f}, {0.0f, 260.0f}, {1000.0f, 200.0f}), "MERGE GUARD", kFontLogo, kCream);
    ui::Label(world, "Subtitle", mainTR, At({0.5f, 0.5f}, {0.0f, 130.0f}, {1000.0f, 80.0f}), "Hold the wall!", 56.0f,
              vec4(1.0f, 1.0f, 1.0f, 0.85f));
    made.startButton = ui::Button(world, "StartButton", mainTR, At({0.5f, 0.0f}, {0.0f, 560.0f}, {620.0f, 190.0f}), "START",
                                  kGood, 96.0f);
    made.startButton->onClick.Add(&menu, &MenuManager::Start_Button);
    // The arrow binds before the ampersand, so this takes the address of the label's game object,
    // not of the label. The hint is switched on and off as a whole object.
    made.startTap = &ui::Label(world, "StartTap", mainTR, At({0.5f, 0.0f}, {0.0f, 730.0f}, {700.0f, 90.0f}),
                               "Tap START to begin!", kFontBody, kWarm)->gameObject();
    made.startTap->SetActive(false);

    // Anchored to both lower corners, so the width follows the HUD: -40 makes it 40 narrower, for
    // example 1040 on a HUD 1080 wide, with 20 free on each side. The pivot at the bottom makes
    // its 220 of height grow upward from the edge.
    made.bottomMenu = ui::Panel(world, "BottomMenu", mainTR,
                                ui::Place{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {-40.0f, 220.0f}, {0.5f, 0.0f}}, kChip,
                                engine::Image::RoundedRectangle, 48.0f);
    // A child of the bar, so hiding the bar hides this button too. The hint below hangs from the
    // main menu instead and has to be switched separately.
    engine::Button* skills = ui::Button(world, "SkillMenuButton", &made.bottomMenu->transform(),
                                        At({0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 150.0f}), "SKILLS", kSky, kFontMenuButton);
    skills->onClick.Add(&menu, &MenuManager::Open_SkillMenu);
    made.skillsButton = skills;
    made.skillTap = &ui::Label(world, "SkillMenuTap", mainTR, At({0.5f, 0.0f}, {0.0f, 290.0f}, {600.0f, 80.0f}),
                               "New: skills!", 50.0f, kWarm)->gameObject();
    made.skillTap->SetActive(false);

    // The skill menu, below the top bar's counters; the skill track (scenes/SkillTrack) fills it.
    made.skillMenu = ui::Panel(world, "SkillMenu", hud, ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -140.0f}, {0.0f, -280.0f}},
                               vec4(0.05f, 0.06f, 0.11f, 0.9f), engine::Image::Rectangle);
    // The panel hangs from the HUD beside the main menu, not inside it, so it can be shown while
    // the main menu is hidden. It is 280 shorter than the HUD and shifted down by 140, half of
    // that, which puts all the free space at the top.
    engine::Transform* skillTR = &made.skillMenu->transform();
    ui::Label(world, "SkillTitle", skillTR, At({0.5f, 1.0f}, {0.0f, -90.0f}, {900.0f, 140.0f}), "SKILLS", kFontHeadline);
    made.upgradeTap = &ui::Label(world, "SkillUpgradeTap", skillTR, At({0.5f, 1.0f}, {0.0f, -190.0f}, {900.0f, 70.0f}),
                                 "Tap a skill to buy it", kFontCaption, kWarm)->gameObject();
    made.upgradeTap->SetActive(false);
    engine::Button* back = ui::Button(world, "SkillBackButton", skillTR, At({0.5f, 0.0f}, {0.0f, 200.0f}, {420.0f, 150.0f}),
                                      "BACK", kWarm, kFontMenuButton);
    back->onClick.Add(&menu, &MenuManager::Open_MainMenu);
    // Hides the title, hint and BACK button with it, as they are its children. The upgrade hint is
    // also off by itself, so opening the menu does not reveal it.
    made.skillMenu->gameObject().SetActive(false);

    menu.mainMenuGO = made.root;
    menu.skillMenuGO = &made.skillMenu->gameObject();
    menu.startButtonGO = &made.startButton->gameObject();
    menu.startTapGO = made.startTap;
    // The names differ on the two sides: the manager's upgradeMenuTapGO is the hint by the SKILLS
    // button, and upgradeButtonTapGO is the one inside the skill menu. Swapping them would show
    // each hint in the wrong menu.
    menu.upgradeMenuTapGO = made.skillTap;
    menu.upgradeButtonTapGO = made.upgradeTap;
    menu.bottomButtonMenuGO = &made.bottomMenu->gameObject();
    return made;
}

}  // namespace scenes
