// 2D physics cost of the engine layer against Box2D alone: 1,000 dynamic circles falling into a
// box through 200 static circle triggers, stepped 600 times at 0.02 s. The engine run goes
// through World::Frame (transform sync, write-back, the overlap pass and the contact hooks); the
// raw run builds the same bodies in a bare b2World with a contact listener that only counts.
// After the runs, the ratio engine / raw of the stepping time is printed.

#include <chrono>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

constexpr int kCircleColumns = 40;
constexpr int kCircleRows = 25;  // 1,000 circles
constexpr int kTriggerColumns = 20;
constexpr int kTriggerRows = 10;  // 200 triggers
constexpr int kSteps = 600;
constexpr float kStep = 0.02f;
constexpr float kCircleRadius = 0.2f;
constexpr float kTriggerRadius = 0.6f;
constexpr float kHalfWidth = 12.0f;

// Columns run from x = -10 to 9.5 (9.75 in shifted rows) and rows from y = 1 to 13, inside the
// walls at 12 either side. The spacing of 0.5 against a diameter of 0.4 leaves a gap of 0.1 along
// a row, so no circles overlap at the start.
glm::vec2 CirclePosition(int column, int row) {
    // Rows shifted alternately so that the pile does not stand in neat columns.
    const float shift = (row % 2) ? 0.25f : 0.0f;
    return {-10.0f + 0.5f * float(column) + shift, 1.0f + 0.5f * float(row)};
}
// Spans x = -11 to 10.85 and y = 0.8 to 12.5, the same region the circles start in, so overlaps
// exist from the first step.
glm::vec2 TriggerPosition(int column, int row) { return {-11.0f + 1.15f * float(column), 0.8f + 1.3f * float(row)}; }

// Walls: floor, left, right (centre, half size).
struct Wall {
    glm::vec2 centre, half;
};
// The inner faces lie at y = 0 and x = -12 and 12; the floor reaches one unit further on each
// side, to the outer faces of the side walls.
constexpr Wall kWalls[] = {{{0.0f, -0.5f}, {kHalfWidth + 1.0f, 0.5f}},
                           {{-kHalfWidth - 0.5f, 10.0f}, {0.5f, 12.0f}},
                           {{kHalfWidth + 0.5f, 10.0f}, {0.5f, 12.0f}}};

// Averages per iteration, left by the two benchmarks for main to print. They stay 0 when a
// benchmark is filtered out.
double g_engineSeconds = 0.0, g_rawSeconds = 0.0;
long g_engineStays = 0, g_rawBegins = 0;

// All triggers add to one shared count. The pointer must be set before the first step, as the hook
// uses it unchecked, and the count must outlive the world.
class StayCounter : public engine::Component {
public:
    long* stays = nullptr;
    void OnTriggerStay2D(engine::Collider2D&) override { ++*stays; }
};

// Has to stay matched with BuildRawScene: same walls, positions, radii and order of creation, or
// the ratio compares different work.
void BuildEngineScene(engine::World& world, long* stays) {
    using namespace engine;
    for (const Wall& wall : kWalls) {
        GameObject* object = world.CreateObject("wall");
        object->transform().SetPosition({wall.centre, 0.0f});
        // SetSize takes the full size while kWalls stores halves, hence the doubling; SetAsBox in
        // the raw scene takes the halves as they are.
        object->AddComponent<BoxCollider2D>()->SetSize(2.0f * wall.half);
    }
    for (int row = 0; row < kTriggerRows; ++row)
        for (int column = 0; column < kTriggerColumns; ++column) {
            GameObject* object = world.CreateObject("trigger");
            object->transform().SetPosition({TriggerPosition(column, row), 0.0f});
            CircleCollider2D* circle = object->AddComponent<CircleCollider2D>();
            circle->SetRadius(kTriggerRadius);
            circle->SetIsTrigger(true);
            object->AddComponent<StayCounter>()->stays = stays;
        }
    for (int row = 0; row < kCircleRows; ++row)
        for (int column = 0; column < kCircleColumns; ++column) {
            GameObject* object = world.CreateObject("circle");
            object->transform().SetPosition({CirclePosition(column, row), 0.0f});
            // Matches the raw bodies, whose b2BodyDef leaves angular damping at its default of 0.
            object->AddComponent<Rigidbody2D>()->SetAngularDrag(0.0f);
            object->AddComponent<CircleCollider2D>()->SetRadius(kCircleRadius);
        }
}

class CountingListener : public b2ContactListener {
public:
    long begins = 0;
    // Called once when a pair starts touching, sensor pairs included, not on every step. The count
    // is therefore not comparable with the engine run's trigger stays.
    void BeginContact(b2Contact*) override { ++begins; }
};

void BuildRawScene(b2World& world) {
    for (const Wall& wall : kWalls) {
        b2BodyDef def;
        def.position.Set(wall.centre.x, wall.centre.y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(wall.half.x, wall.half.y);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
    }
    for (int row = 0; row < kTriggerRows; ++row)
        for (int column = 0; column < kTriggerColumns; ++column) {
            b2BodyDef def;
            const glm::vec2 at = TriggerPosition(column, row);
            def.position.Set(at.x, at.y);
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kTriggerRadius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.isSensor = true;
            body->CreateFixture(&fixture);
        }
    for (int row = 0; row < kCircleRows; ++row)
        for (int column = 0; column < kCircleColumns; ++column) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const glm::vec2 at = CirclePosition(column, row);
            def.position.Set(at.x, at.y);
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kCircleRadius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f;
            fixture.friction = 0.4f;
            body->CreateFixture(&fixture);
            // Rescales each circle to mass 1. Density 1 and radius 0.2 give a mass of about 0.126,
            // and dividing the inertia by it leaves 0.02, that of a unit disc of this radius. The
            // inertia must be scaled before the mass is overwritten, or the factor would be 1.
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I *= 1.0f / mass.mass;
            mass.mass = 1.0f;
            body->SetMassData(&mass);
        }
}

// Each iteration builds a fresh world and runs all 600 steps. Building and teardown sit between
// PauseTiming and ResumeTiming, and a separate clock around the stepping loop alone supplies the
// seconds for the final ratio.
void BM_Physics2D_Engine(benchmark::State& state) {
    double seconds = 0.0;
    long stays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        world->GetSystem<engine::Physics2D>();
        BuildEngineScene(*world, &stays);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) world->Frame(kStep);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    g_engineSeconds = seconds / double(state.iterations());
    // Integer division: a remainder is dropped, though equal runs leave none.
    g_engineStays = stays / long(state.iterations());
    state.counters["trigger_stays"] = double(g_engineStays);
}

void BM_Physics2D_Raw(benchmark::State& state) {
    double seconds = 0.0;
    long begins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
        // b2World keeps only a pointer to the listener, so it has to stay alive through all the
        // stepping; the world is reset before it leaves scope.
        CountingListener listener;
        world->SetContactListener(&listener);
        BuildRawScene(*world);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // The same step length as the engine run, with 8 velocity and 3 position iterations.
        for (int i = 0; i < kSteps; ++i) world->Step(kStep, 8, 3);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        begins += listener.begins;
        world.reset();
        state.ResumeTiming();
    }
    g_rawSeconds = seconds / double(state.iterations());
    g_rawBegins = begins / long(state.iterations());
    state.counters["contact_begins"] = double(g_rawBegins);
}

BENCHMARK(BM_Physics2D_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Physics2D_Engine)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Both averages are needed: with a filter that runs just one benchmark the other is 0, and the
    // line is left out instead of dividing by zero.
    if (g_engineSeconds > 0.0 && g_rawSeconds > 0.0)
        std::printf("600 steps: engine %.1f ms, raw Box2D %.1f ms, engine/raw = %.3f (goal <= 1.3)\n",
                    1e3 * g_engineSeconds, 1e3 * g_rawSeconds, g_engineSeconds / g_rawSeconds);
    benchmark::Shutdown();
    return 0;
}
