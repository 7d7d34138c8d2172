/*
 * Tests the table of 32 named layers and the matrix that says which of them collide. Names are
 * turned into indices by Declare and NameToLayer, indices into bits by Mask, and the matrix works
 * on the indices alone. Everything is static state shared by the whole process, so each test
 * starts from and returns to a reset table.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/LogCapture.h"

using engine::Layers;
using engine::LogLevel;

namespace {
struct LayersTest : ::testing::Test {
    // Resetting on both sides keeps layers declared elsewhere out of these tests and theirs out of
    // later ones. The log member is built before this body runs and destroyed after the
    // destructor's, so it exists during both resets.
    LayersTest() { Layers::Reset(); }
    ~LayersTest() override { Layers::Reset(); }
    engine::LogCapture log;
    std::vector<std::string> Errors() const { return log.Texts(LogLevel::Error); }
};
}  // namespace

TEST_F(LayersTest, TheEngineLayersComeFirstAndDeclaredOnesTakeTheNextFreeIndex) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 1);
    EXPECT_EQ(Layers::NameToLayer("UI"), 2);
    EXPECT_EQ(Layers::Declare("Item"), 3);
    EXPECT_EQ(Layers::Declare("Enemy"), 4);
    EXPECT_EQ(Layers::Declare("Item"), 3);  // declaring again keeps the index
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 4);
    EXPECT_EQ(Layers::LayerToName(3), "Item");
    // 31 is a valid index without a name, -1 and 32 are just outside the range. All give an empty
    // name and, as the next check shows, no error.
    for (int index : {31, -1, 32}) EXPECT_EQ(Layers::LayerToName(index), "") << index;
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LayersTest, AnUnknownNameIsAnErrorAndAddsNoLayer) {
    EXPECT_EQ(Layers::NameToLayer("Enemy"), -1);
    EXPECT_EQ(Layers::NameToLayer("Enemy"), -1);  // asking did not declare it
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    // The unknown name is left out and the rest of the mask is kept: bit 0 for Default gives 1.
    EXPECT_EQ(Layers::Mask({"Default", "Enemy"}), 1u);
    const std::vector<std::string> errors = Errors();
    // Two for the lookups of Enemy, one for the empty name and one from Mask.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("\"Enemy\""), std::string::npos) << errors[0];
}

TEST_F(LayersTest, DeclaringFailsLoudlyOnceAllAreTakenOrWithoutAName) {
    // Indices 3 to 31 are the 29 left after the engine's three layers, so this fills the table
    // without an error.
    for (int i = 3; i < 32; ++i) EXPECT_EQ(Layers::Declare("layer" + std::to_string(i)), i);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Layers::Declare("one too many"), -1);
    EXPECT_EQ(Layers::Declare(""), -1);
    EXPECT_EQ(Errors().size(), 2u);
    Layers::Reset();
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::Declare("Enemy"), 3);
}

TEST_F(LayersTest, MaskSetsTheBitOfEveryNamedLayer) {
    Layers::Declare("Item");
    Layers::Declare("Soldier");
    EXPECT_EQ(Layers::Mask({"Default"}), 1u);
    // Item has index 3 and Soldier 4, so the mask is 8 + 16 = 24.
    EXPECT_EQ(Layers::Mask({"Item", "Soldier"}), (1u << 3) | (1u << 4));
    EXPECT_EQ(Layers::Mask({}), 0u);
}

TEST_F(LayersTest, TheCollisionMatrixIsSymmetricAndResettable) {
    const int item = Layers::Declare("Item");
    const int soldier = Layers::Declare("Soldier");
    EXPECT_TRUE(Layers::Collide(item, soldier));
    // Set in one order and read in both. The layers' other pairs, with themselves or with Default,
    // must stay as they were.
    Layers::SetCollide(soldier, item, false);
    EXPECT_FALSE(Layers::Collide(item, soldier));
    EXPECT_FALSE(Layers::Collide(soldier, item));
    EXPECT_TRUE(Layers::Collide(item, item));
    EXPECT_TRUE(Layers::Collide(soldier, 0));
    // An index outside 0 to 31 collides with nothing.
    EXPECT_FALSE(Layers::Collide(item, 32));
    EXPECT_FALSE(Layers::Collide(-1, 0));
    Layers::Reset();
    // The names are gone after the reset, but the old indices 3 and 4 can still be asked about and
    // collide again by default.
    EXPECT_TRUE(Layers::Collide(item, soldier));
}
