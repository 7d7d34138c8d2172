/*
 * Creates the three wave announcements on the overlay, hidden, and hands them to the UI manager.
 * WaveText builds one ribbon with its label, pop and self-closing timer; BuildWaveTexts calls it
 * once per message. Showing one is then a matter of activating its object, as the ribbon closes by
 * itself.
 */
#include "scenes/WaveTexts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "flow/OpenElasticManuel.h"
#include "flow/SelfClose.h"
#include "flow/UIManager.h"
#include "scenes/MainManagers.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using engine::GameObject;
using glm::vec4;
using namespace ui::theme;

// Seconds a short wave text stays up before it hides itself.
constexpr float kWaveTextSeconds = 1.6f;

// All ribbons share one position, so two active at once would cover each other. Centred 20 left of
// the anchor and 840 wide, a ribbon spans -440 to 400.
GameObject* WaveText(engine::World& world, const std::string& name, engine::Transform* parent, const std::string& text,
                     const vec4& color) {
    engine::Image* ribbon = ui::Panel(world, name, parent, ui::At({0.5f, 0.74f}, {-20.0f, 0.0f}, {840.0f, 150.0f}),
                                      vec4(0.05f, 0.06f, 0.1f, 0.72f), engine::Image::RoundedRectangle, 40.0f);
    // Lets presses through to whatever lies under the ribbon.
    ribbon->raycastTarget = false;
    ui::Label(world, "Label", &ribbon->transform(), ui::Fill(), text, kFontBanner, color);
    ribbon->gameObject().AddComponent<SelfClose>()->closeDelay = kWaveTextSeconds;
    auto* pop = ribbon->gameObject().AddComponent<OpenElasticManuel>();
    pop->firstSize = 0.6f;
    pop->lastSize = 1.0f;
    // The pop takes 0.7 of the 1.6 seconds, leaving about 0.9 at full size. A closing delay
    // shorter than the pop would cut it off.
    pop->duration = 0.7f;
    ribbon->gameObject().SetActive(false);
    return &ribbon->gameObject();
}

}  // namespace

WaveTexts BuildWaveTexts(engine::World& world, engine::Transform* overlay, const MainManagers& managers) {
    WaveTexts texts;
    texts.waveStart = WaveText(world, "WaveStartText", overlay, "WAVE START!", vec4(1.0f));
    texts.waveComplete = WaveText(world, "WaveCompleteText", overlay, "WAVE COMPLETE!", kMoney);
    texts.bossComing = WaveText(world, "BossComingText", overlay, "BOSS IS COMING!", kBad);
    // The UI manager must exist by now, as it is used without a check.
    managers.ui->waveStartTextGO = texts.waveStart;
    managers.ui->waveCompleteTextGO = texts.waveComplete;
    managers.ui->bossComingTextGO = texts.bossComing;
    return texts;
}

}  // namespace scenes
