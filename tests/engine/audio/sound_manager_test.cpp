#include "engine/audio/sound_manager.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/problems.h"
#include "engine/core/time.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::TestApp;

const SoundClip* Clip(std::string_view name) {
    return AssetLibrary::Get().Find<SoundClip>(name);
}

TEST(SoundManager, ASoundRunsOnRealTimeAndAPausePutsItsEndOff) {
    TestApp app;
    SoundManager& sounds = SoundManager::Get();
    const auto length = static_cast<float>(Clip("win_game")->Seconds());
    Time::SetScale(0);
    sounds.Play(Clip("win_game"), {.id = 5});
    app.RunFor(length - 0.2F);
    sounds.Pause(5);
    app.RunFor(1);
    EXPECT_FALSE(sounds.IsPlaying(5));

    sounds.Resume(5);
    app.RunFor(0.1F);
    EXPECT_TRUE(sounds.IsPlaying(5));
    app.RunFor(0.2F);
    EXPECT_FALSE(sounds.IsPlaying(5));
}

TEST(SoundManager, OnlyPersistentSoundsOutliveTheScene) {
    TestApp app;
    SoundManager& sounds = SoundManager::Get();
    sounds.Play(Clip("game_theme"), {.loop = true, .id = 1, .persistent = true});
    sounds.Play(Clip("boss_theme"), {.loop = true, .id = 2});
    sounds.Play(nullptr, {.id = 3});
    Scene::Get().Load("Main");
    app.Step();

    EXPECT_TRUE(sounds.IsPlaying(1));
    EXPECT_FALSE(sounds.IsPlaying(2));
    EXPECT_EQ(app.host.sounds.size(), 2U);
}

TEST(SoundManager, MuteStatesLastOnlyOnceSaved) {
    TestApp app;
    SoundManager::Get().SetMuted(Track::Music, true);
    SoundManager::Get().SaveSettings();
    SoundManager::Get().SetMuted(Track::Effects, true);
    app.Launch();

    EXPECT_TRUE(SoundManager::Get().IsMuted(Track::Music));
    EXPECT_FALSE(SoundManager::Get().IsMuted(Track::Effects));
}

TEST(SoundManager, WithoutADeviceItWarnsOnceAndCarriesOn) {
    TestApp app;
    app.host.openAudio = [] { return nullptr; };
    app.Launch();
    SoundManager::Get().Play(Clip("game_theme"), {.loop = true, .id = 1});
    app.Step();

    EXPECT_TRUE(SoundManager::Get().IsPlaying(1));
    EXPECT_EQ(app.warnings.size(), 1U);
}

TEST(SoundClip, ADamagedFileStopsTheLaunch) {
    const std::ifstream file(Testing::BuiltAssets() / "sound/win_game.ogg", std::ios::binary);
    const std::string whole = (std::ostringstream() << file.rdbuf()).str();
    std::string garbled = whole;
    garbled[200] ^= 1;

    for (const std::string& bytes : {std::string(), whole.substr(0, 30), whole.substr(0, whole.size() - 1),
                                     whole.substr(0, whole.rfind("OggS")), garbled}) {
        EXPECT_THAT(
            [&] {
                TestApp("objects: []", {}, {{"sound/bad.ogg", bytes}});
            },
            testing::ThrowsMessage<DataError>(testing::HasSubstr("assets/sound/bad.ogg:1: ")));
    }
}

}  // namespace
}  // namespace Engine
