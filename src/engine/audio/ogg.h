#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

/// Ogg Vorbis files, in mono or stereo.
namespace Engine::Ogg {

/// The length in seconds, from the pages' framing without decoding. Nothing when the file is cut short or
/// is no mono or stereo Vorbis stream.
std::optional<double> Measure(std::span<const std::uint8_t> file);
/// Whether the checksum of every page holds. The decoder trusts its input, so this is all that keeps a
/// garbled file from it.
bool HasIntactPages(std::span<const std::uint8_t> file);

struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    /// Interleaved.
    std::vector<std::int16_t> samples;
};

/// Reads a file a piece at a time. The file must outlive it.
class Decoder {
public:
    /// Nothing when the file cannot be read.
    static std::optional<Decoder> Open(std::span<const std::uint8_t> file);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Frames in the whole file, as its last page gives them.
    std::size_t FrameCount() const { return frameCount; }

    /// Fills `samples` with interleaved frames from where the last call ended, and answers how many frames
    /// it gave: fewer only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    /// Back to the first frame.
    void Rewind();

private:
    struct Closer {
        void operator()(void* decoder) const;
    };

    std::unique_ptr<void, Closer> native;
    int channels = 0;
    int sampleRate = 0;
    std::size_t frameCount = 0;
};

/// No samples when it fails. Safe on any thread.
Pcm Decode(std::span<const std::uint8_t> file);

}  // namespace Engine::Ogg
