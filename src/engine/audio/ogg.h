#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// Ogg Vorbis files, in mono or stereo.
namespace Engine::Ogg {

/// The length in seconds, found without decoding. Nothing when the file is cut short or garbled.
std::optional<double> Measure(std::span<const std::uint8_t> file);

struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    /// Interleaved.
    std::vector<std::int16_t> samples;
};

/// No samples when it fails. Safe on any thread.
Pcm Decode(std::span<const std::uint8_t> file);

}  // namespace Engine::Ogg
