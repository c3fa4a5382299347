#include "engine/host/headless_host.h"

#include <algorithm>

#include "engine/audio/silent_output.h"
#include "engine/audio/sound_clip.h"

namespace Engine {
namespace {

class RecordingOutput final : public SilentOutput {
public:
    explicit RecordingOutput(std::vector<HeadlessHost::RecordedSound>& record) : record(record) {}

    void Play(Playback, const SoundClip& clip, const PlayOptions& options, bool muted) override {
        record.push_back({clip.Path(), options, muted});
    }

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
