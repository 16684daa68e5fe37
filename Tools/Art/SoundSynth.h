#pragma once
// A small synthesizer for the game's sounds: each clip from its name (splash, reel, coin, success, failure,
// button, the music loops, ...) as 16-bit mono samples, the same every time.
#include <cstdint>
#include <string>
#include <vector>

class SoundSynth {
public:
    static constexpr int kRate = 22050;

    static std::vector<int16_t> synth(const std::string& clipName);
    // A RIFF WAV file of the samples.
    static std::string wavFile(const std::vector<int16_t>& samples, int rate = kRate);
};
