#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

uint32_t readLe32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t readLe16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

AudioClip::AudioClip(std::string name, int samples, int frequency, int channels)
    : m_name(std::move(name)), m_samples(std::max(0, samples)), m_frequency(std::max(1, frequency)),
      m_channels(std::clamp(channels, 1, 8)) {}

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
    uint16_t channels = 0, bits = 0;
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
            channels = readLe16(fmt + 2);
            rate = readLe32(fmt + 4);
            bits = readLe16(fmt + 14);
            haveFormat = true;
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || channels == 0 || rate == 0 || bits < 8 || bits % 8 != 0) break;
            uint64_t frames = size / (static_cast<uint64_t>(channels) * (bits / 8u));
            if (frames > static_cast<uint64_t>(INT32_MAX) || rate > static_cast<uint32_t>(INT32_MAX)) break;
            return std::make_shared<AudioClip>(std::move(name), static_cast<int>(frames), static_cast<int>(rate),
                                               channels);
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    Log::error("AudioClip: " + path + " has no usable format and data chunks");
    return nullptr;
}

}  // namespace Engine
