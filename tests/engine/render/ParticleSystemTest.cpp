#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

std::vector<glm::vec3> RunEmitter(uint64_t seed) {
    World world;
    world.random().Seed(seed);
    auto* particles = world.CreateObject("Sparks")->AddComponent<ParticleSystem>();
    particles->burstCount = 5;
    particles->rate = 30.0f;
    for (int i = 0; i < 20; ++i) world.Frame(kFrame);
    std::vector<glm::vec3> positions;
    for (const auto& particle : particles->particles()) positions.push_back(particle.position);
    return positions;
}
}  // namespace

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticles) {
    const auto a = RunEmitter(7), b = RunEmitter(7), c = RunEmitter(8);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(ParticleEmitter, PlayBurstsStopEndsEmissionAndParticlesDie) {
    World world;
    GameObject* object = world.CreateObject("Smoke");
    object->SetActive(false);
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->burstCount = 8;
    particles->rate = 0.0f;
    particles->lifetime = 0.5f;
    particles->lifetimeVariation = 0.0f;
    EXPECT_FALSE(particles->isPlaying());
    object->SetActive(true);  // plays on enable
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->particleCount(), 8);
    particles->Stop();
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_TRUE(particles->IsAlive());
    for (int i = 0; i < 31; ++i) world.Frame(kFrame);
    EXPECT_EQ(particles->particleCount(), 0);

    particles->rate = 60.0f;
    particles->loop = false;
    particles->duration = 0.25f;
    particles->burstCount = 0;
    particles->Play();
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_NEAR(particles->particleCount(), 15, 1);
}
