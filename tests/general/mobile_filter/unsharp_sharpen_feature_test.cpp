#include "general/mobile_filter/unsharp_sharpen_feature.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_library.h"
#include "support/test_app_graphics.h"

namespace Dumbwaiter {
namespace {

using Testing::TestApp;

TEST(UnsharpSharpenFeature, SteepensEdgesByItsSettingsAndLeavesFlatAreasAlone) {
    const Testing::OffscreenWindow window({90, 160});
    TestApp::Setup setup{
        .files = {{"data/sharpen.yaml", "{type: UnsharpSharpenFeature, settings: {amount: 1}}"},
                  {"scenes/Main.yaml", R"(objects:
- {name: Eye, Camera: {orthographicSize: 80, background: '#404040'}}
- {name: Right, position: [100, 0], SpriteRenderer: {sprite: ui/white, color: '#808080', drawMode: Sliced, size: [200, 200]}})"}}};
    setup.types.Add<UnsharpSharpenFeature>();
    TestApp app(setup);
    window.Attach(app);
    app.Launch();
    auto& settings = Engine::AssetLibrary::Get().Find<UnsharpSharpenFeature>("sharpen")->settings;
    const auto acrossTheEdge = [&] {
        app.Step();
        std::vector<int> greys;
        for (const float x : {-1.5F, -0.5F, 0.5F, 1.5F}) greys.push_back(window.ColorAt({x, 0}) & 0xFF);
        return greys;
    };

    EXPECT_EQ(acrossTheEdge(), (std::vector{64, 48, 144, 128}));
    settings.amount = 0.5F;
    settings.radius = 3;
    EXPECT_EQ(acrossTheEdge(), (std::vector{56, 48, 144, 136}));
    settings.amount = 0;
    EXPECT_EQ(acrossTheEdge(), (std::vector{64, 64, 128, 128}));
}

TEST(UnsharpSharpenFeature, AddsNoPassWithoutItsShaderOrAfterDisposal) {
    Engine::PassQueue queue;
    UnsharpSharpenFeature feature;
    {
        const Engine::AssetLibrary withoutShaders;
        feature.Create();
        feature.AddRenderPasses(queue);
        EXPECT_TRUE(queue.empty());
    }

    const TestApp app;
    feature.Create();
    feature.AddRenderPasses(queue);
    feature.Dispose();
    feature.AddRenderPasses(queue);
    EXPECT_EQ(queue.size(), 1U);
}

}  // namespace
}  // namespace Dumbwaiter
