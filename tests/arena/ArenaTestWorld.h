#pragma once
// Shared set-up of the arena tests: the draggable camera, a walled arena of four obstacles with
// their inner and outer points, and test templates of a gun block (two levels, each with a gun
// that records its triggers), a ball (a solid disc and a pulse circle) and a second block kind. Pieces are made through the
// templates, placed or as offers, and dragged with the pointer.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "arena/Ball.h"
#include "arena/ItemGun.h"
#include "arena/Obstacle.h"
#include "arena/PuzzleArea.h"
#include "arena/SelectableItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "flow/CameraManager.h"
#include "flow/Globals.h"
#include "flow/UIManager.h"
#include "tests/support/GameTestWorld.h"
#include "weapons/GunSystem.h"

namespace arenatest {

using gametest::kFrame;

/// Block templates: kind 0 and kind 1, two levels each; a ball firing kShot.
inline constexpr const char* kBlock = "test.arena.Block";
inline constexpr const char* kOtherBlock = "test.arena.OtherBlock";
inline constexpr const char* kBall = "test.arena.Ball";
inline constexpr const char* kShot = "test.arena.Shot";

/// A gun that records every trigger (cooldown, launch point) with the template it was given.
class RecordingGun : public GunSystem {
public:
    struct Shot {
        float cooldown;
        glm::vec3 from;
        std::string projectile;
    };
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override {
        shots.push_back({cooldown, spawnPos, projectileTR.name});
    }
    std::vector<Shot> shots;
};

/// The arena's half width and half height inside its walls, world units.
inline constexpr float kHalfWidth = 2.5f;
inline constexpr float kHalfHeight = 3.0f;

class ArenaTestWorld : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        RegisterTemplates();
        engine::GameObject* cameraObject = world->CreateObject("Main Camera");
        cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        cameras = world->CreateObject("Cameras")->AddComponent<CameraManager>();
        cameras->draggableCam = camera;
        BuildWalls();
        Globals::gameActive = true;
        Globals::gameActive2 = true;
    }

    /// A placed block of template `kind` at `at` with level `level`, after the offer's start
    /// sequence (its colliders are triggers for the first half second).
    ItemGun* PlaceBlock(glm::vec3 at, int level = 0, const char* kind = kBlock) {
        engine::GameObject* made = world->Instantiate(kind, at);
        auto* block = made->GetComponent<ItemGun>();
        block->itemActive = true;
        block->itemMergeLevel = level;
        made->GetComponent<SelectableItem>()->itemActive = true;
        Run(0.6f);
        return block;
    }
    /// A ball in play at `at` moving along `direction` once its start sequence is over (it waits
    /// with the battle gate closed, its stuck timer cleared after; its start draws a random
    /// direction first).
    Ball* PlaceBall(glm::vec3 at, glm::vec2 direction) {
        engine::GameObject* made = world->Instantiate(kBall, at);
        auto* ball = made->GetComponent<Ball>();
        ball->itemActive = true;
        made->GetComponent<SelectableItem>()->itemActive = true;
        const bool gate = Globals::gameActive2;
        Globals::gameActive2 = false;
        Run(0.6f);
        Globals::gameActive2 = gate;
        ball->direction = direction;
        ball->speedCheckTimer = 0.0f;  // the wait counted as standing still
        return ball;
    }
    /// An unbought offer of `kind` at `at`, draggable once its start sequence is over.
    SelectableItem* Offer(const char* kind, glm::vec3 at) {
        auto* offer = world->Instantiate(kind, at)->GetComponent<SelectableItem>();
        Run(0.6f);
        return offer;
    }

    /// The arena manager with the test pools (blocks of both kinds, the test ball unless `balls`
    /// is false), `startPoints` start points along y = 1.5, the ball points, the tutorial hand and
    /// texts, and three offer points below the bottom wall. Its start runs with the next frame.
    PuzzleArea* MakeArena(int startPoints, bool balls = true) {
        engine::GameObject* object = world->CreateObject("PuzzleArea");
        arena = object->AddComponent<PuzzleArea>();
        arena->itemPoolSetting.itemPoolList = {kBlock, kOtherBlock};
        if (balls) arena->itemPoolSetting.ballPoolList = {kBall};
        arena->firstCreateitemPoolList = {kBlock, kBlock};
        auto point = [&](const char* name, glm::vec3 at) {
            engine::GameObject* made = world->CreateObject(name, &object->transform());
            made->transform().SetPosition(at);
            return &made->transform();
        };
        for (int i = 0; i < startPoints; ++i)
            arena->firstItemCreatePosTR_List.emplace_back(point("Start", {-1.5f + 1.5f * float(i), 1.5f, 0.0f}));
        arena->firstBallPosTR = point("BallPoint", {0.0f, -1.0f, 0.0f});
        arena->firstTutorialBallPosTR = point("TutorialBallPoint", {0.0f, -2.0f, 0.0f});
        arena->moveTutorialTargetPos = point("MoveTarget", {0.0f, -1.5f, 0.0f});
        arena->tutorialHandTR = point("Hand", {0.0f, 0.0f, 0.0f});
        arena->tutorialHandTR->gameObject().SetActive(false);
        arena->tutorialTextGO = &point("MoveText", {0.0f, 0.0f, 0.0f})->gameObject();
        arena->tutorialTextGO->SetActive(false);
        arena->mergeTutorialTextGO = &point("MergeText", {0.0f, 0.0f, 0.0f})->gameObject();
        arena->mergeTutorialTextGO->SetActive(false);
        for (int i = 0; i < 3; ++i)
            arena->collectableCreatePosList.emplace_back(point("OfferPoint", {-1.5f + 1.5f * float(i), -4.0f, 0.0f}));
        return arena;
    }
    /// A HUD manager holding only the shop panel (its other fields are left out on purpose).
    engine::GameObject* MakeShopPanel() {
        AllowMissingWiring();
        engine::GameObject* panel = world->CreateObject("ItemSelectPanel");
        panel->SetActive(false);
        world->CreateObject("UI")->AddComponent<UIManager>()->itemSelectPanelGO = panel;
        return panel;
    }
    /// Offers on display, in the arena's order.
    std::vector<SelectableItem*> Offers() const {
        std::vector<SelectableItem*> offers;
        for (const auto& entry : arena->currentSelectableItemList)
            if (SelectableItem* offer = entry.Get()) offers.push_back(offer);
        return offers;
    }

    static RecordingGun* GunOf(const ItemGun* block, int level) {
        return static_cast<RecordingGun*>(block->gunList[size_t(level)].Get());
    }

    glm::vec2 Screen(glm::vec3 at) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(at);
        return {screen.x, screen.y};
    }
    /// Press at `from` and move to `to` over `frames`, still held.
    void Hold(glm::vec3 from, glm::vec3 to, int frames = 20) {
        engine::Input::QueuePointerDown(Screen(from));
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::QueuePointerMove(Screen(from + (to - from) * (float(i) / float(frames))));
            Frames(1);
        }
        Frames(10);
    }
    /// Hold, then release at `to` and let the glides end.
    void Drag(glm::vec3 from, glm::vec3 to) {
        Hold(from, to);
        engine::Input::QueuePointerUp(Screen(to));
        Run(0.5f);
    }
    static glm::vec3 At(const engine::Component* piece) { return piece->transform().position(); }

    engine::Camera* camera = nullptr;
    CameraManager* cameras = nullptr;
    PuzzleArea* arena = nullptr;

private:
    void BuildWalls() {
        struct Wall {
            glm::vec3 at;
            glm::vec2 size, inward;
        };
        const float t = 0.2f;
        for (const Wall& wall : {Wall{{-kHalfWidth - t / 2, 0, 0}, {t, 2 * kHalfHeight + 2 * t}, {1, 0}},
                                 Wall{{kHalfWidth + t / 2, 0, 0}, {t, 2 * kHalfHeight + 2 * t}, {-1, 0}},
                                 Wall{{0, -kHalfHeight - t / 2, 0}, {2 * kHalfWidth, t}, {0, 1}},
                                 Wall{{0, kHalfHeight + t / 2, 0}, {2 * kHalfWidth, t}, {0, -1}}}) {
            engine::GameObject* object = world->CreateObject("Wall");
            object->transform().SetPosition(wall.at);
            object->AddComponent<engine::BoxCollider2D>()->SetSize(wall.size);
            auto* obstacle = object->AddComponent<Obstacle>();
            engine::GameObject* inside = world->CreateObject("Inside", &object->transform());
            inside->transform().SetLocalPosition(glm::vec3(wall.inward, 0.0f) * 0.5f);
            engine::GameObject* outside = world->CreateObject("Outside", &object->transform());
            outside->transform().SetLocalPosition(-glm::vec3(wall.inward, 0.0f) * 0.5f);
            obstacle->insidePosTR = &inside->transform();
            obstacle->outsidePosTR = &outside->transform();
        }
    }

    /// The offer side of a piece, with a hidden price ticket.
    static void AddOffer(engine::World& world, engine::GameObject* root) {
        auto* offer = root->AddComponent<SelectableItem>();
        engine::GameObject* ticket = world.CreateObject("Ticket", &root->transform());
        ticket->SetActive(false);
        offer->costTicketGO = ticket;
        offer->costText = ticket->AddComponent<engine::TextRenderer>();
    }

    static engine::GameObject* BuildBlock(engine::World& world, const char* name, int id) {
        engine::GameObject* root = world.CreateObject(name);
        root->SetLayer(engine::Layers::NameToLayer("Draggable"));
        root->AddComponent<engine::PolygonCollider2D>()->SetPoints({{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {-0.4f, 0.4f}});
        auto* block = root->AddComponent<ItemGun>();
        block->itemId = id;
        for (int level = 0; level < 2; ++level) {
            engine::GameObject* sprite = world.CreateObject("Sprite" + std::to_string(level), &root->transform());
            block->itemSpriteList.emplace_back(sprite);
            block->itemScaleAnimList.emplace_back(sprite);
            engine::GameObject* gun = world.CreateObject("Gun" + std::to_string(level), &root->transform());
            block->gunList.emplace_back(gun->AddComponent<RecordingGun>());
            block->itemAnimList.emplace_back(sprite->AddComponent<engine::Animator>());
            engine::GameObject* label = world.CreateObject("Level" + std::to_string(level), &root->transform());
            label->SetActive(false);
            block->canvasListGO.emplace_back(label);
        }
        AddOffer(world, root);
        return root;
    }

    static void RegisterTemplates() {
        engine::Templates::Register(kBlock, [](engine::World& world) { return BuildBlock(world, kBlock, 0); });
        engine::Templates::Register(kOtherBlock, [](engine::World& world) { return BuildBlock(world, kOtherBlock, 1); });
        engine::Templates::Register(kBall, [](engine::World& world) {
            engine::GameObject* root = world.CreateObject(kBall);
            root->SetLayer(engine::Layers::NameToLayer("Draggable"));
            auto* body = root->AddComponent<engine::Rigidbody2D>();
            body->SetGravityScale(0.0f);
            root->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
            // As in the game: the pulse is a second circle, a trigger between pulses.
            engine::GameObject* pulseObject = world.CreateObject("Pulse", &root->transform());
            auto* pulse = pulseObject->AddComponent<engine::CircleCollider2D>();
            pulse->SetRadius(0.2f);
            pulse->SetIsTrigger(true);
            auto* ball = root->AddComponent<Ball>();
            ball->triggerCollider = pulse;
            ball->projectileTR = kShot;
            AddOffer(world, root);
            return root;
        });
    }
};

}  // namespace arenatest
