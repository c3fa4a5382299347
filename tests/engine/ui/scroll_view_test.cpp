#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "support/test_app.h"

namespace Engine {
namespace {

constexpr const char* kScene = R"(
objects:
  - {name: Camera, Camera: {}}
  - name: View
    RectTransform: {}
    Canvas: {}
    ScrollView: {content: Content, vertical: true}
    children:
      - name: Content
        RectTransform: {anchor: [0.5, 1], pivot: [0.5, 1], size: [1000, 9920]}
        Image: {raycastTarget: true}
        Button: {}
)";
constexpr float kEnd = 8000;

struct ScrollViewTest : testing::Test {
    ScrollViewTest() {
        app.Get<Button>("Content").onClick.Subscribe(view, [this] { ++clicks; });
        app.Step();
    }

    Testing::TestApp app{kScene};
    ScrollView& view = app.Get<ScrollView>("View");
    Vec2& position = view.content->anchoredPosition;
    int clicks = 0;
};

TEST_F(ScrollViewTest, FollowsTheFingerAndStaysWhereItRested) {
    app.Press({0, 0});
    app.MoveTo({2, 3});
    EXPECT_NEAR(glm::distance(position, {0, 300}), 0, 0.1);
    app.RunFor(0.2F);
    app.Release();
    app.RunFor(1);
    EXPECT_NEAR(position.y, 300, 0.1);
    EXPECT_EQ(clicks, 0);

    position.y = 1234;
    app.Tap(Vec2{0, 0});
    EXPECT_EQ(position.y, 1234);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, CoastsUntilAFingerCatchesIt) {
    app.Drag({0, 0}, {0, 3});
    app.RunFor(0.3F);
    const float caughtAt = position.y;
    EXPECT_GT(caughtAt, 600);

    app.Tap(Vec2{0, 0});
    app.RunFor(1);
    EXPECT_EQ(position.y, caughtAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, ResistsBeyondItsEndsAndSpringsBack) {
    app.Press({0, 0});
    app.MoveTo({0, -6});
    EXPECT_LT(position.y, -100);
    EXPECT_GT(position.y, -400);
    app.Release();
    app.RunFor(1.5F);
    EXPECT_NEAR(position.y, 0, 0.01);

    app.host.frameTime = 0.1F;
    position.y = kEnd - 10;
    view.velocity.y = 5000;
    app.Step();
    EXPECT_GT(position.y, kEnd);
    app.RunFor(1.5F);
    EXPECT_NEAR(position.y, kEnd, 0.01);
    EXPECT_EQ(view.velocity, Vec2());
}

}  // namespace
}  // namespace Engine
