#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/problems.h"
#include "engine/render/camera.h"
#include "engine/render/render_feature.h"
#include "engine/render/render_system.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_console.h"
#include "engine/text/text_renderer.h"
#include "support/test_app_graphics.h"

namespace Engine {
namespace {

using Testing::TestApp;

constexpr int kRed = 0xFF0000;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0x0000FF;
constexpr int kBackground = 0x000040;

/// One unit square: red with a green top left quarter.
std::string FlagPng() {
    Bitmap bitmap({100, 100});
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            bitmap.Row(y)[x] = x < 50 && y < 50 ? Pixel{0, 255, 0, 255} : Pixel{255, 0, 0, 255};
        }
    }
    return Testing::EncodePng(bitmap);
}

/// 256 pixels square, in red and green stripes two pixels wide: from the second halving on, only yellow.
/// Blended when asked, with a clear corner.
std::string StripesPng(bool isBlended = false) {
    Bitmap bitmap({256, 256});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            bitmap.Row(y)[x] = x / 2 % 2 ? Pixel{0, 255, 0, 255} : Pixel{255, 0, 0, 255};
    }
    if (isBlended) bitmap.pixels.front() = {};
    return Testing::EncodePng(bitmap);
}

/// 100 pixels square: colours that change at every pixel, with a soft edge, inside clear margins that differ
/// on each side.
std::string InsetPng() {
    constexpr int kLeft = 12;
    constexpr int kTop = 6;
    constexpr int kRight = 70;
    constexpr int kBottom = 58;
    Bitmap bitmap({100, 100});
    for (int y = kTop; y < kBottom; ++y) {
        for (int x = kLeft; x < kRight; ++x) {
            const bool isEdge = x == kLeft || y == kTop || x == kRight - 1 || y == kBottom - 1;
            bitmap.Row(y)[x] = {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 4), 200,
                                static_cast<std::uint8_t>(isEdge ? 90 : 255)};
        }
    }
    return Testing::EncodePng(bitmap);
}

struct HalvesDiffer {
    /// The largest difference in a channel, and in how many pixels there is one.
    int most = 0;
    int pixels = 0;
    /// Pixels of the right half that are not the background.
    int inked = 0;
};

/// The left half of the view against the right, in a window of 400 pixels square: the camera sees 3 units
/// on each side of the middle, in 150 pixels from the letterbox on.
HalvesDiffer CompareHalves(const Bitmap& picture) {
    HalvesDiffer found;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 50; x < 200; ++x) {
            const Pixel left = picture.Row(y)[x];
            const Pixel right = picture.Row(y)[x + 150];
            const int difference = std::max(
                {std::abs(left.r - right.r), std::abs(left.g - right.g), std::abs(left.b - right.b)});
            found.most = std::max(found.most, difference);
            found.pixels += difference > 0;
            found.inked += right.b != (kBackground & 0xFF);
        }
    }
    return found;
}

/// Runs a shader that moves each colour channel on to the next, as often as asked.
class RotateChannels final : public RenderFeature, RenderPass {
public:
    RotateChannels() : RenderPass(RenderPassEvent::AfterPostProcessing) {}

    void Create() override {}
    void AddRenderPasses(PassQueue& queue) override { queue.insert(queue.end(), times, this); }
    void Dispose() override { temp.Release(); }

    int times = 0;

private:
    void OnCameraSetup(Vec2i size) override { temp.Allocate(size); }
    void Execute(PassCommands& commands) override {
        commands.Blit("Rotate", commands.CameraTarget(), temp, {Shader::Find("rotate")});
        commands.Copy("Rotate", temp, commands.CameraTarget());
    }

    RenderTarget temp;
};

/// `RotateChannels` and its shader.
Testing::Files RotatingFiles() {
    return {{"data/rotate.yaml", "type: RotateChannels"}, {"shaders/rotate.frag", R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv).brga; })"}};
}

/// The camera sees 6 by 8 units, at 50 pixels each.
class Drawing : public testing::Test {
protected:
    void Show(const std::string& objects, Testing::Files files = {}) {
        files["scenes/Main.yaml"] =
            "objects:\n- {name: Eye, Camera: {orthographicSize: 4, background: '#000040'}}" + objects;
        files["art/t/flag.png"] = files["art/t/own.png"] = files["art/t/frame.png"] = FlagPng();
        files["art/t/stripes.png"] = StripesPng();
        files["art/t/grown.png"] = files["art/t/grown_too.png"] = StripesPng(true);
        files["art/t/inset.png"] = InsetPng();
        files["art/t/sprites.yaml"] =
            "own: {standalone: true}\nframe: {border: [50, 50, 10, 10]}\ninset: {border: [20, 20, 40, 50]}\n"
            "grown: {enlarged: true}";
        TypeRegistry types;
        types.Add<RotateChannels>();
        app.emplace(TestApp::Setup{.types = types, .files = files});
        window.Attach(*app);
        app->Launch();
        app->Step();
    }

    void ExpectColors(std::initializer_list<std::pair<Vec2, int>> expected) const {
        for (const auto& [world, color] : expected) {
            const int found = window.ColorAt(world);
            EXPECT_EQ(found, color) << fmt::format("{:06x} at {}, {}", found, world.x, world.y);
        }
    }

    int CountPixels(int color) const {
        return static_cast<int>(std::ranges::count_if(
            window.Capture().pixels, [&](Pixel p) { return (p.r << 16 | p.g << 8 | p.b) == color; }));
    }

    Testing::OffscreenWindow window{{400, 400}};
    std::optional<TestApp> app;
};

TEST_F(Drawing, SortsAndBlendsSpritesAndTextInOneBatchInsideTheLetterbox) {
    Show(R"(
- {name: A, SpriteRenderer: {sprite: t/flag, sortingLayer: Lift, sortingOrder: -5}}
- {name: B, scale: [1.2, 1.2], SpriteRenderer: {sprite: ui/white, color: '#0000ff', sortingOrder: 5}}
- {name: C, position: [0, 3], TextRenderer: {text: between, sortingOrder: 3}}
- {name: D, scale: [9.3, 9.3], SpriteRenderer: {sprite: ui/white, color: '#ffff00'}}
- {name: Glow, position: [2, 0], SpriteRenderer: {sprite: t/flag, material: glow}}
- {name: Faint, position: [-2, 0], SpriteRenderer: {sprite: t/flag, color: '#ffffff80'}}
- {name: Mirrored, position: [0, -2], scale: [-1, 1], SpriteRenderer: {sprite: t/flag}})",
         {{"data/glow.yaml", "{type: Material, additive: true}"}});

    ExpectColors({{{-0.25, 0.25}, kGreen},
                  {{0.25, -0.25}, kRed},
                  {{0.7, 0}, 0xFFFF00},
                  {{2.25, 0}, 0xFF0040},
                  {{-1.75, 0}, 0x800020},
                  {{0.25, -1.75}, kGreen},
                  {{2.9, 2}, kBackground},
                  {{3.1, 2}, 0}});
    EXPECT_EQ(RenderSystem::Get().DrawCallCount(), 2) << "the scene, and its copy to the window";

    app->Object("A").SetActive(false);
    DrawDebugLine({-3, -3}, {3, -3}, {1, 0, 0});
    app->Step();
    ExpectColors({{{0, 0}, kBlue}, {{1, -3}, kRed}});
    app->Step();
    ExpectColors({{{1, -3}, kBackground}});
}

TEST_F(Drawing, SlicesTilesAndClips) {
    Show(R"(
- {name: Sliced, position: [0, 2], SpriteRenderer: {sprite: t/frame, drawMode: Sliced, size: [4, 3]}}
- {name: Tiled, position: [0, -1], SpriteRenderer: {sprite: t/flag, drawMode: Tiled, size: [1002.5, 1]}})");
    const Lifetime overlay;
    RenderSystem::Get().onDrawOverlay.Subscribe(overlay, [](Painter& painter) {
        painter.PushClip({{-9, -4}, {9.5, 2}});
        painter.PushClip({{-0.5, -9}, {9, 9}});
        painter.DrawSprite(*AssetLibrary::Get().Find<Sprite>("t/flag"), Affine::From({0, -3}, 90, {1, 1}),
                           {{-0.5, -2}, {1, 4}}, {});
        painter.PopClip();
        painter.PopClip();
    });
    app->Step();

    ExpectColors({{{-1.6, 3.1}, kGreen}, {{-1.2, 3.1}, kRed}, {{-1.6, 2.7}, kRed}, {{1.9, 0.6}, kRed}});
    ExpectColors({{{0, -0.75}, kGreen}, {{0.5, -0.75}, kRed}, {{-2, -0.75}, kGreen}, {{-2, -1.25}, kRed}});
    ExpectColors({{{-0.1, -3.25}, kGreen},
                  {{0.1, -3.25}, kRed},
                  {{-0.6, -3.25}, kBackground},
                  {{0.6, -3.25}, kBackground}});
}

TEST_F(Drawing, NoNeighbourBleedsIntoASpriteAtAnySize) {
    Show("\n- {name: A, SpriteRenderer: {sprite: t/flag, color: '#ff00ff'}}");
    for (const float scale : {3.3F, 0.9F, 0.47F, 0.21F, 0.1F}) {
        app->Object("A").SetLocalScale(scale);
        app->Step();
        const float edge = scale / 2 - 0.011F;
        ExpectColors({{{edge, edge}, kRed}, {{edge, -edge}, kRed}, {{-edge, -edge}, kRed}});
    }
}

TEST_F(Drawing, ASpriteFirstDrawnLongAfterTheLaunchIsWhole) {
    Show("\n- {name: A, SpriteRenderer: {sprite: t/flag}}");
    app->Step(30);
    app->Get<SpriteRenderer>("A").sprite = AssetLibrary::Get().Find<Sprite>("t/frame");
    app->Step();
    ExpectColors({{{-0.25, 0.25}, kGreen}, {{0.25, -0.25}, kRed}, {{0.45, 0.45}, kRed}});
}

// A screen this small keeps only the halved levels of large pictures, and text in a narrower corner.
TEST_F(Drawing, AnEnlargedPictureShowsItsFinestLevelsOnAnySizeOfScreen) {
    Show("\n- {name: A, scale: [3, 3], SpriteRenderer: {sprite: t/stripes}}");
    const auto expectStripes = [&](const char* when) {
        EXPECT_GT(CountPixels(kRed), 10000) << when;
        EXPECT_GT(CountPixels(kGreen), 10000) << when;
    };
    expectStripes("at the launch");

    app->Object("A").SetActive(false);
    app->Step(320);
    app->Object("A").SetActive(true);
    app->Step();
    expectStripes("after a long absence");

    // A screen of the art's own size holds every level in the atlas, which is made anew for it.
    app->host.Resize({1080, 1920});
    app->Step();
    app->host.Resize({400, 400});
    app->Step();
    expectStripes("after the screen grew and shrank back");
    app->Object("A").SetLocalScale(0.5F);
    app->Step();
    EXPECT_LT(CountPixels(kRed), 100) << "drawn small, the halved stripes blend";
}

TEST_F(Drawing, APictureMarkedAsEnlargedDrawsItsFinestLevelInTheBatch) {
    Show(R"(
- {name: Below, position: [-1, 0], SpriteRenderer: {sprite: t/flag}}
- {name: Grown, scale: [3, 3], SpriteRenderer: {sprite: t/grown, sortingOrder: 1}}
- {name: Above, position: [1, 0], SpriteRenderer: {sprite: t/flag, sortingOrder: 2}})");
    EXPECT_GT(CountPixels(kRed), 10000);
    EXPECT_GT(CountPixels(kGreen), 10000);
    EXPECT_EQ(RenderSystem::Get().DrawCallCount(), 2);

    app->Get<SpriteRenderer>("Grown").sprite = AssetLibrary::Get().Find<Sprite>("t/grown_too");
    app->Step();
    EXPECT_EQ(RenderSystem::Get().DrawCallCount(), 4)
        << "unmarked, its finest level has a texture of its own";
}

// A picture's clear margin is left out where the plain sprite shader draws it. The effects shader draws all
// of it, and with the shine off the picture as the plain one does, so the two must match.
TEST_F(Drawing, LeavingOutAPicturesClearMarginChangesNoPixel) {
    struct Case {
        float scale;
        float rotation;
        DrawMode mode;
        Vec2 size;
    };
    const std::vector<Case> cases{
        {2.5F, 0, DrawMode::Simple, {}},          {1, 0, DrawMode::Simple, {}},
        {0.37F, 0, DrawMode::Simple, {}},         {1.9F, 31, DrawMode::Simple, {}},
        {1, -17, DrawMode::Sliced, {2.3F, 1.1F}}, {1, 0, DrawMode::Tiled, {2.7F, 0.9F}}};
    Show(R"(
- {name: Cut, position: [-1.5, 0], SpriteRenderer: {sprite: t/inset}}
- {name: Whole, position: [1.5, 0], SpriteRenderer: {sprite: t/inset}})");
    app->Get<SpriteRenderer>("Whole").SetMaterialFloat(ShaderPropertyNamed("_ShineLocation"), -1);
    for (const Case& each : cases) {
        for (const char* name : {"Cut", "Whole"}) {
            app->Object(name).SetLocalRotation(each.rotation);
            app->Object(name).SetLocalScale(each.scale);
            app->Get<SpriteRenderer>(name).drawMode = each.mode;
            app->Get<SpriteRenderer>(name).size = each.size;
        }
        app->Step();
        const HalvesDiffer halves = CompareHalves(window.Capture());
        // A turned quad, once cut, interpolates its texture coordinates from other corners, and rounding
        // may then move a sample by a level.
        EXPECT_LE(halves.most, each.rotation == 0 ? 0 : 1)
            << "at scale " << each.scale << ", rotated by " << each.rotation << ", " << halves.pixels
            << " pixels";
        EXPECT_GT(halves.inked, 100) << "at scale " << each.scale;
    }
}

TEST_F(Drawing, AStandaloneSpriteFadesAndComesBackPreloadedAfterALongAbsence) {
    Show("\n- {name: A, SpriteRenderer: {sprite: t/own}}");
    ExpectColors({{{-0.25, 0.25}, kGreen}});

    app->Object("A").SetActive(false);
    app->Step(320);
    RenderSystem::Get().Preload(*AssetLibrary::Get().Find<Sprite>("t/own"));
    app->Object("A").SetActive(true);
    app->Get<SpriteRenderer>("A").SetAlpha(128 / 255.0F);
    app->Step();
    ExpectColors({{{0.25, 0}, 0x800020}});
}

TEST_F(Drawing, MaterialFloatsChangeOnlyTheirOwnRenderer) {
    Show(R"(
- {name: Shining, position: [-2, 0], SpriteRenderer: {sprite: t/flag}}
- {name: Cut, SpriteRenderer: {sprite: t/flag}}
- {name: Plain, position: [2, 0], SpriteRenderer: {sprite: t/flag}})");
    const auto set = [&](const char* object, const char* property, float value) {
        app->Get<SpriteRenderer>(object).SetMaterialFloat(ShaderPropertyNamed(property), value);
        app->Step();
    };

    set("Shining", "_ShineLocation", 0.5F);
    set("Cut", "_ClipUvUp", 0.25F);
    EXPECT_GT(window.ColorAt({-1.75, -0.25}) & kBlue, 0x80);
    ExpectColors({{{-1.6, 0.4}, kRed},
                  {{0.25, 0.3}, kBackground},
                  {{0.25, 0.2}, kRed},
                  {{0.25, -0.25}, kRed},
                  {{2.25, 0.3}, kRed}});

    set("Shining", "_ShineLocation", 0);
    set("Cut", "_ClipUvUp", 0);
    EXPECT_EQ(RenderSystem::Get().DrawCallCount(), 2);
}

TEST_F(Drawing, TextKeepsItsColoursWhenScaledAndSurvivesAFullGlyphCache) {
    Show(R"(
- {name: Text, TextRenderer: {text: 'I<color=red>I</color>', fontSize: 100, outlineColor: '#00ff00'}}
- {name: Later, position: [0, -3.5], SpriteRenderer: {sprite: ui/white, color: '#0000ff', sortingOrder: 1}}
- {name: Flood, active: false, TextRenderer: {fontSize: 600, shrinkToFit: false, outline: false}})");
    const int white = CountPixels(0xFFFFFF);
    EXPECT_GT(white, 100);
    EXPECT_NEAR(CountPixels(kRed), white, 40);
    EXPECT_GT(CountPixels(kGreen), 2 * white);

    app->Object("Text").SetLocalScale(4);
    app->Step();
    const int large = CountPixels(0xFFFFFF);
    EXPECT_GT(large, 16 * white) << "its soft edge must not grow with it";

    // The added line holds more large glyphs than the cache, far above the screen.
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
    app->Get<TextRenderer>("Flood").SetText(letters + "<b>" + letters + "\n\n\n\n\n");
    app->Object("Flood").SetActive(true);
    app->Step();
    EXPECT_GT(RenderSystem::Get().DrawCallCount(), 2) << "the cache did not fill up";
    EXPECT_EQ(CountPixels(0xFFFFFF), large);
}

TEST_F(Drawing, FullScreenPassesBuildOnEachOther) {
    Show("\n- {name: A, position: [1, 2], SpriteRenderer: {sprite: t/flag}}", RotatingFiles());

    for (const int color : {kRed, kGreen, kBlue}) {
        ExpectColors({{{1.25, 2}, color}});
        ++AssetLibrary::Get().Find<RotateChannels>("rotate")->times;
        app->Step();
    }
}

// Each kind of GPU object: an atlas page, a picture of its own, glyphs, a full-screen pass and its target,
// and the console's font.
constexpr const char* kEveryKindOfPicture = R"(
- {name: A, position: [-1.5, 1.5], SpriteRenderer: {sprite: t/flag}}
- {name: Own, position: [1.5, 1.5], SpriteRenderer: {sprite: t/own}}
- {name: Text, position: [0, -1.5], TextRenderer: {text: again}})";

TEST_F(Drawing, AfterTheContextIsLostEverythingIsDrawnAgainInTheNewOne) {
    Show(kEveryKindOfPicture, RotatingFiles());
    ++AssetLibrary::Get().Find<RotateChannels>("rotate")->times;
    app->host.Inject(KeyInput{Key::F1});
    app->Step(2);
    ASSERT_TRUE(DebugConsole::Get().IsOpen());
    const Bitmap before = window.Capture();

    // Lost for a few frames, then given back; or lost and given back between two frames, where no frame sees
    // the loss and only the count of returns tells that the objects are gone.
    for (const int lostFrames : {3, 0}) {
        window.LoseContext(*app);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (lostFrames > 0) {
            app->Step(lostFrames);
            EXPECT_EQ(CountPixels(0xFF00FF), 400 * 400) << "a frame drew while the context was lost";
        }
        window.RestoreContext(*app);
        app->Step();
        const Bitmap after = window.Capture();
        const auto isSame = [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
        EXPECT_TRUE(std::ranges::equal(after.pixels, before.pixels, isSame))
            << "after " << lostFrames << " lost frames";
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
    }
}

TEST_F(Drawing, AContextThatCannotBeMadeAgainStopsTheGameWithASentence) {
    Show("", RotatingFiles());
    window.LoseContext(*app);
    app->Step();
    AssetLibrary::Get().Find<Shader>("rotate")->source = "#version 300 es\nvoid main() { oops }";
    window.RestoreContext(*app);
    EXPECT_THAT([&] { app->Step(); }, testing::ThrowsMessage<HostError>(
                                          testing::StrEq("The game's drawing stopped: reload to go on.")));
}

TEST_F(Drawing, ABrokenShaderOrPictureStopsTheLaunch) {
    constexpr std::size_t kLastChunkSize = 12;
    constexpr std::size_t kWithinPixels = 50;
    std::string hollow = FlagPng();
    hollow.erase(80, hollow.size() - 80 - kLastChunkSize);
    std::string garbled = FlagPng();
    garbled[kWithinPixels] ^= 0x10;
    const std::array<std::pair<std::string, std::string>, 3> broken{{
        {"shaders/bad.frag", "#version 300 es\nvoid main() { oops }"},
        {"art/t/hollow.png", hollow},
        {"art/t/garbled.png", garbled},
    }};
    for (const auto& [file, contents] : broken) {
        const auto launch = [&] { Show("", {{file, contents}}); };
        EXPECT_THAT(launch, testing::ThrowsMessage<DataError>(testing::HasSubstr("assets/" + file + ":")));
    }
}

}  // namespace
}  // namespace Engine
