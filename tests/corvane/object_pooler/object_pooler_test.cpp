#include <gmock/gmock.h>

#include "corvane/object_pooler/add_to_pool_after_seconds.h"
#include "corvane/object_pooler/add_to_pool_on_exit.h"
#include "corvane/object_pooler/pooling_behaviour.h"
#include "engine/assets/problems.h"
#include "support/test_app.h"
#include "support/types_of.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Crumb final : PoolingBehaviour<Crumb> {
    void OnGetFromPool() override { history.push_back("taken"); }
    void OnAddToPool() override { history.push_back(Object().IsActive() ? "reset" : "reset too late"); }

    std::vector<std::string> history;
};

struct Stray final : PoolingBehaviour<Stray> {};

class Pools : public Testing::TestApp {
public:
    explicit Pools(const std::string& crumb = "Crumb: {}", const std::string& sets = "[pools]")
        : TestApp(
              "objects: [{name: Tray, position: [3, 3]}, {name: Pooler, ObjectPooler: {PoolsCollection: " +
                  sets + "}}]",
              Types(),
              {{"templates/crumb.yaml", "name: Crumb\n" + crumb},
               {"data/pools.yaml", "type: ObjectPoolsSO\npools: [{poolBehaviour: crumb, initCount: 1}]"}}) {
        ObjectPooler::Require().Initialize();
    }

    std::size_t Queued() const { return ObjectPooler::Require().PoolDictionary().at(0).queued.size(); }

private:
    static Engine::TypeRegistry Types() {
        Engine::TypeRegistry types;
        types.Add<ObjectPooler, ObjectPoolsSO, AddToPoolAfterSeconds, AddToPoolOnExit, Crumb>();
        return types;
    }
};

TEST(ObjectPooler, ReusesTheOldestObjectAndGrowsWhenDry) {
    Pools app;
    ObjectPooler::Require().Initialize();
    EXPECT_EQ(app.Object("Pooler").Children().size(), 1U);

    Crumb* first = Crumb::GetFromPool();
    Crumb* second = Crumb::GetFromPool();
    second->Object().SetLocalPosition({1, 2, 3});
    second->Object().SetLocalScale(4);
    second->Object().SetLocalRotation(30);
    second->AddToPool();
    first->AddToPool();
    EXPECT_EQ(app.Queued(), 2U);
    EXPECT_FALSE(second->Object().IsActiveSelf());
    EXPECT_EQ(second->Object().Parent(), &app.Object("Pooler/Crumb Pool"));

    ASSERT_EQ(Crumb::GetFromPool(&app.Object("Tray")), second);
    EXPECT_TRUE(second->Object().IsActive());
    EXPECT_EQ(second->Object().Position(), Vec3(3, 3, 0));
    EXPECT_EQ(second->Object().LocalScale(), Vec3(1));
    EXPECT_FLOAT_EQ(second->Object().LocalRotation(), 30);
}

TEST(ObjectPooler, AGiveBackHappensOnceForEachTake) {
    Pools app;
    Crumb* crumb = Crumb::GetFromPool();
    crumb->OnAddToPoolEvent.Subscribe(*crumb, [](Crumb& given) {
        given.history.push_back("event");
        given.AddToPool();
    });
    crumb->AddToPool();
    crumb->AddToPool();
    ObjectPooler::Add(crumb);
    EXPECT_EQ(app.Queued(), 1U);

    Crumb::GetFromPool()->AddToPool();
    EXPECT_THAT(crumb->history, ElementsAre("taken", "event", "reset", "taken", "reset"));
}

TEST(ObjectPooler, ATakeEndsAtItsGiveBackAndWithItADelayedOne) {
    Pools app;
    Crumb* crumb = Crumb::GetFromPool();
    const Engine::LifetimeId take = crumb->CurrentTake().Id();
    ObjectPooler::Require().StartRoutine(ObjectPooler::Add(crumb, 0.1F));
    crumb->AddToPool();
    EXPECT_FALSE(take.IsAlive());

    Crumb::GetFromPool();
    ObjectPooler::Require().StartRoutine(ObjectPooler::Add(crumb, 0.3F));
    app.RunFor(0.2F);
    EXPECT_FALSE(crumb->IsInPool());
    app.RunFor(0.2F);
    EXPECT_TRUE(crumb->IsInPool());
}

TEST(ObjectPooler, AClassNeedsExactlyOnePool) {
    EXPECT_THAT([] { Pools("Crumb: {}", "[pools, pools]"); },
                ThrowsMessage<Engine::DataError>(HasSubstr("more than one pool")));

    Pools app;
    EXPECT_THAT([] { Stray::GetFromPool(); }, ThrowsMessage<std::logic_error>("There is no Stray in pool"));
    const Handle<Stray> stray = &app.Object("Tray").Add<Stray>();
    stray->AddToPool();
    app.Step();
    EXPECT_FALSE(stray);
}

TEST(ObjectPooler, WithoutOneTakesAndGiveBacksOnlyWarn) {
    Testing::TestApp app("objects: [{name: Loose}]");
    Crumb& crumb = app.Object("Loose").Add<Crumb>();
    EXPECT_EQ(Crumb::GetFromPool(), nullptr);
    crumb.AddToPool();
    EXPECT_TRUE(crumb.Object().IsActive());
    EXPECT_FALSE(crumb.IsInPool());
    EXPECT_THAT(app.warnings, ElementsAre("There is no Instance of ObjectPooler", app.warnings.at(0)));
}

TEST(AddToPoolAfterSeconds, CountsFromEachTake) {
    Pools app("Crumb: {}\nAddToPoolAfterSeconds: {poolingBehaviour: ., duration: 0.5}");
    Crumb* crumb = Crumb::GetFromPool();
    app.RunFor(0.3F);
    crumb->AddToPool();
    Crumb::GetFromPool();
    app.RunFor(0.4F);
    EXPECT_FALSE(crumb->IsInPool());
    app.RunFor(0.2F);
    EXPECT_TRUE(crumb->IsInPool());
}

/// Leaves its state for "Gone" on the trigger "Go".
std::string FadingCrumb(const std::string& pooled, int delay) {
    return pooled + "\nAddToPoolOnExit: {delayFrame: " + std::to_string(delay) + R"(}
Animator:
  states:
    - {name: Shown, behaviours: [.], transitions: [{trigger: Go, to: Gone}]}
    - {name: Gone}
)";
}

TEST(AddToPoolOnExit, GivesBackThatManyFramesAfterTheStateIsLeft) {
    for (const int delay : {0, 2}) {
        Pools app(FadingCrumb("Crumb: {}", delay));
        Crumb* crumb = Crumb::GetFromPool();
        app.Step(2);
        crumb->Object().Find<Engine::Animator>()->SetTrigger("Go");
        app.Step(delay);
        EXPECT_FALSE(crumb->IsInPool()) << delay;
        app.Step();
        EXPECT_TRUE(crumb->IsInPool()) << delay;
    }
}

TEST(AddToPoolOnExit, OnAnObjectThatIsNotPooledStopsTheLaunch) {
    EXPECT_THAT(
        [] {
            Testing::TestApp("objects: []", Testing::TypesOf<AddToPoolOnExit>(),
                             {{"templates/loose.yaml", "name: Loose" + FadingCrumb("", 0)}});
        },
        ThrowsMessage<Engine::DataError>(testing::ContainsRegex(
            "loose.yaml:[0-9]+: states: AddToPoolOnExit needs a pooled component on the animator's object")));
}

}  // namespace
}  // namespace Corvane
