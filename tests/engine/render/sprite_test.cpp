#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/problems.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_app_graphics.h"

namespace Engine {
namespace {

using Testing::Files;
using Testing::TestApp;

Files WithSettings(const std::string& yaml) {
    return {{"art/t/box.png", Testing::EncodePng(Bitmap({40, 20}))}, {"art/t/sprites.yaml", yaml}};
}

TEST(Sprite, BoundsFollowThePivotTheResolutionAndTheDrawnSize) {
    TestApp app(R"(objects:
- {name: Plain, position: [10, 0], scale: [2, 2], SpriteRenderer: {sprite: t/box}}
- {name: Sliced, SpriteRenderer: {sprite: t/box, drawMode: Sliced, size: [8, 8]}})",
                {}, WithSettings("box: {pivot: [10, 5], pixelsPerUnit: 10, border: [1, 2, 3, 4]}"));

    EXPECT_EQ(app.Get<SpriteRenderer>("Plain").WorldBounds(), (Rect{{8, -3}, {8, 4}}));
    EXPECT_EQ(app.Get<SpriteRenderer>("Sliced").WorldBounds(), (Rect{{-2, -6}, {8, 8}}));
}

std::string FontWithAFlippedByte() {
    std::ifstream file(Testing::BuiltAssets() / "fonts/dosis.otf", std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    bytes.at(bytes.size() / 2) ^= 1;
    return bytes;
}

TEST(Sprite, BadArtStopsTheLaunch) {
    const std::string png = Testing::EncodePng(Bitmap({40, 20}));
    const std::pair<Files, std::string> cases[] = {
        {WithSettings("box: {}\nfox: {}"), "assets/art/t/sprites.yaml:2: fox: no picture named \"t/fox\""},
        {WithSettings("box: {pivet: [1, 1]}"), "sprites.yaml:1: pivet:"},
        {WithSettings("box: {pixelsPerUnit: 0}"), "sprites.yaml:1: pixelsPerUnit:"},
        {WithSettings("box: {border: [0, 15, 0, 15]}"), "sprites.yaml:1: border:"},
        {WithSettings("[box]"), "sprites.yaml:1: sprites: expected a map"},
        {{{"art/t/box.png", "garbage"}}, "assets/art/t/box.png:1:"},
        {{{"art/t/box.png", png.substr(0, png.size() - 20)}}, "assets/art/t/box.png:1:"},
        {{{"fonts/dosis.otf", "garbage"}}, "assets/fonts/dosis.otf:1:"},
        {{{"fonts/dosis.otf", FontWithAFlippedByte()}}, "assets/fonts/dosis.otf:1:"},
    };
    for (const auto& [files, report] : cases) {
        TestApp app(TestApp::Setup{.files = files});
        EXPECT_THAT([&] { app.Launch(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(report)));
    }
}

TEST(Camera, ConvertsBetweenTheWorldAndALetterboxedScreen) {
    TestApp app("objects: [{name: Eye, position: [1, 2], Camera: {orthographicSize: 4}}]");
    app.host.Resize({2000, 800});
    app.Step();

    const Camera& camera = *Camera::Main();
    EXPECT_EQ(camera.VisibleArea(), (Rect{{-2, -2}, {6, 8}}));
    EXPECT_EQ(camera.WorldToScreen({4, 0}), Vec2(600, 200));
    EXPECT_EQ(camera.ScreenToWorld({150, 800}), Vec2(-0.5F, 6));

    app.Object("Eye").SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Engine
