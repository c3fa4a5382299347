#include "engine/audio/ogg.h"

#include <algorithm>
#include <array>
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

/// Eight tables, so that the checksum takes eight bytes at a step: the launch checks every page of each clip.
constexpr auto kChecksumTables = [] {
    constexpr std::uint32_t kPolynomial = 0x04c11db7;
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t sum = byte << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? kPolynomial : 0);
        tables[0][byte] = sum;
    }
    for (std::size_t k = 1; k < tables.size(); ++k) {
        for (std::size_t byte = 0; byte < 256; ++byte)
            tables[k][byte] = (tables[k - 1][byte] << 8) ^ tables[0][tables[k - 1][byte] >> 24];
    }
    return tables;
}();

template <class T>
T LittleEndian(Bytes bytes, std::size_t at) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= T{bytes[at + i]} << (8 * i);
    return value;
}

std::uint32_t Checksum(std::uint32_t sum, Bytes bytes) {
    const auto& t = kChecksumTables;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        const std::uint32_t high = sum ^ (std::uint32_t{bytes[i]} << 24 | std::uint32_t{bytes[i + 1]} << 16 |
                                          std::uint32_t{bytes[i + 2]} << 8 | std::uint32_t{bytes[i + 3]});
        sum = t[7][high >> 24] ^ t[6][(high >> 16) & 0xff] ^ t[5][(high >> 8) & 0xff] ^ t[4][high & 0xff] ^
              t[3][bytes[i + 4]] ^ t[2][bytes[i + 5]] ^ t[1][bytes[i + 6]] ^ t[0][bytes[i + 7]];
    }
    for (; i < bytes.size(); ++i) sum = (sum << 8) ^ t[0][(sum >> 24) ^ bytes[i]];
    return sum;
}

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
        if (page.empty()) return std::nullopt;
    }
    const auto sampleRate = LittleEndian<std::uint32_t>(file, kSampleRateAt);
    if (!(page[kFlagsAt] & kLastPageFlag) || sampleRate == 0) return std::nullopt;
    return static_cast<double>(LittleEndian<std::uint64_t>(page, kFrameCountAt)) / sampleRate;
}

bool HasIntactPages(Bytes file) {
    Bytes page;
    for (Bytes rest = file; !rest.empty(); rest = rest.subspan(page.size())) {
        page = FirstPage(rest);
        if (page.empty() || !IsIntact(page)) return false;
    }
    return true;
}

std::optional<Decoder> Decoder::Open(Bytes file) {
    Decoder decoder;
    decoder.native.reset(
        stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), nullptr, nullptr));
    if (!decoder.native) return std::nullopt;
    auto* vorbis = static_cast<stb_vorbis*>(decoder.native.get());
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    decoder.channels = info.channels;
    decoder.sampleRate = static_cast<int>(info.sample_rate);
    decoder.frameCount = stb_vorbis_stream_length_in_samples(vorbis);
    return decoder;
}

std::size_t Decoder::Read(std::span<std::int16_t> samples) {
    std::size_t frames = 0;
    while (frames * channels < samples.size()) {
        const std::span<std::int16_t> rest = samples.subspan(frames * channels);
        const int read = stb_vorbis_get_samples_short_interleaved(
            static_cast<stb_vorbis*>(native.get()), channels, rest.data(), static_cast<int>(rest.size()));
        if (read <= 0) break;
        frames += static_cast<std::size_t>(read);
    }
    return frames;
}

void Decoder::Rewind() {
    stb_vorbis_seek_start(static_cast<stb_vorbis*>(native.get()));
}

void Decoder::Closer::operator()(void* decoder) const {
    stb_vorbis_close(static_cast<stb_vorbis*>(decoder));
}

Pcm Decode(Bytes file) {
    std::optional<Decoder> decoder = Decoder::Open(file);
    if (!decoder) return {};
    Pcm pcm{decoder->Channels(), decoder->SampleRate()};
    pcm.samples.resize(decoder->FrameCount() * pcm.channels);
    pcm.samples.resize(decoder->Read(pcm.samples) * pcm.channels);
    return pcm;
}

}  // namespace Engine::Ogg
