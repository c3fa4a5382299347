#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "support/test_app.h"

namespace Engine {
namespace {

constexpr auto kArena = R"(
objects:
  - {name: Graph, NavGraph: {size: [24, 34], obstacleLayers: [Obstacle]}}
  - {name: Lift, layer: Obstacle, position: [0, -6.5], BoxCollider: {size: [8, 7]}}
)";
const Rect kLift = Rect::Around({0, -6.5F}, {8, 7});
const Vec2 kRoof(0, -3);

/// Walks until its destination is within range.
struct Chaser final : Component {
    void OnFrame() override {
        agent->canMove = glm::distance(Place(), agent->destination) > range;
        if (agent->canMove) avoidance->Move(agent->DesiredVelocity());
    }
    Vec2 Place() const { return Vec2(Object().Position()); }

    NavAgent* agent = nullptr;
    AvoidanceController* avoidance = nullptr;
    float range = 0;
};

struct Arena : Testing::TestApp {
    Arena() : TestApp(kArena) { Scan(); }

    void Scan() const { Get<NavGraph>("Graph").Scan(); }

    Chaser& Spawn(Vec2 from, Vec2 to, float range = 0, float speed = 4, float radius = 0.5F) {
        SceneObject& object = Scene::Get().Create("Chaser");
        auto& chaser = object.Add<Chaser>();
        chaser.range = range;
        chaser.avoidance = &object.Add<AvoidanceController>();
        chaser.avoidance->radius = radius;
        chaser.agent = &object.Add<NavAgent>();
        chaser.agent->maxSpeed = chaser.agent->maxAcceleration = speed;
        chaser.agent->destination = to;
        object.SetPosition({from, 0});
        chasers.push_back(&chaser);
        return chaser;
    }

    /// In a heap, several to a spot.
    void SpawnHorde(int count) {
        for (int i = 0; i < count; ++i) {
            Spawn({i % 11 - 5, 13}, kRoof, i % 5 == 0 ? 6 : 2.5F, 1.2F + i % 4, 0.4F + 0.2F * (i % 3));
        }
    }

    std::vector<Vec2> Places() const {
        std::vector<Vec2> places;
        for (const Chaser* chaser : chasers) places.push_back(chaser->Place());
        return places;
    }

    float DeepestOverlap() const {
        float deepest = 0;
        for (const Chaser* a : chasers) {
            for (const Chaser* b : chasers) {
                const float contact = a->avoidance->radius + b->avoidance->radius;
                if (a != b) deepest = std::max(deepest, contact - glm::distance(a->Place(), b->Place()));
            }
        }
        return deepest;
    }

    std::vector<Chaser*> chasers;
};

TEST(NavigationTest, WalksAroundObstaclesToTheNearestReachablePlace) {
    const struct {
        const char* name;
        Vec2 from{};
        Vec2 to{};
        float miss;
    } cases[] = {
        {"behind the lift", {1, 13}, {0, -14}, 0.2F},
        {"on the lift's edge", {5, 13}, kRoof, 0.8F},
        {"inside the lift", {0, -14}, {0, -4}, 1.8F},
        {"from outside the graph", {14, 20}, {0, 5}, 0.2F},
        {"from the lift's margin", {4.1F, -6}, {-6, -6}, 0.2F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena;
        const Chaser& chaser = arena.Spawn(c.from, c.to);
        for (float time = 0; time < 14; time += Time::Delta()) {
            const Vec2 before = chaser.Place();
            arena.Step();
            ASSERT_FALSE(kLift.Contains(chaser.Place()));
            ASSERT_LE(glm::distance(before, chaser.Place()), 4 * Time::Delta() + 0.02F);
        }
        EXPECT_LT(glm::distance(chaser.Place(), c.to), c.miss);
        EXPECT_EQ(chaser.agent->DesiredVelocity(), Vec2());
    }
}

TEST(NavigationTest, StandsStillWithoutAnOrderTimeOrGround) {
    const std::function<void(Arena&, Chaser&)> stops[] = {
        [](Arena&, Chaser& chaser) { chaser.SetEnabled(false); },
        [](Arena&, Chaser& chaser) { chaser.range = 100; },
        [](Arena&, Chaser&) { Time::SetScale(0); },
        [](Arena& arena, Chaser&) { arena.Object("Graph").Destroy(), arena.Step(); },
        [](Arena& arena, Chaser&) { arena.Object("Lift").SetLocalScale(20), arena.Scan(); },
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(&stop - stops);
        Arena arena;
        Chaser& chaser = arena.Spawn({0, 13}, kRoof);
        arena.RunFor(1);
        stop(arena, chaser);
        const Vec2 place = chaser.Place();
        EXPECT_LT(place.y, 12);
        arena.Step(10);
        EXPECT_EQ(chaser.Place(), place);
    }
}

TEST(NavigationTest, FollowsARescanAndATeleport) {
    Arena arena;
    Chaser& chaser = arena.Spawn({0, 13}, {0, -6}, 0.5F);
    EXPECT_FALSE(arena.RunUntil([&] { return !chaser.agent->canMove; }, 8));
    arena.Object("Lift").SetActive(false);
    arena.Scan();
    EXPECT_TRUE(arena.RunUntil([&] { return !chaser.agent->canMove; }, 4));

    chaser.Object().SetPosition({9, -6, 2});
    arena.RunFor(0.5F);
    EXPECT_NEAR(chaser.Place().x, 8.5F, 0.3F);
    EXPECT_EQ(chaser.Object().Position().z, 2);
}

TEST(NavigationTest, ALatecomerGoesAroundThoseWhoStandWithoutPushingThem) {
    Arena arena;
    for (const float x : {-1.0F, 0.0F, 1.0F}) arena.Spawn({x, 5}, kRoof, 100);
    const std::vector<Vec2> row = arena.Places();
    const Chaser& latecomer = arena.Spawn({0, 13}, kRoof, 2);
    EXPECT_TRUE(
        arena.RunUntil([&] { return !latecomer.agent->canMove || arena.DeepestOverlap() > 0.01F; }, 15));
    EXPECT_FALSE(latecomer.agent->canMove);
    EXPECT_TRUE(std::equal(row.begin(), row.end(), arena.Places().begin()));
}

TEST(NavigationTest, AHordeSpreadsOutComesToRestAndClosesUpAtAnyFrameRate) {
    for (const float rate : {20.0F, 144.0F}) {
        SCOPED_TRACE(rate);
        Arena arena;
        arena.host.frameTime = 1 / rate;
        arena.SpawnHorde(40);
        arena.RunFor(40);
        const std::vector<Vec2> settled = arena.Places();
        arena.RunFor(2);
        EXPECT_EQ(arena.Places(), settled);
        EXPECT_LT(arena.DeepestOverlap(), 0.45F) << "more than two of the largest give up by squeezing";
        for (const Vec2& place : settled) EXPECT_LT(glm::distance(place, kRoof), 10);

        const auto hasArrived = [](const Chaser* chaser) { return !chaser->agent->canMove; };
        for (const Chaser* chaser : arena.chasers) chaser->Object().SetActive(!hasArrived(chaser));
        std::erase_if(arena.chasers, hasArrived);
        EXPECT_TRUE(arena.RunUntil([&] { return std::ranges::count_if(arena.chasers, hasArrived) >= 4; }, 6));
    }
}

TEST(NavigationTest, TheSameStartGivesTheSameCrowd) {
    const auto run = [] {
        Arena arena;
        arena.SpawnHorde(300);
        arena.RunFor(1);
        return arena.Places();
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Engine
