/*
 * Pins down the defaults of the Globals statics, their registration by name and the condition that
 * opens the battle gate. The state is static and shared by all tests in the process, so the
 * fixture restores the defaults both before and after each one. Fields are reached directly or
 * through the SharedState registry, which hands out typed pointers to the same variables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Registry.h"
#include "flow/Globals.h"

namespace {

struct GlobalsTest : ::testing::Test {
    void SetUp() override { Globals::ResetAllToDefaults(); }
    void TearDown() override { Globals::ResetAllToDefaults(); }
};

}  // namespace

TEST_F(GlobalsTest, EightFieldsStartAwayFromZero) {
    EXPECT_FLOAT_EQ(Globals::defaultRangeFactor, 1.25f);
    EXPECT_FLOAT_EQ(Globals::defaultExplosionFactor, 1.0f);
    EXPECT_FLOAT_EQ(Globals::defaultMoveSpeedFactor, 1.0f);
    EXPECT_FLOAT_EQ(Globals::attackCooldownFactor, 1.0f);
    EXPECT_FLOAT_EQ(Globals::gameSpeedFactor, 1.0f);
    EXPECT_FLOAT_EQ(Globals::enemyExtraSpeedFactor, 1.0f);
    EXPECT_FLOAT_EQ(Globals::enemyRangeFactor, 1.0f);
    EXPECT_EQ(Globals::goldenHammerBuff, 3);
}

TEST_F(GlobalsTest, EveryFieldIsInTheStateDumpAndEveryOtherStartsAtZero) {
    const auto& all = engine::SharedState::All();
    ASSERT_TRUE(all.count("Globals"));
    const auto& fields = all.at("Globals");
    // A field newly registered under Globals changes this count, so the number has to be updated
    // with it. One with a default other than zero also needs an entry in the set below.
    EXPECT_EQ(fields.size(), 113u);
    const std::set<std::string> nonZero = {"defaultRangeFactor", "defaultExplosionFactor", "defaultMoveSpeedFactor",
                                           "attackCooldownFactor", "gameSpeedFactor", "enemyExtraSpeedFactor",
                                           "enemyRangeFactor", "goldenHammerBuff"};
    for (const auto& [name, ref] : fields) {
        if (nonZero.count(name)) continue;
        // T{} is the zero of the field's own type: false, 0 or 0.0. A text field counts as a
        // failure.
        std::visit(
            [&name](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>)
                    ADD_FAILURE() << name << " is text";
                else
                    EXPECT_EQ(*value, T{}) << name;
            },
            ref);
    }
}

// The value arrives as text and is converted to the type of the field, so "250" becomes an int and
// "true" a bool.
TEST_F(GlobalsTest, ScriptsCanSetAFieldByName) {
    std::string error;
    EXPECT_TRUE(engine::SharedState::Set("Globals", "moneyAmount", "250", &error)) << error;
    EXPECT_EQ(Globals::moneyAmount, 250);
    EXPECT_TRUE(engine::SharedState::Set("Globals", "gameActive", "true", &error)) << error;
    EXPECT_TRUE(Globals::gameActive);
}

TEST_F(GlobalsTest, BattleGateOpensOnlyWithBothRunFlagsAndNoLevelEnd) {
    const struct {
        bool gameActive, gameActive2, winFailActive, open;
    } cases[] = {
        {true, true, false, true},   {false, true, false, false}, {true, false, false, false},
        {true, true, true, false},   {false, false, false, false},
    };
    for (const auto& c : cases) {
        Globals::gameActive = c.gameActive;
        Globals::gameActive2 = c.gameActive2;
        Globals::winFailActive = c.winFailActive;
        EXPECT_EQ(Globals::battleGateOpen(), c.open) << c.gameActive << c.gameActive2 << c.winFailActive;
    }
}

TEST_F(GlobalsTest, ResetAllToDefaultsRestoresFirstUseValues) {
    Globals::defaultRangeFactor = 3.0f;
    Globals::goldenHammerBuff = 0;
    Globals::currentLevelIndex = 9;
    Globals::soulCount = 4;
    // Zeroing everything would not be enough: the range factor has to return to 1.25 and the
    // hammer value to 3, while the index and the souls go back to 0.
    Globals::ResetAllToDefaults();
    EXPECT_FLOAT_EQ(Globals::defaultRangeFactor, 1.25f);
    EXPECT_EQ(Globals::goldenHammerBuff, 3);
    EXPECT_EQ(Globals::currentLevelIndex, 0);
    EXPECT_EQ(Globals::soulCount, 0);
}
