#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/problems.h"
#include "engine/scene/template.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::TestApp;

std::vector<std::string> trace;

struct Recipe final : Asset {
    void Describe(Fields& fields) override {
        fields.Required("servings", servings);
        fields.Optional("side", side);
        fields.Check("servings", "must be positive", [this] { return servings > 0; });
    }

    int servings = 0;
    const Recipe* side = nullptr;
};

struct Probe final : Component {
    void Describe(Fields& fields) override {
        fields.Optional("number", number);
        fields.Optional("order", order);
        fields.Optional("others", others);
        fields.Optional("spawn", spawn);
    }

    void OnCreate() override { Note("create"); }
    int FirstFrameOrder() const override { return order; }
    void OnFirstFrame() override {
        Note("first");
        if (spawn) spawn.Instantiate();
    }
    void OnFrame() override { Note("frame"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* hook) const { trace.push_back(Object().Name() + " " + hook); }

    int number = 0;
    int order = 0;
    std::vector<Handle<Probe>> others;
    Template<Probe> spawn;
};

TypeRegistry Types() {
    TypeRegistry types;
    types.Add<Probe, Recipe>();
    trace.clear();
    return types;
}

TEST(SceneTest, HooksRunInTheirOrderAlsoForObjectsMadeOnTheWay) {
    TestApp app(R"(
objects:
  - {name: A, Probe: {spawn: made}}
  - {name: B, Probe: {order: -1}}
  - {name: Off, active: false, Probe: {}})",
                Types(), {{"templates/made.yaml", "Probe: {}"}});
    const Handle<SceneObject> b = &app.Object("B");
    app.Step();
    EXPECT_THAT(trace, ElementsAre("A create", "B create", "B first", "A first", "made create", "made first",
                                   "A frame", "B frame", "made frame"));

    trace.clear();
    Scene::Get().MakePersistent(app.Object("made"));
    Scene::Get().Load("Main");
    app.Step();
    EXPECT_THAT(trace, ElementsAre("A frame", "B frame", "made frame", "A destroy", "B destroy", "A create",
                                   "B create"));
    EXPECT_FALSE(b);
}

TEST(SceneTest, NestedTemplatesTakeOverridesAndCopiesPointAtTheirOwnParts) {
    TestApp app(
        R"(
objects:
  - {name: Outsider, Probe: {}}
  - template: pair
    name: Placed
    Probe: {others: [Right/Part, Outsider]}
    overrides:
      Right/Part: {Probe: {number: 3}})",
        Types(),
        {{"templates/unit.yaml", "{Probe: {others: [Part]}, children: [{name: Part, Probe: {number: 1}}]}"},
         {"templates/pair.yaml", R"(
Probe: {number: 9}
children:
  - {template: unit, name: Left}
  - {template: unit, name: Right, overrides: {Part: {Probe: {number: 2, order: 5}}}})"}});

    EXPECT_EQ(app.Get<Probe>("Left").others[0]->number, 1);
    EXPECT_EQ(app.Get<Probe>("Right").others[0]->number, 3);
    EXPECT_EQ(app.Get<Probe>("Right/Part").order, 5);

    const SceneObject& copy = Scene::Get().Copy(app.Object("Placed"));
    EXPECT_EQ(copy.Find<Probe>()->number, 9);
    EXPECT_THAT(copy.Find<Probe>()->others,
                ElementsAre(copy.FindDescendant("Right/Part")->Find<Probe>(), &app.Get<Probe>("Outsider")));
}

TEST(SceneTest, ReparentingKeepsTheWorldTransformUnderAMirroredParent) {
    TestApp app(R"(
objects:
  - {name: Parent, position: [1, 2], rotation: 90, scale: [-2, 2, 1]}
  - {name: Child, position: [3, 4, 5], rotation: 30})");
    SceneObject& child = app.Object("Child");
    child.SetParent(&app.Object("Parent"));
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 4, 5)), 1e-5);
    EXPECT_FLOAT_EQ(child.Rotation(), 30);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    app.Object("Parent").SetLocalPosition({2, 2, 0});
    EXPECT_NEAR(child.Position().x, 4, 1e-5);
}

TEST(SceneTest, BadDataStopsTheLaunchWithEveryProblemAndItsLine) {
    TestApp app(TestApp::Setup{
        .types = Types(),
        .files = {{"data/a.yaml", "type: Recipe\nservings: two\nsalt: 1\nside: soup"},
                  {"data/b.yaml", "type: Recipe\nservings: 0"},
                  {"data/c.yaml", "type: Recipe"},
                  {"data/d.yaml", "type: Menu"},
                  {"data/e.yaml", "type: Recipe\ntype: Recipe"},
                  {"templates/loop.yaml", "children:\n  - template: loop"},
                  {"scenes/Main.yaml",
                   "objects:\n  - Probe: {others: [Nobody]}\n    Oven: {}\n    layer: Attic"}}});
    try {
        app.Launch();
        FAIL() << "the launch went on";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), R"(assets/data/d.yaml:1: type: no asset type named "Menu"
assets/data/e.yaml:2: syntax: the key "type" is repeated
assets/templates/loop.yaml:2: template: "loop" contains itself
assets/scenes/Main.yaml:3: Oven: unknown field or component type
assets/scenes/Main.yaml:4: layer: no layer named "Attic"
assets/data/a.yaml:2: servings: expected a whole number
assets/data/a.yaml:4: side: no asset named "soup"
assets/data/a.yaml:3: salt: unknown field
assets/data/c.yaml:1: servings: is required
assets/scenes/Main.yaml:2: others: no object named "Nobody"
assets/data/b.yaml:2: servings: must be positive)");
    }
}

TEST(SceneTest, WhatADyingSceneLeavesBehindGoesWithIt) {
    struct Litterer final : Component {
        void OnDestroy() override { Scene::Get().Create("Litter").Add<Probe>(); }
    };
    TestApp app("objects: []", Types());
    Scene::Get().Create("First").Add<Litterer>();
    Scene::Get().Load("Main");
    app.Step();
    EXPECT_THAT(Scene::Get().Root().Children(), testing::IsEmpty());

    Scene::Get().Create("Second").Add<Litterer>();
    app.Quit();
    EXPECT_THAT(trace, ElementsAre("Litter create", "Litter destroy", "Litter create", "Litter destroy"));
}

TEST(SceneTest, DataThatParsesButCannotWorkStopsTheLaunch) {
    const auto with = [](const std::string& component) {
        return "objects: [{RectTransform: {}, " + component + "}]";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"  objects: []\nlost: 1", "Main.yaml:2: syntax:"},
        {"objects: []\n---\nlost: 1", "Main.yaml:3: syntax:"},
        {with("GridLayoutGroup: {cellSize: [0, 0]}"), "cellSize:"},
        {with("ScrollView: {content: ., decelerationRate: -1}"), "decelerationRate:"},
        {with("Image: {borderScale: 0}"), "borderScale:"},
        {with("TweenAnimation: {tracks: [{property: X, from: 0, to: 1, duration: -1}]}"), "duration:"},
    };
    for (const auto& [scene, report] : cases) {
        TestApp app(TestApp::Setup{.files = {{"scenes/Main.yaml", scene}}});
        EXPECT_THAT([&] { app.Launch(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(report)));
    }
}

}  // namespace
}  // namespace Engine
