#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener final : Component, TriggerHandler {
    void OnTriggerEnter(Collider& other) override { onContact(other); }

    std::function<void(Collider&)> onContact;
};

class PhysicsTest : public testing::Test {
protected:
    static SceneObject& AddSolid(const std::string& name, Vec2 position = {}, const char* layer = "Default") {
        SceneObject& object = Scene::Get().Create(name);
        object.SetPosition({position, 0});
        object.SetLayer(Layer::Named(layer));
        object.Add<CircleCollider>();
        return object;
    }

    SceneObject& AddShot(const std::string& name, std::function<void(Collider&)> react = {}) {
        SceneObject& shot = Scene::Get().Create(name);
        shot.Add<BoxCollider>().isTrigger = true;
        Listen(shot, std::move(react));
        return shot;
    }

    void Listen(SceneObject& object, std::function<void(Collider&)> react = {}) {
        object.Add<Listener>().onContact = [this, &object, react](Collider& other) {
            heard.push_back(object.Name() + ">" + other.Object().Name());
            if (react) react(other);
        };
    }

    std::vector<std::string> Step() {
        app.Step();
        return std::exchange(heard, {});
    }

    static void Reuse(SceneObject& object) {
        object.SetActive(false);
        object.SetActive(true);
    }

    static std::string NameOf(const Collider* hit) { return hit ? hit->Object().Name() : "nothing"; }

    Testing::TestApp app;
    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, ReportsEachOverlapOnceInTheOrderOfEnabling) {
    SceneObject& rat = AddSolid("rat", {0.9F, 0});
    SceneObject& fly = AddSolid("fly", {-0.9F, 0});
    AddSolid("beyond the corner", {0.9F, 0.9F});
    AddShot("a");
    SceneObject& b = AddShot("b");
    EXPECT_THAT(Step(), ElementsAre("a>rat", "a>fly", "b>rat", "b>fly"));
    EXPECT_THAT(Step(), IsEmpty());

    b.SetPosition({9, 0, 0});
    Reuse(rat);
    EXPECT_THAT(Step(), ElementsAre("a>rat"));

    b.SetPosition({});
    fly.Destroy();
    EXPECT_THAT(Step(), ElementsAre("b>rat"));
}

TEST_F(PhysicsTest, AShotReusedByItsHandlerLosesTheContactsOfItsFormerLife) {
    AddSolid("rat");
    AddSolid("fly");
    AddShot("shot", [&](Collider&) { Reuse(app.Object("shot")); });
    EXPECT_THAT(Step(), ElementsAre("shot>rat"));
    EXPECT_THAT(Step(), ElementsAre("shot>rat"));
}

TEST_F(PhysicsTest, CollidersReusedOrMadeByAHandlerWaitForTheNextStep) {
    AddSolid("rat");
    AddShot("a", [&](Collider& other) {
        Reuse(other.Object());
        AddSolid("fly");
        app.Object("a").Destroy();
    });
    AddShot("b");
    EXPECT_THAT(Step(), ElementsAre("a>rat"));
    EXPECT_THAT(Step(), ElementsAre("b>rat", "b>fly"));
}

TEST_F(PhysicsTest, TellsTheBodyButNotOfItsOwnOrExcludedColliders) {
    SceneObject& body = AddSolid("body");
    body.Add<RigidBody>();
    Listen(body);
    SceneObject& shot = AddShot("shot");
    shot.SetParent(&body);
    shot.Find<Collider>()->excludeLayers = LayerMask::Of({"Obstacle"});
    AddSolid("lift", {}, "Obstacle");
    AddSolid("ghost").Find<Collider>()->excludeLayers = LayerMask::Of({"Default"});
    AddSolid("rat");
    EXPECT_THAT(Step(), ElementsAre("shot>rat", "body>rat"));
}

TEST_F(PhysicsTest, BoxesFollowTheirTransform) {
    const struct {
        float degrees;
        Vec2 scale{};
        Vec2 point{};
        bool inside;
    } cases[] = {
        {0, {1, 1}, {3.9F, 0.4F}, true},   {0, {1, 1}, {-0.1F, 0}, false},
        {0, {-1, 1}, {-3.9F, 0.4F}, true}, {0, {-1, 1}, {1, 0}, false},
        {45, {1, 1}, {2.5F, 2.5F}, true},  {45, {1, 1}, {2.5F, 0.5F}, false},
        {90, {2, -1}, {0.4F, 7.9F}, true}, {0, {0, 0}, {0, 0}, false},
        {0, {1, 0}, {2, 0}, false},
    };
    SceneObject& plank = Scene::Get().Create("plank");
    auto& box = plank.Add<BoxCollider>();
    box.size = {4, 1};
    box.offset = {2, 0};
    SceneObject& shot = AddShot("shot");
    shot.SetLocalScale(0.01F);

    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        plank.SetRotation(c.degrees);
        plank.SetLocalScale({c.scale, 1});
        shot.SetPosition({c.point, 0});
        Reuse(shot);
        EXPECT_EQ(Physics::Get().PointerTest(c.point) == &box, c.inside);
        EXPECT_EQ(Step().size(), c.inside ? 1U : 0U);
    }
}

TEST_F(PhysicsTest, PointTestsRankByLayerAndSeeChangesAtOnce) {
    AddSolid("tile", {}, "Tile");
    SceneObject& item = AddSolid("item", {}, "Item");
    AddSolid("stock", {}, "Stock");
    AddShot("shot");
    app.Step();
    Physics& physics = Physics::Get();
    const LayerMask drop = LayerMask::Of({"Item", "Tile", "Stock"});
    EXPECT_EQ(NameOf(physics.PointTest({}, drop)), "item");
    EXPECT_EQ(NameOf(physics.PointTest({}, LayerMask::Of({"Stock"}))), "stock");
    EXPECT_EQ(NameOf(physics.PointTest({}, LayerMask::Of({"Default"}))), "shot");
    EXPECT_EQ(NameOf(physics.PointerTest({})), "item");

    item.SetPosition({5, 0, 0});
    item.SetLocalScale(2);
    EXPECT_EQ(NameOf(physics.PointTest({}, drop)), "tile");
    EXPECT_EQ(NameOf(physics.PointerTest({5.9F, 0})), "item");

    item.SetLayer(Layer::Named("Ignore Raycast"));
    EXPECT_EQ(NameOf(physics.PointerTest({5, 0})), "nothing");
}

TEST(PointerHits, NeedNoIgnoredLayerInTheProject) {
    Testing::TestApp app("objects: [{BoxCollider: {}}]", {}, {{"project.yaml", "scenes: [Main]"}});
    EXPECT_NE(Physics::Get().PointerTest({0, 0}), nullptr);
}

}  // namespace
}  // namespace Engine
