#include <gtest/gtest.h>

#include "engine/core/Layers.h"

using engine::Layers;

namespace {
struct LayersTest : ::testing::Test {
    LayersTest() { Layers::Reset(); }
    ~LayersTest() override { Layers::Reset(); }
};
}  // namespace

TEST_F(LayersTest, BuiltInLayersHaveFixedIndices) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 1);
    EXPECT_EQ(Layers::NameToLayer("UI"), 2);
    EXPECT_EQ(Layers::NameToLayer("Draggable"), 3);
    EXPECT_EQ(Layers::NameToLayer("Item"), 4);
    EXPECT_EQ(Layers::NameToLayer("Soldier"), 5);
    EXPECT_EQ(Layers::LayerToName(4), "Item");
    EXPECT_EQ(Layers::LayerToName(31), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
}

TEST_F(LayersTest, NewNamesTakeTheNextFreeIndexUntilAllAreTaken) {
    EXPECT_EQ(Layers::NameToLayer("Cell"), 6);
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 7);
    EXPECT_EQ(Layers::NameToLayer("Cell"), 6);  // asking again does not add
    for (int i = 8; i < 32; ++i) EXPECT_EQ(Layers::NameToLayer("extra" + std::to_string(i)), i);
    EXPECT_EQ(Layers::NameToLayer("one too many"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 6);
}

TEST_F(LayersTest, MaskSetsTheBitOfEveryNamedLayer) {
    EXPECT_EQ(Layers::Mask({"Default"}), 1u);
    EXPECT_EQ(Layers::Mask({"Item", "Soldier"}), (1u << 4) | (1u << 5));
    EXPECT_EQ(Layers::Mask({}), 0u);
}

TEST_F(LayersTest, TheCollisionMatrixIsSymmetricAndResettable) {
    const int item = Layers::NameToLayer("Item");
    const int soldier = Layers::NameToLayer("Soldier");
    EXPECT_TRUE(Layers::Collide(item, soldier));
    Layers::SetCollide(soldier, item, false);
    EXPECT_FALSE(Layers::Collide(item, soldier));
    EXPECT_FALSE(Layers::Collide(soldier, item));
    EXPECT_TRUE(Layers::Collide(item, item));
    EXPECT_TRUE(Layers::Collide(soldier, 0));
    EXPECT_FALSE(Layers::Collide(item, 32));
    EXPECT_FALSE(Layers::Collide(-1, 0));
    Layers::Reset();
    EXPECT_TRUE(Layers::Collide(item, soldier));
}
