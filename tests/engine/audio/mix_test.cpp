#include <algorithm>
#include <cmath>

#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/project_settings.h"
#include "engine/audio/openal_output.h"
#include "engine/audio/sound_manager.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;
constexpr PlayOptions kTheme{.track = Track::Music, .volume = 0.02F, .loop = true, .id = 777};
constexpr PlayOptions kBossTheme{.track = Track::Music, .volume = 0.14F, .loop = true, .id = 666};
constexpr float kSilence = 1e-4F;

float Peak(const Samples& samples) {
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    return std::max(-*low, *high);
}

/// The mean level, in decibels from full scale.
double Loudness(const Samples& samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

/// The shipped clips at the shipped gain, heard through OpenAL's loopback device.
class MixTest : public testing::Test {
protected:
    MixTest() {
        AssetFolder shipped(Testing::BuiltAssets());
        const float gain = ProjectSettings(shipped).masterGain;
        app.host.openAudio = [this] {
            auto opened = OpenAlOutput::OpenLoopback(kSampleRate);
            output = opened.get();
            return opened;
        };
        app.Launch();
        output->SetMasterGain(gain);
    }

    static const SoundClip* Clip(std::string_view name) { return AssetLibrary::Get().Find<SoundClip>(name); }
    static void Play(std::string_view name, const PlayOptions& options) {
        SoundManager::Get().Play(Clip(name), options);
    }

    Samples Listen(double seconds) {
        return output->Render(static_cast<int>(std::lround(seconds * kSampleRate)));
    }

    /// Once fades and the limiter's delay have passed.
    bool IsAudible() {
        Listen(0.1);
        return Peak(Listen(0.3)) > kSilence;
    }

    /// Ten seconds with 60 hits, 12 deaths and `explosions` explosions in each.
    Samples Fight(int explosions) {
        Samples mix;
        for (int frame = 0; frame < 600; ++frame) {
            Play(frame % 4 == 0 ? "boss_hit" : "basic_hit", {.volume = 0.04F});
            if (frame % 5 == 0) Play("basic_death", {.volume = 0.04F});
            if (frame % (60 / explosions) == 0) Play("explosion_effect", {.volume = 0.2F});
            const Samples heard = Listen(1.0 / 60);
            mix.insert(mix.end(), heard.begin(), heard.end());
        }
        return mix;
    }

    Testing::TestApp app{Testing::TestApp::Setup{}};
    OpenAlOutput* output = nullptr;
};

TEST_F(MixTest, TheThemeIsClearlyAudibleAndLoopsWithoutAGap) {
    Play("game_theme", kTheme);
    const Samples first = Listen(Clip("game_theme")->Seconds());
    RecordProperty("loudness", std::to_string(Loudness(first)));
    RecordProperty("peak", std::to_string(Peak(first)));
    EXPECT_GT(Loudness(first), -28);

    // Past its fade-in, the second pass is the first over again, sample for sample.
    const Samples second = Listen(1);
    Samples difference;
    for (std::size_t i = second.size() / 2; i < second.size(); ++i)
        difference.push_back(second[i] - first[i]);
    EXPECT_LT(Peak(difference), kSilence);
}

TEST_F(MixTest, MusicPlaysOnAfterAFrameSoLateThatItRanDry) {
    Play("game_theme", kTheme);
    Listen(1);
    // The device mixes on while no frame comes to feed it.
    constexpr int kStall = 3 * kSampleRate;
    Samples stalled(2 * kStall);
    alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), stalled.data(), kStall);
    EXPECT_LT(Peak(Samples(stalled.end() - kSampleRate, stalled.end())), kSilence);
    EXPECT_TRUE(IsAudible());
}

TEST_F(MixTest, ABusyFightDoesNotClip) {
    Play("boss_theme", kBossTheme);
    const Samples mix = Fight(6);
    RecordProperty("loudness", std::to_string(Loudness(mix)));
    RecordProperty("peak", std::to_string(Peak(mix)));
    EXPECT_LT(Peak(mix), 0.95F) << "the limiter should not be needed yet";
}

TEST_F(MixTest, TheLimiterHoldsAMixThatIsFarTooLoud) {
    Play("game_theme", {.volume = 0.5F, .loop = true});
    const float peak = Peak(Fight(30));
    EXPECT_GT(peak, 0.9F);
    EXPECT_LE(peak, 1.001F);
}

TEST_F(MixTest, ASalvoInOneFrameIsNoLouderThanOneHit) {
    Play("basic_hit", {.volume = 0.04F});
    const float single = Peak(Listen(2));
    for (int i = 0; i < 20; ++i) Play("basic_hit", {.volume = 0.04F});
    EXPECT_GT(single, kSilence);
    EXPECT_NEAR(Peak(Listen(2)), single, single / 10);
}

TEST_F(MixTest, MusicKeepsItsVoiceWhenAllAreTaken) {
    Play("game_theme", kTheme);
    for (int round = 0; round < 5; ++round) {
        for (const SoundClip* clip : AssetLibrary::Get().All<SoundClip>()) {
            SoundManager::Get().Play(clip, {.volume = 0});
        }
        Listen(0.05);
    }
    EXPECT_TRUE(IsAudible());
}

TEST_F(MixTest, MutingPausingAndStoppingAreHeard) {
    SoundManager& sounds = SoundManager::Get();
    sounds.SetMuted(Track::Music, true);
    Play("game_theme", kTheme);
    EXPECT_FALSE(IsAudible());
    sounds.SetMuted(Track::Music, false);
    sounds.SetMuted(Track::Effects, true);
    EXPECT_TRUE(IsAudible());

    sounds.SetMuted(Track::Master, true);
    EXPECT_FALSE(IsAudible());
    sounds.SetMuted(Track::Master, false);
    sounds.Pause(kTheme.id);
    EXPECT_FALSE(IsAudible());
    sounds.Resume(kTheme.id);
    EXPECT_TRUE(IsAudible());
    sounds.Stop(kTheme.id);
    sounds.Resume(kTheme.id);
    EXPECT_FALSE(IsAudible());
}

}  // namespace
}  // namespace Engine
