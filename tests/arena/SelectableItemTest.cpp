/*
 * Covers the life of a shop offer: its price and price colour, the drop that buys it, the drop
 * that is refused, and the merge into a placed twin. The fixture makes an arena without a tutorial
 * and shows single offers by hand, so no shop roll is needed. Each test sets Globals::moneyAmount
 * and the "mergetutorial" setting, drags the offer, and reads the result from the offer, the money
 * and the arena's two lists. A purchase takes the offer out of currentSelectableItemList, and a
 * block bought by a plain drop goes into itemGunList.
 */
#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "tests/arena/ArenaTestWorld.h"

using arenatest::ArenaTestWorld;
using arenatest::kBall;
using arenatest::kBlock;
using arenatest::kOtherBlock;

namespace {

// The two price colours: red when the money is short, white when it is enough.
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

class ArenaOfferTest : public ArenaTestWorld {
protected:
    // The order matters: the base set-up comes first, and the setting must be in place before the
    // arena's first frame, or the arena would start its tutorial and pause play.
    void SetUp() override {
        ArenaTestWorld::SetUp();
        engine::Settings::SetInt("firstitemcreate", 1);
        MakeArena(0, false);
        Frames(1);
    }
    /// An offer of `kind` at the first offer point, listed as on display.
    SelectableItem* ShowOffer(const char* kind) {
        SelectableItem* offer = Offer(kind, At(arena->collectableCreatePosList[0].Get()));
        arena->currentSelectableItemList.emplace_back(offer);
        return offer;
    }
    static glm::vec4 PriceColor(const SelectableItem* offer) { return offer->costText->color; }
};

TEST_F(ArenaOfferTest, AnOfferCostsFiveMorePerPurchaseSoFarAndShowsItsPriceRedWhenUnaffordable) {
    // The price is 10 plus 5 for each purchase so far: 10 + 5 * 3 = 25. Money of 24 is one short
    // and shows red, while exactly 25 is enough.
    Globals::itemBuyCounter = 3;
    Globals::moneyAmount = 24;
    SelectableItem* offer = ShowOffer(kBlock);
    EXPECT_EQ(offer->cost, 25);
    EXPECT_EQ(offer->costText->text, "25");
    EXPECT_TRUE(offer->costTicketGO->activeSelf());
    EXPECT_TRUE(offer->draggableActive);
    EXPECT_EQ(PriceColor(offer), kRed);
    Globals::moneyAmount = 25;
    arena->CheckEnoughAllItems();
    EXPECT_EQ(PriceColor(offer), kWhite);
}

TEST_F(ArenaOfferTest, AnOfferReleasedInsideWithExactlyItsPriceIsBoughtAndChargedOnlyOnceTheMergeTutorialIsDone) {
    for (const int tutorial : {0, 1, 2}) {
        engine::Settings::SetInt("mergetutorial", tutorial);
        // A free purchase counts too, so without this reset the second pass would show a price of
        // 15 against money of 10.
        Globals::itemBuyCounter = 0;
        Globals::moneyAmount = 10;
        SelectableItem* offer = ShowOffer(kBlock);
        Drag(At(offer), {1.0f, -1.0f, 0.0f});
        ASSERT_TRUE(offer->itemActive) << "mergetutorial " << tutorial;
        // Only the value 2 is above 1, so only the last pass pays: 10 - 10 = 0.
        EXPECT_EQ(Globals::moneyAmount, tutorial > 1 ? 0 : 10) << "mergetutorial " << tutorial;
        EXPECT_EQ(Globals::itemBuyCounter, 1);
        EXPECT_FALSE(offer->costTicketGO->activeSelf());
        EXPECT_TRUE(offer->GetComponent<ItemGun>()->itemActive);
        EXPECT_EQ(arena->itemGunList.back().Get(), offer->GetComponent<ItemGun>());
        EXPECT_TRUE(arena->currentSelectableItemList.empty());
        EXPECT_FALSE(offer->GetComponent<engine::PolygonCollider2D>()->isTrigger());
        // The bought block stands on the drop point of the next pass, where the next offer would
        // meet it as its twin and merge instead of being placed.
        world->Destroy(&offer->gameObject());
        arena->itemGunList.clear();
        Frames(1);
    }
}

TEST_F(ArenaOfferTest, ABoughtBallGoesIntoPlay) {
    engine::Settings::SetInt("mergetutorial", 2);
    Globals::moneyAmount = 10;
    SelectableItem* offer = ShowOffer(kBall);
    Drag(At(offer), {1.0f, -1.0f, 0.0f});
    ASSERT_TRUE(offer->itemActive);
    Ball* ball = offer->GetComponent<Ball>();
    EXPECT_TRUE(ball->itemActive);
    // The pulse circle stays a trigger: a second solid circle on the body wedges the ball in a
    // corner, shaking there faster than the stuck check looks for, for good.
    EXPECT_TRUE(ball->triggerCollider->isTrigger());
    EXPECT_FALSE(ball->GetComponent<engine::CircleCollider2D>()->isTrigger()) << "the disc itself is solid";
    const glm::vec3 bought = At(ball);
    Run(0.3f);
    EXPECT_NE(At(ball), bought);
}

TEST_F(ArenaOfferTest, ARefusedDropFliesBackToItsPointAndFlashesItsPriceTwice) {
    struct Case {
        const char* why;
        glm::vec3 drop;
        int money;
        glm::vec4 endColor;
    };
    // Each case fails for one reason only: the first has the full price of 10 but lies on the
    // border, the second lies inside but is one short. The final colour shows the money again, not
    // the refusal.
    for (const Case& c : {Case{"over the border", {1.5f, -arenatest::kHalfHeight, 0.0f}, 10, kWhite},
                          Case{"without the money", {1.0f, -1.0f, 0.0f}, 9, kRed}}) {
        engine::Settings::SetInt("mergetutorial", 2);
        Globals::moneyAmount = c.money;
        SelectableItem* offer = ShowOffer(kBlock);
        const glm::vec3 home = At(offer);
        // Released by hand because the flashes must be watched frame by frame from the release on.
        Hold(home, c.drop);
        engine::Input::QueuePointerUp(Screen(c.drop));
        int flashes = 0;
        bool red = true;
        for (int frame = 0; frame < 66; ++frame) {
            Frames(1);
            // Green tells the colours apart: it is 1 in white and 0 in red. As red starts out
            // true, the opening red is not counted, so red, white, red, white, red gives 2.
            const bool nowRed = PriceColor(offer).g < 0.5f;
            if (!red && nowRed) ++flashes;  // back to red after a white flash
            red = nowRed;
        }
        EXPECT_FALSE(offer->itemActive) << c.why;
        EXPECT_NEAR(At(offer).x, home.x, 1e-3f) << c.why;
        EXPECT_NEAR(At(offer).y, home.y, 1e-3f) << c.why;
        EXPECT_EQ(flashes, 2) << c.why;
        EXPECT_EQ(PriceColor(offer), c.endColor) << c.why;
        EXPECT_EQ(Globals::moneyAmount, c.money) << c.why;
        world->Destroy(&offer->gameObject());
        arena->currentSelectableItemList.clear();
        Run(1.0f);
    }
}

TEST_F(ArenaOfferTest, ABlockOfferDroppedOnItsPlacedTwinMergesIntoItWhenAffordable) {
    engine::Settings::SetInt("mergetutorial", 2);
    ItemGun* placed = PlaceBlock({0.0f, -1.0f, 0.0f});
    arena->itemGunList = {placed};
    Frames(1);

    // Without the money the merge drop is refused like any other.
    Globals::moneyAmount = 9;
    SelectableItem* poor = ShowOffer(kBlock);
    Drag(At(poor), At(placed));
    Run(1.0f);
    EXPECT_FALSE(poor->itemActive);
    EXPECT_EQ(placed->itemMergeLevel, 0);
    world->Destroy(&poor->gameObject());
    arena->currentSelectableItemList.clear();
    Frames(1);

    Globals::moneyAmount = 10;
    SelectableItem* offer = ShowOffer(kBlock);
    const engine::Handle<SelectableItem> merging(offer);
    Drag(At(offer), At(placed));
    EXPECT_FALSE(merging) << "flown into the block and gone";
    EXPECT_EQ(placed->itemMergeLevel, 1);
    EXPECT_TRUE(placed->itemSpriteList[1]->activeSelf());
    EXPECT_EQ(Globals::moneyAmount, 0);
    // A merged offer only raises the block it lands on; unlike a plain drop it adds no entry of
    // its own.
    EXPECT_EQ(arena->itemGunList.size(), 1u) << "only the placed block is listed";
    EXPECT_TRUE(arena->currentSelectableItemList.empty());
}

TEST_F(ArenaOfferTest, ABlockOfferDroppedOnABlockOfAnotherKindGoesBack) {
    engine::Settings::SetInt("mergetutorial", 2);
    ItemGun* placed = PlaceBlock({0.0f, -1.0f, 0.0f});
    Frames(1);
    // Ten times the price, so the refusal can come only from the different kind.
    Globals::moneyAmount = 100;
    SelectableItem* offer = ShowOffer(kOtherBlock);
    const glm::vec3 home = At(offer);
    Drag(At(offer), At(placed));
    Run(1.0f);
    EXPECT_FALSE(offer->itemActive);
    EXPECT_NEAR(At(offer).y, home.y, 1e-3f);
    EXPECT_EQ(Globals::moneyAmount, 100);
}
