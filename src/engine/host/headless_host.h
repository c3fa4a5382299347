#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/play_options.h"
#include "engine/host/host.h"

namespace Engine {

/// A machine for tests: a stepped clock, injected input, and a record of what was played.
class HeadlessHost : public Host {
public:
    struct RecordedPulse {
        float amplitude = 0;
        float frequency = 0;

        bool operator==(const RecordedPulse&) const = default;
    };

    struct RecordedSound {
        /// The clip's path, such as "basic_hit".
        std::string clip;
        PlayOptions options;
        /// Whether its track was muted as it began.
        bool muted = false;
    };

    /// Delivered in the next frame.
    void Inject(const HostEvent& event) { queued.push_back(event); }
    /// Also makes the whole window safe.
    void Resize(Vec2i size) {
        display.size = size;
        display.safeArea = {{0, 0}, size};
    }

    float WaitForFrame(int /*targetFrameRate*/) override { return frameTime; }
    std::vector<HostEvent> PollEvents() override { return std::exchange(queued, {}); }
    Display GetDisplay() const override { return display; }
    bool HasGraphics() const override { return hasGraphics; }
    void Present() override {}
    GraphicsContext GetGraphicsContext() const override { return graphicsContext; }
    void SetVSyncCount(int /*count*/) override {}
    void SetKeepAwake(bool /*keepAwake*/) override {}
    std::unique_ptr<AudioOutput> OpenAudio() override;
    void Pulse(float amplitude, float frequency) override { pulses.push_back({amplitude, frequency}); }
    char DecimalSeparator() const override { return decimalSeparator; }
    bool AllowsConsoleTap() const override { return allowsConsoleTap; }
    void SetNoticeArea(const std::optional<Rect>& window) override { noticeArea = window; }

    /// How often `sounds` holds that clip.
    int TimesPlayed(std::string_view clip) const;

    float frameTime = 1.0F / 60;
    Display display;
    /// Read at the launch.
    char decimalSeparator = '.';
    /// Read at the launch.
    bool allowsConsoleTap = true;
    /// For whoever has made a GL context current before the launch.
    bool hasGraphics = false;
    /// What a test says became of that context.
    GraphicsContext graphicsContext;
    std::vector<RecordedPulse> pulses;
    /// Where the game last said that a machine's message may show.
    std::optional<Rect> noticeArea;
    /// Every sound asked for, until a test clears the list.
    std::vector<RecordedSound> sounds;
    /// When set, it makes the output in place of the one that fills `sounds`.
    std::function<std::unique_ptr<AudioOutput>()> openAudio;

private:
    std::vector<HostEvent> queued;
};

}  // namespace Engine
