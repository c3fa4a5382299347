#include "engine/audio/sound_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/asset_library.h"
#include "engine/assets/late_files.h"
#include "engine/assets/project_settings.h"
#include "engine/audio/silent_output.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"

namespace Engine {
namespace {

/// In the order of `Track`.
constexpr std::array kMuteKeys{"engine/muted/effects", "engine/muted/music", "engine/muted/interface",
                               "engine/muted/master"};

std::unique_ptr<AudioOutput> OrSilence(std::unique_ptr<AudioOutput> output) {
    if (output) return output;
    Log::Warning("No sound device; the game runs silent");
    return std::make_unique<SilentOutput>();
}

}  // namespace

bool SoundManager::Sound::IsOver() const {
    return pausedAt.value_or(Time::Unscaled()) >= endsAt;
}

template <class Predicate>
void SoundManager::StopWhere(Predicate matches) {
    for (const Sound& sound : sounds) {
        if (matches(sound)) output->Stop(sound.playback);
    }
    std::erase_if(sounds, matches);
}

SoundManager::SoundManager(std::unique_ptr<AudioOutput> output, AssetFolder& folder)
    : output(OrSilence(std::move(output))) {
    this->output->SetMasterGain(ProjectSettings::Get().masterGain);
    LoadSoundClips(folder);
    for (const SoundClip* clip : AssetLibrary::Get().All<SoundClip>()) {
        if (clip->LateFile().empty()) this->output->Prepare(*clip);
    }
    LateFiles::Get().onAllIn.Subscribe(listening, [this, &folder] { OnAllIn(folder); });
    for (std::size_t i = 0; i < kMuteKeys.size(); ++i)
        mutedTracks[i] = SaveStore::Get().GetBool(kMuteKeys[i]);

    Scene::Get().onUnloading.Subscribe(listening, [this] {
        StopWhere([](const Sound& sound) { return !sound.options.persistent; });
        std::erase_if(held, [](const auto& each) { return !each.second.persistent; });
    });
}

void SoundManager::OnAllIn(AssetFolder& folder) {
    for (const SoundClip* clip : LoadLateSoundClips(folder)) output->Prepare(*clip);
    for (const auto& [clip, options] : std::exchange(held, {})) Play(clip, options);
}

void SoundManager::Update() {
    std::erase_if(sounds, [](const Sound& sound) { return sound.IsOver(); });
    output->Update();
}

void SoundManager::Play(const SoundClip* clip, const PlayOptions& options) {
    if (!clip) return;
    if (!clip->LateFile().empty()) {
        LateFiles::Get().Need(clip->LateFile().generic_string());
        held.emplace_back(clip, options);
        return;
    }
    const Playback playback{++playCount};
    sounds.push_back({playback, options, options.loop ? HUGE_VAL : Time::Unscaled() + clip->Seconds()});
    output->Play(playback, *clip, options, IsSilenced(options.track));
}

void SoundManager::PrepareNow(const SoundClip* clip) {
    if (clip && clip->LateFile().empty()) output->PrepareNow(*clip);
}

void SoundManager::Pause(int id) {
    for (Sound& sound : sounds) {
        if (!sound.HasId(id) || sound.pausedAt) continue;
        sound.pausedAt = Time::Unscaled();
        output->SetPaused(sound.playback, true);
    }
}

void SoundManager::Resume(int id) {
    for (Sound& sound : sounds) {
        if (!sound.HasId(id) || !sound.pausedAt) continue;
        sound.endsAt += Time::Unscaled() - *sound.pausedAt;
        sound.pausedAt.reset();
        output->SetPaused(sound.playback, false);
    }
}

void SoundManager::Stop(int id) {
    StopWhere([id](const Sound& sound) { return sound.HasId(id); });
    std::erase_if(held, [id](const auto& each) { return id != 0 && each.second.id == id; });
}

bool SoundManager::IsPlaying(int id) const {
    return std::any_of(sounds.begin(), sounds.end(), [id](const Sound& sound) {
        return sound.HasId(id) && !sound.pausedAt && !sound.IsOver();
    });
}

bool SoundManager::IsMuted(Track track) const {
    return mutedTracks.test(static_cast<std::size_t>(track));
}

void SoundManager::SetMuted(Track track, bool muted) {
    mutedTracks.set(static_cast<std::size_t>(track), muted);
    for (const Sound& sound : sounds) output->SetMuted(sound.playback, IsSilenced(sound.options.track));
}

void SoundManager::SaveSettings() {
    const SaveStore::Transaction transaction;
    for (std::size_t i = 0; i < kMuteKeys.size(); ++i) SaveStore::Get().SetBool(kMuteKeys[i], mutedTracks[i]);
}

}  // namespace Engine
