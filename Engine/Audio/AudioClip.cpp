/*
 * Turns a WAV file into a clip: fromWavFile checks the RIFF header and walks the chunks,
 * decodeSamples converts the raw bytes to floats, and setData stores them. A clip counts its
 * samples per channel, while the vectors hold all channels interleaved. When the samples cannot be
 * decoded, the clip keeps the length worked out from the header and carries no data. Failures that
 * give no clip are logged and return null.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

// WAV numbers are little-endian; putting them together byte by byte gives the same value on any
// host and needs no alignment. Bytes 44 AC 00 00 give 44100.
uint32_t readLe32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t readLe16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// PCM 8/16/24/32-bit or 32-bit float (format 1, 3 or the extensible 0xFFFE); empty when the data is short
// or in another format.
std::vector<float> decodeSamples(std::istream& in, uint64_t count, uint16_t format, uint16_t bits) {
    const uint64_t bytesPer = bits / 8u;
    // The count covers all channels together. The cap of 2^28 values bounds the two buffers below;
    // a longer clip comes back empty.
    if ((format != 1 && format != 3 && format != 0xFFFE) || count == 0 || count > (1ull << 28)) return {};
    std::vector<unsigned char> raw(count * bytesPer);
    if (!in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()))) return {};
    std::vector<float> out(count);
    const unsigned char* p = raw.data();
    for (uint64_t i = 0; i < count; ++i, p += bytesPer) {
        float v = 0.0f;
        if (format == 3 && bits == 32) {
            uint32_t u = readLe32(p);
            std::memcpy(&v, &u, 4);
            // Clamp would let a NaN through, so it is turned into silence here.
            if (!std::isfinite(v)) v = 0.0f;
        } else if (bits == 8) {
            // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives about 0.992.
            v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<float>(static_cast<int16_t>(readLe16(p))) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go to the top of the word so that their sign bit becomes the word's;
            // dividing by 256 then restores the scale. Bytes 00 00 80 give -2147483648, then
            // -8388608, then -1.0.
            int32_t s = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                                             (static_cast<uint32_t>(p[2]) << 24));
            v = static_cast<float>(s / 256) / 8388608.0f;
        } else if (bits == 32) {
            v = static_cast<float>(static_cast<int32_t>(readLe32(p))) / 2147483648.0f;
        } else {
            return {};
        }
        out[i] = std::clamp(v, -1.0f, 1.0f);
    }
    return out;
}

}  // namespace

// A frequency of at least 1 keeps length() from dividing by zero, and a channel count of at least
// 1 does the same for setData.
AudioClip::AudioClip(std::string name, int samples, int frequency, int channels)
    : m_name(std::move(name)), m_samples(std::max(0, samples)), m_frequency(std::max(1, frequency)),
      m_channels(std::clamp(channels, 1, 8)) {}

void AudioClip::setData(std::vector<float> interleaved) {
    m_data = std::move(interleaved);
    // Drops a trailing partial frame: 7 values in stereo become 6, which is 3 samples per channel.
    // The mixer relies on whole frames when it reads the right value next to the left one.
    m_data.resize(m_data.size() - m_data.size() % static_cast<size_t>(m_channels));
    m_samples = static_cast<int>(std::min<size_t>(m_data.size() / static_cast<size_t>(m_channels), INT32_MAX));
}

float AudioClip::length() const { return static_cast<float>(m_samples) / static_cast<float>(m_frequency); }

std::shared_ptr<AudioClip> AudioClip::fromWavFile(const std::string& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("AudioClip: cannot open " + path);
        return nullptr;
    }
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        Log::error("AudioClip: " + path + " is not a WAV file");
        return nullptr;
    }
    std::error_code sizeError;
    const uintmax_t fileBytes = std::filesystem::file_size(path, sizeError);
    if (sizeError) {
        Log::error("AudioClip: cannot read the size of " + path);
        return nullptr;
    }
    uint16_t channels = 0, bits = 0, format = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    // Chunks until the data chunk, whose size gives the sample count.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        uint32_t size = readLe32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) break;
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) break;
            format = readLe16(fmt);
            channels = readLe16(fmt + 2);
            rate = readLe32(fmt + 4);
            bits = readLe16(fmt + 14);
            haveFormat = true;
            // Skips what a longer format chunk holds beyond 16 bytes, and the pad byte after an
            // odd size. A size of 18 skips 2 bytes.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || channels == 0 || rate == 0 || bits < 8 || bits % 8 != 0) break;
            // The header's size is only a claim: a cut or damaged file holds fewer bytes, and the clip is
            // what is there.
            const std::streamoff at = in.tellg();
            const uint64_t present =
                at >= 0 && fileBytes > static_cast<uintmax_t>(at) ? static_cast<uint64_t>(fileBytes - at) : 0;
            const uint64_t bytes = std::min<uint64_t>(size, present);
            if (bytes < size)
                Log::warning("AudioClip: " + path + " says its samples take " + std::to_string(size) + " bytes; " +
                             std::to_string(bytes) + " are there");
            // Whole frames only: 10 bytes of 16-bit stereo make 2 frames of 4 bytes, and the last
            // 2 bytes are ignored.
            uint64_t frames = bytes / (static_cast<uint64_t>(channels) * (bits / 8u));
            if (frames > static_cast<uint64_t>(INT32_MAX) || rate > static_cast<uint32_t>(INT32_MAX)) break;
            auto clip = std::make_shared<AudioClip>(std::move(name), static_cast<int>(frames), static_cast<int>(rate),
                                                    channels);
            // An empty result makes setData set the sample count to 0, so the clip is then built
            // again from the frame count. By that point name has been moved from, and the name is
            // taken from the first clip.
            clip->setData(decodeSamples(in, frames * channels, format, bits));
            if (!clip->hasData()) {
                // A header with no readable samples still tells the virtual backend how long the clip is.
                clip = std::make_shared<AudioClip>(clip->name(), static_cast<int>(frames), static_cast<int>(rate),
                                                   channels);
            }
            return clip;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    Log::error("AudioClip: " + path + " has no usable format and data chunks");
    return nullptr;
}

}  // namespace Engine
