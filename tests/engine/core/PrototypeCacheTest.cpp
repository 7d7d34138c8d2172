/*
 * Checks a cache that builds one inert copy of a template so that its component's values can be
 * read without spawning it. The copy hangs under a named holder below the owner, and later
 * requests return the same component. The journal shows whether any hook ran on it.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/PrototypeCache.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Weighted : Recorder {
    int weight = 3;
};

const Registration kTemplates([] {
    Templates::Register("weighted", [](World& world) {
        GameObject* object = world.CreateObject("weighted");
        // Differs from the default of 3, so reading 5 shows that the template's builder supplied
        // the value.
        object->AddComponent<Weighted>()->weight = 5;
        return object;
    });
    Templates::Register("plain", [](World& world) { return world.CreateObject("plain"); });
});

}  // namespace

TEST(PrototypeCache, ATemplateIsCopiedOnceAndTheCopyNeverComesAlive) {
    Journal().clear();
    World world;
    GameObject* owner = world.CreateObject("Shop");
    PrototypeCache<Weighted> cache;
    const Weighted* first = cache.Get(world, owner->transform(), "weighted", "Prototypes");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->weight, 5);
    EXPECT_EQ(cache.Get(world, owner->transform(), "weighted", "Prototypes"), first);
    // A live component would get its start and updates here, so the empty journal below covers a
    // whole frame and not just the creation.
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(Journal().empty()) << "neither created, enabled nor started";
    EXPECT_FALSE(first->gameObject().activeInHierarchy());
    // Two levels up: the copy's parent is the holder, and the holder's parent is the owner.
    EXPECT_EQ(first->transform().parent()->parent(), &owner->transform());
}

TEST(PrototypeCache, ATemplateWithoutTheComponentOrWithoutANameGivesNothingAndKeepsNoCopy) {
    World world;
    GameObject* owner = world.CreateObject("Shop");
    PrototypeCache<Weighted> cache;
    EXPECT_EQ(cache.Get(world, owner->transform(), "plain", "Prototypes"), nullptr);
    EXPECT_EQ(cache.Get(world, owner->transform(), Template(), "Prototypes"), nullptr);
    // Gives a rejected copy a frame to be destroyed before the holder's children are counted.
    world.Frame(1.0f / 60.0f);
    const Transform* holder = owner->transform().Find("Prototypes");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->childCount(), 0);
}
