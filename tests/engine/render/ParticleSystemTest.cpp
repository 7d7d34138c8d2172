/*
 * Checks the particle emitter by driving a World frame by frame, or the system directly, and
 * reading back its live particles. One test compares runs under equal and different seeds, another
 * follows the counts through play, stop and expiry. The last keeps its own list of particles,
 * advances it with a plain scalar step and demands equal results from the system after each frame.
 * That comparison is exact, so the reference step has to do its float operations in the same order
 * as the system.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// The world is seeded before the emitter is added, so its random draws follow from the seed.
// Twenty frames cover a third of a second, about ten particles at a rate of 30 on top of any
// burst. Positions are copied out because the world ends with this function.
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
    // Without this, an emitter that ignored the seed would pass the equality above.
    EXPECT_NE(a, c);
}

TEST(ParticleEmitter, PlayBurstsStopEndsEmissionAndParticlesDie) {
    World world;
    GameObject* object = world.CreateObject("Smoke");
    // Adding the component to an inactive object leaves time to set the fields before enabling
    // starts the burst.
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
    // A lifetime of 0.5 s is 30 frames; the extra frame absorbs rounding in the summed ages.
    for (int i = 0; i < 31; ++i) world.Frame(kFrame);
    EXPECT_EQ(particles->particleCount(), 0);

    particles->rate = 60.0f;
    particles->loop = false;
    particles->duration = 0.25f;
    particles->burstCount = 0;
    particles->Play();
    // Emission lasts 0.25 s at 60 per second, so 15 particles, give or take one at the boundary.
    // After 30 frames the oldest has not yet outlived its 0.5 s, so the count still shows the
    // whole emission.
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_NEAR(particles->particleCount(), 15, 1);
}

namespace {
using Particle = ParticleSystem::Particle;

// One step of a single particle list, particle by particle: what a system's step must match.
void StepOneByOne(std::vector<Particle>& particles, const ParticleSystem& system, float dt) {
    const float fall = system.gravity * dt;
    const float keep = std::max(0.0f, 1.0f - system.drag * dt);
    std::vector<Particle> kept;
    for (Particle particle : particles) {
        particle.age += dt;
        // Velocity changes before position, so a particle moves by its new speed within the same
        // step.
        particle.velocity.y -= fall;
        // The guard makes negative drag act as none; otherwise -0.5 would give a factor above 1
        // and speed particles up.
        if (system.drag > 0.0f) particle.velocity *= keep;
        particle.position += particle.velocity * dt;
        if (!(particle.age >= particle.lifetime)) kept.push_back(particle);
    }
    particles = kept;
}

std::vector<Particle> Listed(const ParticleSystem& system) {
    std::vector<Particle> listed;
    for (const Particle& particle : system.particles()) listed.push_back(particle);
    return listed;
}

void ExpectSame(const std::vector<Particle>& expected, const std::vector<Particle>& actual, int frame) {
    // A fatal assertion leaves only this helper, which is enough to keep the loop from indexing
    // past the shorter list.
    ASSERT_EQ(expected.size(), actual.size()) << "frame " << frame;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].position, actual[i].position) << "frame " << frame << " particle " << i;
        EXPECT_EQ(expected[i].velocity, actual[i].velocity) << "frame " << frame << " particle " << i;
        EXPECT_EQ(expected[i].age, actual[i].age) << "frame " << frame << " particle " << i;
        EXPECT_EQ(expected[i].lifetime, actual[i].lifetime) << "frame " << frame << " particle " << i;
    }
}
}  // namespace

// Particles are stepped in rows of four; each must still move exactly as it would alone, and
// those whose life ends (out of emission order, across rows) leave without disturbing the order.
TEST(ParticleEmitter, StepsEachParticleAsAloneAndKeepsOrderAsTheyEnd) {
    struct Case {
        float gravity, drag;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{3.0f, 0.0f}, Case{0.0f, 2.0f}, Case{4.5f, 1.5f}, Case{0.0f, -0.5f}}) {
        SCOPED_TRACE(testing::Message() << "gravity " << c.gravity << " drag " << c.drag);
        World world;
        world.random().Seed(11);
        auto* system = world.CreateObject("Sparks")->AddComponent<ParticleSystem>();
        // Clears whatever the emitter started with, so the 23 emitted below are the whole list.
        // That count is five full rows of four and a partial one of three.
        system->Stop(true);
        system->gravity = c.gravity;
        system->drag = c.drag;
        system->lifetime = 0.4f;
        // A wide spread of lifetimes makes particles end on different frames and in different
        // rows.
        system->lifetimeVariation = 0.9f;
        system->Emit(23);
        std::vector<Particle> expected = Listed(*system);
        ASSERT_EQ(expected.size(), 23u);
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == 6 || frame == 20) {  // new ones join at the end of the list
                system->Emit(7);
                const std::vector<Particle> listed = Listed(*system);
                ASSERT_EQ(listed.size(), expected.size() + 7);
                // The newcomers' random starting values can't be computed here, so the last seven
                // are copied from the system before either side steps them.
                expected.insert(expected.end(), listed.end() - 7, listed.end());
            }
            // Steps alternate between 1/60 s and 0.025 s, so nothing can rely on a constant frame
            // time. The batch from frame 20 still gets about 0.89 s, long enough for the list to
            // be empty at the end.
            const float dt = frame % 3 == 0 ? kFrame : kFrame * 1.5f;
            system->Simulate(dt);
            StepOneByOne(expected, *system, dt);
            ExpectSame(expected, Listed(*system), frame);
            EXPECT_EQ(system->particleCount(), int(expected.size()));
        }
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_FALSE(system->IsAlive());
    }
}
