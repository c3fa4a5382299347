#pragma once

namespace Engine {

enum class Track { Effects, Music, Interface, Master };

struct PlayOptions {
    Track track = Track::Effects;
    float volume = 1;
    bool loop = false;
    /// For pausing, resuming and stopping it later; 0 is none.
    int id = 0;
    /// Otherwise it stops when the scene changes.
    bool persistent = false;

    bool operator==(const PlayOptions&) const = default;
};

}  // namespace Engine
