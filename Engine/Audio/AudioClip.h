#pragma once
// A sound's length and rate. The virtual backend needs no samples, only how many there are.
#include <memory>
#include <string>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, int samples, int frequency, int channels = 1);

    // A clip from a WAV file's header (RIFF PCM or float); none (logged) when the file is missing or damaged.
    static std::shared_ptr<AudioClip> fromWavFile(const std::string& path, std::string name = {});

    const std::string& name() const { return m_name; }
    int samples() const { return m_samples; }      // per channel
    int frequency() const { return m_frequency; }  // samples per second
    int channels() const { return m_channels; }
    float length() const;                          // seconds

private:
    std::string m_name;
    int m_samples;
    int m_frequency;
    int m_channels;
};

}  // namespace Engine
