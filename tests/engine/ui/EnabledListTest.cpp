#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

std::vector<std::string> Listed(const World& world) {
    std::vector<std::string> names;
    if (const auto* list = EnabledList<Canvas>::Of(world))
        for (const Canvas* canvas : *list) names.push_back(canvas->gameObject().name());
    return names;
}

// The list reads in the order of enabling, whatever came and went in between; a re-enabled
// canvas goes to the end, one disabled twice leaves once, and a shown tree enlists parents first.
TEST(EnabledList, KeepsTheOrderOfEnablingThroughLeavesAndReturns) {
    World world;
    GameObject* root = CreateUIObject(world, "Root");
    std::vector<Canvas*> canvases;
    for (const char* name : {"A", "B", "C", "D"})
        canvases.push_back(CreateUIObject(world, name, &root->transform())->AddComponent<Canvas>());
    Canvas* rootCanvas = root->AddComponent<Canvas>();
    EXPECT_EQ(Listed(world), (std::vector<std::string>{"A", "B", "C", "D", "Root"}));

    canvases[1]->SetEnabled(false);
    canvases[1]->SetEnabled(false);
    EXPECT_EQ(Listed(world), (std::vector<std::string>{"A", "C", "D", "Root"}));
    canvases[1]->SetEnabled(true);
    canvases[0]->gameObject().SetActive(false);
    EXPECT_EQ(Listed(world), (std::vector<std::string>{"C", "D", "Root", "B"}));

    root->SetActive(false);
    EXPECT_TRUE(Listed(world).empty());
    canvases[2]->SetEnabled(false);
    root->SetActive(true);
    EXPECT_EQ(Listed(world), (std::vector<std::string>{"Root", "B", "D"}));

    world.Destroy(&canvases[3]->gameObject());
    world.Frame(1.0f / 60.0f);
    rootCanvas->SetEnabled(false);
    canvases[0]->gameObject().SetActive(true);
    EXPECT_EQ(Listed(world), (std::vector<std::string>{"B", "A"}));
}

}  // namespace
