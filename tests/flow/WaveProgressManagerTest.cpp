/*
 * Checks how WaveProgressManager lays out the wave bar and moves its value, and how WaveLevel
 * markers change size. The fixture builds a slider with five hidden markers and wires them to the
 * manager by hand. WaveProgressStart sets the wave count and the layout; SetWaveProgress then sets
 * a target that the value approaches over the following frames, so tests run the world before
 * reading it. Globals::chapterLevel picks the wave whose share of the bar is being filled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/WaveLevel.h"
#include "flow/WaveProgressManager.h"
#include "uikit/UiFactory.h"
#include "tests/flow/FlowTestWorld.h"

using flowtest::FlowTestWorld;

namespace {

class WaveBar : public FlowTestWorld {
protected:
    void SetUp() override {
        FlowTestWorld::SetUp();
        engine::GameObject* canvas = engine::CreateUIObject(*world, "Canvas");
        window = canvas;
        // The starting width of 100 differs from what the layout gives, so a width of 765 must
        // come from WaveProgressStart, while the height of 40 must survive it.
        bar = ui::Bar(*world, "Bar", &canvas->transform(),
                              ui::At({0.5f, 0.0f}, {0.0f, 0.0f}, {100.0f, 40.0f}), glm::vec4(0.0f),
                              glm::vec4(1.0f));
        manager = world->CreateObject("Manager")->AddComponent<WaveProgressManager>();
        manager->waveProgress = bar;
        // Three waves show four markers, indices 0 to 3, so five leave one that must stay hidden.
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* marker = engine::CreateUIObject(*world, "Marker", &bar->transform());
            engine::GameObject* current = world->CreateObject("Current", &marker->transform());
            engine::GameObject* next = world->CreateObject("Next", &marker->transform());
            auto* wave = marker->AddComponent<WaveLevel>();
            wave->parentTR = &marker->transform();
            wave->current_BG = current;
            wave->nextLV_BG = next;
            wave->lvText = world->CreateObject("Number", &marker->transform())->AddComponent<engine::Text>();
            manager->waveLevelList.push_back(wave);
            // Markers start hidden, so one seen active was shown by the manager or by the test
            // itself.
            marker->SetActive(false);
        }
        Frames(1);
    }
    engine::RectTransform* rect() const { return dynamic_cast<engine::RectTransform*>(&bar->transform()); }
    // Takes a zero-based index, while the number shown on the marker is one higher.
    WaveLevel* marker(int i) const { return manager->waveLevelList[size_t(i)].Get(); }

    engine::GameObject* window = nullptr;
    engine::Slider* bar = nullptr;
    WaveProgressManager* manager = nullptr;
};

}  // namespace

TEST_F(WaveBar, StartLaysOutTheMarkersAndTheBarForTheWaveCount) {
    manager->WaveProgressStart(3);
    EXPECT_EQ(manager->waveCount, 3);
    EXPECT_EQ(manager->firstPosY, 382);
    EXPECT_EQ(manager->lastPosY, -132);
    // 765 is 3 waves of 255 each, and firstPosY is half of that in whole numbers: 765 / 2 = 382.
    EXPECT_FLOAT_EQ(rect()->rect().width, 765.0f);
    EXPECT_FLOAT_EQ(rect()->rect().height, 40.0f);
    EXPECT_FLOAT_EQ(rect()->anchoredPosition().y, 382.0f);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(marker(i)->gameObject().activeSelf()) << i;
        EXPECT_EQ(marker(i)->lvText->text, std::to_string(i + 1));
        // The backgrounds are checked from marker 2 on, the ones still ahead when the bar starts.
        if (i >= 2) {
            EXPECT_TRUE(marker(i)->nextLV_BG->activeSelf()) << i;
            EXPECT_FALSE(marker(i)->current_BG->activeSelf()) << i;
        }
    }
    EXPECT_FALSE(marker(4)->gameObject().activeSelf());
}

TEST_F(WaveBar, TooFewMarkersLaysOutWhatThereIs) {
    manager->WaveProgressStart(7);
    EXPECT_EQ(manager->waveCount, 7);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(marker(i)->gameObject().activeSelf());
    // Integer arithmetic again: 1785 / 2 gives 892. The position follows the wave count, not the
    // five markers that exist.
    EXPECT_EQ(manager->firstPosY, 7 * 255 / 2);
}

TEST_F(WaveBar, ARemovalMovesTheValueByOneEnemysShareOfTheWave) {
    manager->WaveProgressStart(3);
    Globals::chapterLevel = 1;
    // With three waves, level 1 fills the bar from 1/3 to 2/3 and one of ten enemies is worth
    // 1/30. This value stands for three enemies already removed.
    manager->progresValue = 1.0f / 3.0f + 0.1f;
    // The count passed is the one before this removal, so 3 aims at four tenths of the share: 1/3
    // + 4/30 = 0.4667. In the same way 9 of 10 below aims at 2/3.
    manager->SetWaveProgress(4.0f, 3, 10);
    EXPECT_GT(manager->progresValue, 0.4333f - 1e-4f);
    Run(0.3f);
    EXPECT_NEAR(manager->progresValue, 0.4667f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.4667f, 1e-4f);
    // The bar's height follows the value: firstPosY + (lastPosY - firstPosY) x v.
    EXPECT_NEAR(rect()->anchoredPosition().y, 382.0f + (-132.0f - 382.0f) * 0.4667f, 0.1f);

    // The wave's last removal ends on the next wave's start.
    manager->SetWaveProgress(4.0f, 9, 10);
    Run(0.3f);
    EXPECT_NEAR(manager->progresValue, 2.0f / 3.0f, 1e-5f);
}

TEST_F(WaveBar, TheValueRisesAt1Point1TimesTheSpeed) {
    manager->WaveProgressStart(1);
    manager->SetWaveProgress(1.0f, 0, 1);  // 0 -> 1 at 1.1 per second
    Run(0.5f);
    // Half a second at 1.1 per second gives 0.55. The centre lies one frame's step higher, 0.018,
    // and the tolerance of 0.02 accepts a run with or without that extra frame.
    EXPECT_NEAR(manager->progresValue, 0.55f + 1.1f / 60.0f, 0.02f);
    Run(0.5f);
    // A full second at this speed would reach 1.1, so the value has to stop at its target of 1.
    EXPECT_FLOAT_EQ(manager->progresValue, 1.0f);
}

// Both the wave count and the enemy count serve as divisors of a share, so a zero in either must
// not bring infinity or NaN into the value or the slider.
TEST_F(WaveBar, NoWavesOrNoEnemiesLeaveTheBarAlone) {
    // Without WaveProgressStart the wave count is 0.
    manager->SetWaveProgress(4.0f, 0, 10);
    Run(0.3f);
    EXPECT_FLOAT_EQ(manager->progresValue, 0.0f);
    EXPECT_TRUE(std::isfinite(bar->value()));
    manager->WaveProgressStart(3);
    manager->SetWaveProgress(4.0f, 0, 0);
    Run(0.3f);
    EXPECT_FLOAT_EQ(manager->progresValue, 0.0f);
    manager->WaveProgressStart(0);
    manager->SetWaveProgress(4.0f, 0, 3);
    Run(0.3f);
    EXPECT_TRUE(std::isfinite(manager->progresValue));
}

TEST_F(WaveBar, CountsOutsideTheWaveNeverMoveTheBarBackwardsOrIntoAnotherWave) {
    manager->WaveProgressStart(3);
    Globals::chapterLevel = 1;
    manager->SetWaveProgress(4.0f, 4, 10);
    Run(0.3f);
    const float reached = manager->progresValue;
    // Five tenths of the second share: 1/3 + 0.5/3 = 0.5. A count of -1 would aim at 1/3, below
    // this, and 14 would aim at one and a half shares.
    EXPECT_NEAR(reached, 1.0f / 3.0f + 0.5f / 3.0f, 1e-4f);
    // A boss counted on top of the queue makes the removed count negative.
    manager->SetWaveProgress(4.0f, -1, 10);
    Run(0.3f);
    EXPECT_GE(manager->progresValue, reached);
    // More removals than enemies stay inside the wave's share.
    manager->SetWaveProgress(4.0f, 14, 10);
    Run(0.3f);
    EXPECT_LE(manager->progresValue, 2.0f / 3.0f + 1e-6f);
}

TEST_F(WaveBar, SetWaveLevelSizeMarksTheCurrentAndTheNextWave) {
    manager->WaveProgressStart(3);
    Frames(1);
    Globals::chapterLevel = 1;
    // The current marker is the one at index chapterLevel and ends at its normal scale, while the
    // next one grows to 1.5 times.
    manager->SetWaveLevelSize();
    EXPECT_TRUE(marker(1)->current_BG->activeSelf());
    EXPECT_FALSE(marker(1)->nextLV_BG->activeSelf());
    EXPECT_TRUE(marker(2)->nextLV_BG->activeSelf());
    EXPECT_FALSE(marker(2)->current_BG->activeSelf());
    Run(1.0f);
    EXPECT_NEAR(marker(1)->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(marker(2)->transform().localScale().x, 1.5f, 1e-4f);
    // Past the last marker nothing happens.
    Globals::chapterLevel = 4;
    // Index 4 is the last marker, so there is no index 5 to mark as next; the call has to cope
    // with that.
    manager->SetWaveLevelSize();
}

TEST_F(WaveBar, MarkerPopsScaleFromTheSizeTheMarkerHadWhenFirstShown) {
    WaveLevel* first = marker(0);
    // The scale is changed while the marker is still hidden, so 2 is its size when first shown.
    // Growing gives 2 x 1.5 = 3; a base fixed at 1 would give 1.5.
    first->transform().SetLocalScale(glm::vec3(2.0f));
    first->gameObject().SetActive(true);
    first->SizeUp();  // the same frame it was shown
    Run(1.0f);
    EXPECT_NEAR(first->transform().localScale().x, 3.0f, 1e-4f);
    first->SizeDown();
    Run(1.0f);
    EXPECT_NEAR(first->transform().localScale().x, 2.0f, 1e-4f);
}
