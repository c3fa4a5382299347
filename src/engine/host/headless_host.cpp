#include "engine/host/headless_host.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_clip.h"

namespace Engine {
namespace {

class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<HeadlessHost::RecordedSound>& record) : record(record) {}

    void Play(Playback, const SoundClip& clip, const PlayOptions& options, bool muted) override {
        record.push_back({clip.Path(), options, muted});
    }

    void SetMasterGain(float) override {}
    void Prepare(const SoundClip&) override {}
    void SetMuted(Playback, bool) override {}
    void SetPaused(Playback, bool) override {}
    void Stop(Playback) override {}

private:
    std::vector<HeadlessHost::RecordedSound>& record;
};

}  // namespace

std::unique_ptr<AudioOutput> HeadlessHost::OpenAudio() {
    return openAudio ? openAudio() : std::make_unique<RecordingOutput>(sounds);
}

int HeadlessHost::TimesPlayed(std::string_view clip) const {
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                          [&](const RecordedSound& sound) { return sound.clip == clip; }));
}

}  // namespace Engine
