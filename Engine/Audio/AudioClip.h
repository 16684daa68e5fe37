#pragma once
// A sound's length and rate, and its samples when it was read from a file (the sound device mixes them; the
// virtual backend needs only how many there are).
#include <memory>
#include <string>
#include <vector>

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

    // Interleaved samples in -1..1 (channels() per frame); empty for a clip made without them.
    const std::vector<float>& data() const { return m_data; }
    bool hasData() const { return !m_data.empty(); }
    // Replaces the samples; the sample count follows (frames = size / channels).
    void setData(std::vector<float> interleaved);

private:
    std::string m_name;
    int m_samples;
    int m_frequency;
    int m_channels;
    std::vector<float> m_data;
};

}  // namespace Engine
