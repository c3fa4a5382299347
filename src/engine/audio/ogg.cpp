#include "engine/audio/ogg.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Engine::Ogg {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The header of a page (RFC 3533), in bytes. A table of segment sizes follows it.
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kFrameCountAt = 6;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kHeaderSize = 27;
constexpr std::uint8_t kLastPageFlag = 4;

// The first page, whose one segment identifies a Vorbis stream.
constexpr std::string_view kSignature = "\1vorbis";
constexpr std::size_t kSignatureAt = 28;
constexpr std::size_t kChannelsAt = 39;
constexpr std::size_t kSampleRateAt = 40;
constexpr std::size_t kFirstPageSize = 58;

constexpr auto kChecksumTable = [] {
    constexpr std::uint32_t kPolynomial = 0x04c11db7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t sum = byte << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? kPolynomial : 0);
        table[byte] = sum;
    }
    return table;
}();

template <class T>
T LittleEndian(Bytes bytes, std::size_t at) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= T{bytes[at + i]} << (8 * i);
    return value;
}

std::uint32_t Checksum(std::uint32_t sum, Bytes bytes) {
    for (const std::uint8_t byte : bytes) sum = (sum << 8) ^ kChecksumTable[(sum >> 24) ^ byte];
    return sum;
}

/// The decoder trusts its input, so this is all that keeps a garbled file from it.
bool IsIntact(Bytes page) {
    constexpr std::array<std::uint8_t, 4> kBlankChecksum{};
    std::uint32_t sum = Checksum(0, page.first(kChecksumAt));
    sum = Checksum(Checksum(sum, kBlankChecksum), page.subspan(kSegmentCountAt));
    return sum == LittleEndian<std::uint32_t>(page, kChecksumAt);
}

/// Empty unless `bytes` begin with a whole page.
Bytes FirstPage(Bytes bytes) {
    if (bytes.size() < kHeaderSize || bytes.size() < kHeaderSize + bytes[kSegmentCountAt]) return {};
    const Bytes segments = bytes.subspan(kHeaderSize, bytes[kSegmentCountAt]);
    const std::size_t size = std::accumulate(segments.begin(), segments.end(), kHeaderSize + segments.size());
    return size <= bytes.size() ? bytes.first(size) : Bytes{};
}

bool IsMonoOrStereoVorbis(Bytes file) {
    return file.size() >= kFirstPageSize &&
           std::equal(kSignature.begin(), kSignature.end(), file.begin() + kSignatureAt) &&
           (file[kChannelsAt] == 1 || file[kChannelsAt] == 2);
}

}  // namespace

std::optional<double> Measure(Bytes file) {
    if (!IsMonoOrStereoVorbis(file)) return std::nullopt;
    Bytes page;
    for (Bytes rest = file; !rest.empty(); rest = rest.subspan(page.size())) {
        page = FirstPage(rest);
        if (page.empty() || !IsIntact(page)) return std::nullopt;
    }
    const auto sampleRate = LittleEndian<std::uint32_t>(file, kSampleRateAt);
    if (!(page[kFlagsAt] & kLastPageFlag) || sampleRate == 0) return std::nullopt;
    return static_cast<double>(LittleEndian<std::uint64_t>(page, kFrameCountAt)) / sampleRate;
}

Pcm Decode(Bytes file) {
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> decoder(
        stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), nullptr, nullptr),
        stb_vorbis_close);
    if (!decoder) return {};

    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    Pcm pcm{info.channels, static_cast<int>(info.sample_rate)};
    pcm.samples.resize(std::size_t{stb_vorbis_stream_length_in_samples(decoder.get())} * pcm.channels);
    const int frames = stb_vorbis_get_samples_short_interleaved(
        decoder.get(), pcm.channels, pcm.samples.data(), static_cast<int>(pcm.samples.size()));
    pcm.samples.resize(static_cast<std::size_t>(frames) * pcm.channels);
    return pcm;
}

}  // namespace Engine::Ogg
