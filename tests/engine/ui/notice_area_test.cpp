#include "engine/ui/notice_area.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::TestApp;

// A strip along the top of the screen, and a box in its middle that a panel brings along.
constexpr const char* kScene = R"(
objects:
  - {name: Camera, Camera: {}}
  - name: Canvas
    RectTransform: {}
    Canvas: {}
    children:
      - name: Strip
        RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], position: [0, -20], size: [-200, 100]}
        NoticeArea: {}
      - name: Panel
        active: false
        RectTransform: {size: [400, 300]}
        NoticeArea: {}
)";

/// Window pixels from the bottom left: left, bottom, width and height.
std::array<float, 4> Pixels(const std::optional<Rect>& area) {
    if (!area) return {-1, -1, -1, -1};
    return {std::round(area->min.x), std::round(area->min.y), std::round(area->size.x),
            std::round(area->size.y)};
}

using testing::ElementsAre;

TEST(NoticeArea, FollowsTheLayoutAtEveryShapeOfWindow) {
    TestApp app({.files = {{"scenes/Main.yaml", kScene}}});
    app.Launch();
    // 1080 by 1920 units at half a pixel each; 1440 by 1920 at 0.4; and a window wider than the game, whose
    // screen is 600 by 800 in its middle.
    for (const auto& [window, area] : {std::pair{Vec2i(540, 960), std::array<float, 4>{50, 900, 440, 50}},
                                       {{600, 800}, {42, 750, 517, 42}},
                                       {{1200, 800}, {342, 750, 517, 42}}}) {
        app.host.Resize(window);
        app.Step();
        EXPECT_THAT(Pixels(app.host.noticeArea), ElementsAre(area[0], area[1], area[2], area[3]))
            << window.x << 'x' << window.y;
    }
}

TEST(NoticeArea, TheAreaShownLastIsUsedUntilItGoes) {
    TestApp app({.files = {{"scenes/Main.yaml", kScene}}});
    app.host.Resize({540, 960});
    app.Launch();
    app.Step();
    EXPECT_THAT(Pixels(app.host.noticeArea), ElementsAre(50, 900, 440, 50));

    app.Object("Panel").SetActive(true);
    app.Step();
    EXPECT_THAT(Pixels(app.host.noticeArea), ElementsAre(170, 405, 200, 150));

    app.Object("Panel").SetActive(false);
    app.Step();
    EXPECT_THAT(Pixels(app.host.noticeArea), ElementsAre(50, 900, 440, 50));

    app.Get<NoticeArea>("Strip").SetEnabled(false);
    app.Step();
    EXPECT_FALSE(app.host.noticeArea) << "without an area the page places its line itself";
}

}  // namespace
}  // namespace Engine
