#include "corvane/essentials/base/singleton.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace Corvane {
namespace {

template <bool kPersistent>
struct Manager final : Singleton<Manager<kPersistent>> {
    bool DontDestroy() const override { return kPersistent; }
    void OnAwake() override { ++awakenings; }
    void OnSceneChange() override { ++sceneChanges; }

    int awakenings = 0;
    int sceneChanges = 0;
};
using Local = Manager<false>;
using Lasting = Manager<true>;

Engine::TypeRegistry Types() {
    Engine::TypeRegistry types;
    types.AddAs<Local>("Local");
    types.AddAs<Lasting>("Lasting");
    return types;
}

TEST(Singleton, IsAbsentUntilAnObjectOfItsClassIsActive) {
    Testing::TestApp app("objects: [{name: A, active: false, Local: {}}]", Types());
    EXPECT_EQ(Local::Instance(), nullptr);
    EXPECT_THROW(Local::Require(), std::logic_error);

    app.Object("A").SetActive(true);
    EXPECT_EQ(Local::Instance(), &app.Get<Local>("A"));
}

TEST(Singleton, ANewcomerReplacesTheObjectOfASceneManager) {
    Testing::TestApp app("objects: [{name: Old, Local: {}}, {name: New, Local: {}}]", Types());
    app.Step();
    EXPECT_EQ(Local::Require().Object().Name(), "New");
    EXPECT_EQ(Local::Require().awakenings, 1);
    EXPECT_EQ(Engine::Scene::Get().Root().FindDescendant("Old"), nullptr);
}

TEST(Singleton, OnlyAPersistentManagerOutlivesItsSceneAndTurnsCopiesAway) {
    Testing::TestApp app("objects: [{name: Holder, Local: {}, children: [{name: Keeper, Lasting: {}}]}]",
                         Types());
    const Handle<Local> local = Local::Instance();
    const Handle<Lasting> first = Lasting::Instance();
    const int earlierChanges = first->sceneChanges;
    EXPECT_EQ(first->Object().Parent(), nullptr);

    Engine::Scene::Get().Load("Main");
    app.Step(2);
    EXPECT_FALSE(local);
    EXPECT_NE(Local::Instance(), nullptr);
    EXPECT_EQ(Lasting::Instance(), first.Get());
    EXPECT_EQ(first->awakenings, 1);
    EXPECT_EQ(first->sceneChanges, earlierChanges + 1);
    EXPECT_TRUE(app.Object("Holder").Children().empty());
}

}  // namespace
}  // namespace Corvane
