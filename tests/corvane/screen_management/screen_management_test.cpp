#include "corvane/near.h"
#include "corvane/screen_management/components/fit_scale_to_screen.h"
#include "corvane/screen_management/components/fit_size_to_screen.h"
#include "corvane/screen_management/components/fit_sprite_size_to_screen.h"
#include "corvane/screen_management/components/position_by_screen.h"
#include "corvane/screen_management/components/scale_aspect_ratio_fitter.h"
#include "corvane/screen_management/screen_manager.h"
#include "engine/assets/problems.h"
#include "support/test_app.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using Testing::IsNear;

/// Shows 10.8 by 19.2 world units until it is resized.
class Stage : public Testing::TestApp {
public:
    explicit Stage(const std::string& components = "active: true")
        : TestApp("objects: [{name: Camera, Camera: {}, ScreenManager: {mainCamera: .}}, {name: Fitted, " +
                      components + "}]",
                  Types()) {}

    SceneObject& Fitted() const { return Object("Fitted"); }

    /// To 14.4 by 19.2.
    void Widen() {
        host.Resize({720, 960});
        Step();
    }

private:
    static Engine::TypeRegistry Types() {
        Engine::TypeRegistry types;
        types.Add<ScreenManager, FitScaleToScreen, FitSizeToScreen, FitSpriteSizeToScreen, PositionByScreen,
                  ScaleAspectRatioFitter>();
        return types;
    }
};

TEST(ScreenManager, MeasuresTheZoomedViewAroundTheOrigin) {
    Stage app;
    app.Object("Camera").SetPosition({7, 7, 0});
    ScreenManager::HandleScreenRatio(1.2F);
    EXPECT_THAT(ScreenManager::WorldSize(), IsNear(12.96, 23.04));
    EXPECT_THAT(ScreenManager::GetScreenWorldPosition({0.5F, 0}, {0, 1}), IsNear(0, 1 - 11.52));
}

TEST(ScreenManager, AnnouncesEachResizeAndRealCameraMoveOnce) {
    Stage app;
    std::vector<Vec2> sizes;
    std::vector<Vec2> moves;
    ScreenManager& screen = ScreenManager::Require();
    screen.OnScreenWorldSizeChange.Subscribe(screen, [&](float w, float h) { sizes.emplace_back(w, h); });
    screen.OnCameraPositionChange.Subscribe(screen, [&](float x, float y) { moves.emplace_back(x, y); });
    app.Step(2);
    app.Widen();
    for (const float y : {100.0F, 100.00002F}) {
        app.Object("Camera").SetPosition({0, y, 0});
        app.Step(2);
    }
    EXPECT_THAT(sizes, ElementsAre(IsNear(10.8, 19.2), IsNear(14.4, 19.2)));
    EXPECT_THAT(moves, ElementsAre(IsNear(0, 100)));
    EXPECT_EQ(ScreenManager::ScreenResolution(), Vec2i(720, 960));
}

TEST(ScreenFitters, ScaleTheSelectedAxes) {
    const std::pair<std::string, Vec2> cases[] = {
        {"FitRatio: [0.5, 0], Multiplier: [2, 2]", {10.8, 3}},
        {"FitRatio: [0.5, 0.25], xControlsY: true, sizeRatioByX: 2", {5.4, 4.8}},
        {"FitRatio: [0.5, 0.25], xControlsY: true, sizeRatioByX: 2, selectedAxis: X", {5.4, 10.8}},
        {"FitRatio: [0.5, 0.25], yControlsX: true, sizeRatioByY: 2, selectedAxis: Y", {9.6, 4.8}},
        {"FitRatio: [0.5, 0.25], selectedAxis: Y", {3, 4.8}}};
    for (const auto& [fields, scale] : cases) {
        Stage app("scale: [3, 3, 3], FitScaleToScreen: {" + fields + "}");
        app.Step();
        EXPECT_THAT(app.Fitted().LocalScale(), IsNear(scale.x, scale.y)) << fields;
    }
}

TEST(ScreenFitters, FollowAResizeWithTheAspectFitterLast) {
    Stage app(
        "ScaleAspectRatioFitter: {yRatio: 0.5, zRatio: 1}, FitScaleToScreen: {FitRatio: [1, 0]}, "
        "RectTransform: {}, FitSizeToScreen: {FitRatio: [1, 0.5]}, "
        "SpriteRenderer: {}, FitSpriteSizeToScreen: {FitRatio: [0.5, 1]}");
    app.Step(3);
    app.Widen();
    EXPECT_THAT(app.Fitted().LocalScale(), IsNear(14.4, 7.2));
    EXPECT_THAT(app.Get<Engine::RectTransform>("Fitted").sizeDelta, IsNear(1440, 960));
    EXPECT_THAT(app.Get<Engine::SpriteRenderer>("Fitted").size, IsNear(7.2, 19.2));
}

TEST(ScreenFitters, WithNothingToFitStopTheLaunch) {
    const std::pair<std::string, std::string> cases[] = {{"FitSizeToScreen: {}", "RectTransform"},
                                                         {"FitSpriteSizeToScreen: {}", "SpriteRenderer"}};
    for (const auto& [fitter, missing] : cases) {
        const auto launch = [&components = fitter] { const Stage app(components); };
        EXPECT_THAT(launch,
                    testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("Main.yaml:1: " + missing)));
    }
}

TEST(PositionByScreen, KeepsItsPlaceOnTheScreen) {
    Stage app(
        "PositionByScreen: {PositionRatio: [1, -1], PixelOffset: [-50, 100]}}, "
        "{name: Slider, position: [0, 2, 3], PositionByScreen: {axis: X, PositionRatio: [-1, -1]}");
    app.Step();
    app.Object("Camera").SetPosition({0, 5, 0});
    app.Step();
    EXPECT_THAT(app.Fitted().Position(), IsNear(4.9, -3.6));
    app.Widen();
    EXPECT_THAT(app.Object("Slider").Position(), IsNear(-7.2, 2));
    EXPECT_EQ(app.Object("Slider").Position().z, 0);
}

}  // namespace
}  // namespace Corvane
