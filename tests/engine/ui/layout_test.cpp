#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/progress_bar.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::TestApp;

std::string OnCanvas(const std::string& children) {
    return "objects: [{name: Canvas, RectTransform: {}, Canvas: {}, children: [" + children +
           "]}, {name: Camera, position: [3, 4], Camera: {orthographicSize: 5}}]";
}

/// In whole interface units from the canvas's centre: left, bottom, width and height.
std::array<float, 4> Place(const TestApp& app, std::string_view name) {
    const Affine toCanvas = app.Object("Canvas").LocalToWorld().Inverse();
    const Rect rect = toCanvas.Bounds(app.Get<RectTransform>(name).WorldBounds());
    return {std::round(rect.min.x), std::round(rect.min.y), std::round(rect.size.x), std::round(rect.size.y)};
}

using testing::ElementsAre;

TEST(Layout, AScreenCanvasCoversTheViewAtEveryShape) {
    TestApp app(OnCanvas(R"(
        {name: Fill, RectTransform: {stretch: [10, 20, 30, 40]}, children: [
          {name: Corner, RectTransform: {anchor: [1, 1], pivot: [1, 1], position: [-5, 0], size: [50, 60]}}]})"));
    for (const auto& [window, size] : {std::pair{Vec2i(450, 1050), Vec2(1080, 2520)},
                                       {{540, 960}, {1080, 1920}},
                                       {{600, 800}, {1440, 1920}}}) {
        app.host.Resize(window);
        app.Step();
        EXPECT_THAT(Place(app, "Fill"),
                    ElementsAre(10 - size.x / 2, 40 - size.y / 2, size.x - 40, size.y - 60));
        EXPECT_THAT(Place(app, "Corner"), ElementsAre(size.x / 2 - 85, size.y / 2 - 80, 50, 60));
        const Rect world = app.Get<RectTransform>("Canvas").WorldBounds();
        EXPECT_NEAR(world.size.y, 10, 1e-4);
        EXPECT_NEAR(glm::distance(world.Center(), {3, 4}), 0, 1e-4);
    }
}

TEST(Layout, MovingTheObjectMovesItsAnchoredPosition) {
    TestApp app(OnCanvas("{name: Box, RectTransform: {anchor: [0, 0], position: [100, 100]}}"));
    app.Step();
    app.Object("Box").SetLocalPosition({0, 0, 0});
    app.Step(2);
    EXPECT_EQ(app.Get<RectTransform>("Box").anchoredPosition, Vec2(540, 960));
    EXPECT_THAT(Place(app, "Box"), ElementsAre(-50, -50, 100, 100));
}

TEST(Layout, NestedGroupsFitTheirActiveChildrenInOneStep) {
    TestApp app(OnCanvas(R"(
        {name: Column, RectTransform: {pivot: [0.5, 1], size: [400, 0]},
         VerticalLayoutGroup: {fitContent: true, spacing: 10, padding: {top: 5, bottom: 15}}, children: [
          {name: Grid, RectTransform: {size: [400, 0]},
           GridLayoutGroup: {fitContent: true, spacing: 20, cellSize: [150, 50]}, children: [
            {name: A, RectTransform: {}}, {name: B, RectTransform: {}}, {name: C, RectTransform: {}}]},
          {name: Row, RectTransform: {size: [400, 100]}, HorizontalLayoutGroup: {spacing: 20}, children: [
            {name: D, RectTransform: {}}, {name: E, RectTransform: {pivot: [0, 0.5]}}]}]})"));
    app.Step();
    EXPECT_THAT(Place(app, "Column"), ElementsAre(-200, -250, 400, 250));
    EXPECT_THAT(Place(app, "B"), ElementsAre(10, -55, 150, 50));
    EXPECT_THAT(Place(app, "C"), ElementsAre(-160, -125, 150, 50));
    EXPECT_THAT(Place(app, "E"), ElementsAre(10, -235, 100, 100));

    app.Object("A").SetActive(false);
    app.Step();
    EXPECT_THAT(Place(app, "C"), ElementsAre(10, -55, 150, 50));
    EXPECT_THAT(Place(app, "E"), ElementsAre(10, -165, 100, 100));
}

TEST(ProgressBar, GlidesUnlessItIsSetAtOnce) {
    TestApp app(OnCanvas(R"({name: Bar, RectTransform: {size: [200, 20]}, ProgressBar: {fill: Fill},
                             children: [{name: Fill, RectTransform: {stretch: [0, 0, 0, 0]}}]})"));
    auto& bar = app.Get<ProgressBar>("Bar");
    bar.UpdateBar(15, 10, 30);
    app.Step();
    EXPECT_GT(bar.Fraction(), 0.5F);
    app.RunFor(1);
    EXPECT_THAT(Place(app, "Fill"), ElementsAre(-100, -10, 50, 20));

    bar.UpdateBar(0, 0, 0);
    bar.SetFraction(7);
    app.RunFor(1);
    EXPECT_EQ(bar.Fraction(), 1);
}

TEST(ProgressBar, KeepsASliverInSightUntilTheValueIsGone) {
    TestApp app(OnCanvas(R"({name: Bar, RectTransform: {size: [200, 20]},
                             ProgressBar: {fill: Fill, minFill: 0.1},
                             children: [{name: Fill, RectTransform: {stretch: [0, 0, 0, 0]}}]})"));
    auto& bar = app.Get<ProgressBar>("Bar");
    for (const auto& [fraction, width] : {std::pair{0.5F, 100}, {0.02F, 20}, {0.0F, 0}}) {
        bar.SetFraction(fraction);
        app.Step();
        EXPECT_THAT(Place(app, "Fill"), ElementsAre(-100, -10, width, 20)) << fraction;
        EXPECT_EQ(bar.Fraction(), fraction) << "the value itself is not rounded up";
    }
}

}  // namespace
}  // namespace Engine
