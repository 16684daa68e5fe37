/*
 * Makes sound clips from their names alone and packs them as WAV bytes. synth() picks music() or
 * effect() by the words in the name; both mix tone() and noise() calls into a Buffer of doubles,
 * which synth() then scales, fades and turns into 16-bit samples for wavFile(). Random choices
 * come from a generator seeded with a hash of the name, so a clip does not change between runs.
 */
#include "Tools/Art/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = SoundSynth::kRate;

// An xorshift generator. Its state must not be 0, which would stay 0 for good; hence the `| 1u`
// where it is seeded from a hash.
struct Noise {
    uint32_t s = 22222u;
    double next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The remainder runs from 0 to 20000, so the result spans -1 to 1: 0 gives -1, 10000 gives
        // 0.
        return static_cast<double>(s % 20001u) / 10000.0 - 1.0;
    }
};

// One channel of samples. Sounds are added on top of each other and may pass 1.0, since the level
// is set at the end in synth().
struct Buffer {
    std::vector<double> v;
    explicit Buffer(double seconds) : v(static_cast<size_t>(seconds * kRate), 0.0) {}
    size_t at(double t) const { return static_cast<size_t>(std::max(0.0, t) * kRate); }
};

// Twelve semitones double the pitch: 0 is 440 Hz, 12 is 880 and -9 about 261.6, the C4 that
// music() starts from.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A tone with a quick attack and an exponential fall; `shape` 0 sine, 1 square-ish, 2 triangle.
void tone(Buffer& b, double start, double length, double f0, double f1, double gain, double decay, int shape = 0) {
    size_t i0 = b.at(start), n = static_cast<size_t>(length * kRate);
    double phase = 0.0;
    // A tone that runs past the buffer is cut off there; the buffer does not grow.
    for (size_t i = 0; i < n && i0 + i < b.v.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = f0 + (f1 - f0) * (t / length);
        // The phase is summed step by step because the pitch may glide; working it out from t and
        // the current f would bend the glide.
        phase += 2 * kPi * f / kRate;
        double s = std::sin(phase);
        // tanh flattens the peaks at about 0.7, and asin of a sine below gives straight slopes
        // between -1 and 1.
        if (shape == 1) s = std::tanh(s * 3.0) * 0.7;
        if (shape == 2) s = 2.0 / kPi * std::asin(std::sin(phase));
        // Rises over 5 ms, then falls: with a decay of 12 the level after 0.1 s is e^-1.2, about
        // 0.3.
        double env = std::min(1.0, t / 0.005) * std::exp(-t * decay);
        b.v[i0 + i] += s * env * gain;
    }
}

// Noise through a one-pole low-pass whose cut-off moves from c0 to c1 (0..1), with its own envelope.
void noise(Buffer& b, double start, double length, double c0, double c1, double gain, double attack, double decay,
           Noise& rng) {
    size_t i0 = b.at(start), n = static_cast<size_t>(length * kRate);
    double y = 0.0;
    for (size_t i = 0; i < n && i0 + i < b.v.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double c = c0 + (c1 - c0) * (t / length);
        // y covers the share c of the way to each new random value. At 0.9 it nearly follows,
        // which sounds bright; at 0.02 it lags and sounds dull. c is a share per sample, not a
        // frequency.
        y += c * (rng.next() - y);
        // The floor on `attack` keeps an attack of 0 from dividing by zero.
        double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t * decay);
        b.v[i0 + i] += y * env * gain;
    }
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

// 32-bit FNV-1a, where the multiplication is meant to wrap. A change here alters the tempo, key
// and melody of the music and the pitch of the fallback blip.
uint32_t hashOf(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A short loop: a bass line, chords and a melody over four bars, in a key and tempo from the name.
Buffer music(const std::string& name) {
    uint32_t h = hashOf(name);
    // 96 to 128 beats a minute in steps of 8. A remainder of 2 gives 112, so the sixteen beats
    // last about 8.6 s.
    const double beat = 60.0 / (96 + static_cast<int>(h % 5) * 8);
    const int bars = 4, beats = bars * 4;
    Buffer b(beat * beats);
    // From -9 (C4) to -3 (F sharp 4).
    int key = static_cast<int>(h % 7) - 9;  // around C4
    // I V vi IV, or its minor cousin.
    bool minor = has(name, "abyss") || has(name, "pvp");
    // One row per bar, in semitones above the key: {7, 11, 14} is the major chord on the fifth.
    // The bar number is the index, so more bars need more rows.
    static const int roots[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
    static const int rootsMinor[4][3] = {{0, 3, 7}, {8, 12, 15}, {5, 8, 12}, {7, 10, 14}};
    Noise rng;
    rng.s = h | 1u;
    for (int bar = 0; bar < bars; ++bar) {
        const int* chord = minor ? rootsMinor[bar] : roots[bar];
        double t0 = bar * 4 * beat;
        for (int k = 0; k < 3; ++k) tone(b, t0, beat * 4, note(key + chord[k]), note(key + chord[k]), 0.07, 0.6, 2);
        // The bass plays the chord's root an octave down on each beat.
        for (int q = 0; q < 4; ++q) tone(b, t0 + q * beat, beat * 0.9, note(key + chord[0] - 12), note(key + chord[0] - 12), 0.22, 3.0, 0);
        for (int e = 0; e < 8; ++e) {
            // About three in ten eighth notes are left out, which gives the melody its rhythm.
            if (rng.next() < -0.4) continue;
            // The scaled value can reach exactly 3, which % 3 folds back to the first chord note.
            int degree = chord[static_cast<int>((rng.next() + 1.0) * 1.5) % 3] + (rng.next() > 0.3 ? 12 : 0);
            tone(b, t0 + e * beat / 2, beat / 2, note(key + degree), note(key + degree), 0.12, 5.0, 1);
        }
        noise(b, t0, 0.05, 0.9, 0.9, 0.05, 0.001, 60.0, rng);
        noise(b, t0 + 2 * beat, 0.05, 0.9, 0.9, 0.05, 0.001, 60.0, rng);
    }
    return b;
}

// Looks for words in the lower-cased name, and the first branch that fits returns. A new word must
// therefore stand before any branch whose word it contains.
Buffer effect(const std::string& n) {
    Noise rng;
    rng.s = hashOf(n) | 1u;
    if (has(n, "seawave") || has(n, "wave")) {
        Buffer b(2.5);
        noise(b, 0, 2.5, 0.02, 0.08, 0.9, 1.0, 1.2, rng);
        return b;
    }
    if (has(n, "inwater") || has(n, "splash")) {
        Buffer b(0.7);
        // The filter closes from 0.6 to 0.05, so the burst starts bright and ends dull, over a
        // tone that drops from 600 to 150 Hz.
        noise(b, 0, 0.7, 0.6, 0.05, 0.9, 0.003, 6.0, rng);
        tone(b, 0.02, 0.3, 600, 150, 0.25, 9.0);
        return b;
    }
    if (has(n, "reel")) {
        Buffer b(0.8);
        // Sixteen clicks of 12 ms, one each 50 ms, fill the 0.8 s exactly.
        for (int i = 0; i < 16; ++i) noise(b, i * 0.05, 0.012, 0.9, 0.9, 0.7, 0.0005, 200.0, rng);
        return b;
    }
    if (has(n, "coin")) {
        Buffer b(0.5);
        tone(b, 0, 0.12, note(14), note(14), 0.4, 12.0, 1);
        tone(b, 0.08, 0.4, note(19), note(19), 0.4, 7.0, 1);
        return b;
    }
    if (has(n, "success") || has(n, "win")) {
        Buffer b(1.2);
        int seq[] = {3, 7, 10, 15};
        // The last note starts at 0.36 s and rings for 0.8, which still fits into 1.2 s.
        for (int i = 0; i < 4; ++i) tone(b, i * 0.12, i == 3 ? 0.8 : 0.2, note(seq[i]), note(seq[i]), 0.35, i == 3 ? 3.0 : 8.0, 1);
        return b;
    }
    if (has(n, "positive") || has(n, "reward")) {
        Buffer b(0.6);
        for (int i = 0; i < 3; ++i) tone(b, i * 0.08, 0.3, note(5 + i * 4), note(5 + i * 4), 0.3, 9.0, 2);
        return b;
    }
    if (has(n, "fail")) {
        Buffer b(1.0);
        // Each note slides down a semitone and starts two below the one before: -2 to -3, -4 to
        // -5, -6 to -7.
        for (int i = 0; i < 3; ++i) tone(b, i * 0.22, 0.3, note(-2 - i * 2), note(-3 - i * 2), 0.35, 5.0, 1);
        return b;
    }
    if (has(n, "whip")) {
        Buffer b(0.35);
        // Here the filter opens while the level swells for 0.2 s, the reverse of the splash.
        noise(b, 0, 0.35, 0.05, 0.9, 0.8, 0.2, 8.0, rng);
        return b;
    }
    if (has(n, "bite")) {
        Buffer b(0.4);
        tone(b, 0, 0.15, 300, 180, 0.5, 18.0);
        tone(b, 0.16, 0.15, 300, 180, 0.5, 18.0);
        return b;
    }
    if (has(n, "upgrade") || has(n, "appear")) {
        Buffer b(0.7);
        tone(b, 0, 0.6, 300, 1200, 0.35, 3.0, 2);
        tone(b, 0.45, 0.25, note(15), note(15), 0.25, 8.0);
        return b;
    }
    if (has(n, "disappear")) {
        Buffer b(0.5);
        tone(b, 0, 0.5, 1000, 200, 0.35, 4.0, 2);
        return b;
    }
    if (has(n, "fishflap")) {
        Buffer b(0.6);
        for (int i = 0; i < 4; ++i) noise(b, i * 0.13, 0.08, 0.4, 0.1, 0.7, 0.002, 30.0, rng);
        return b;
    }
    if (has(n, "openchest")) {
        Buffer b(1.2);
        tone(b, 0, 0.35, 120, 90, 0.3, 3.0, 1);
        for (int i = 0; i < 5; ++i) tone(b, 0.3 + i * 0.08, 0.4, note(15 + i * 3), note(15 + i * 3), 0.18, 6.0);
        return b;
    }
    if (has(n, "discovery") || has(n, "emoticon")) {
        Buffer b(1.0);
        tone(b, 0, 0.9, note(12), note(12), 0.3, 3.0);
        tone(b, 0.1, 0.9, note(19), note(19), 0.22, 3.0);
        return b;
    }
    if (has(n, "shutter")) {
        Buffer b(0.25);
        noise(b, 0, 0.03, 0.9, 0.9, 0.8, 0.0005, 100.0, rng);
        noise(b, 0.09, 0.04, 0.7, 0.7, 0.6, 0.0005, 80.0, rng);
        return b;
    }
    if (has(n, "button")) {
        Buffer b(0.12);
        tone(b, 0, 0.1, has(n, "2") ? 660 : 880, has(n, "2") ? 520 : 700, 0.4, 35.0, 2);
        return b;
    }
    if (has(n, "sonar")) {
        Buffer b(1.5);
        tone(b, 0, 1.0, 1400, 1400, 0.35, 4.0);
        // The same ping again at about a third of the level, as an echo.
        tone(b, 0.45, 1.0, 1400, 1400, 0.12, 5.0);
        return b;
    }
    // Must come before "start", which would also match "startcount".
    if (has(n, "startcount")) {
        Buffer b(0.3);
        tone(b, 0, 0.25, note(3), note(3), 0.4, 10.0, 1);
        return b;
    }
    if (has(n, "start")) {
        Buffer b(0.8);
        tone(b, 0, 0.7, note(15), note(15), 0.4, 3.0, 1);
        tone(b, 0, 0.7, note(10), note(10), 0.25, 3.0, 1);
        return b;
    }
    if (has(n, "enemyscore")) {
        Buffer b(0.4);
        tone(b, 0, 0.35, note(-5), note(-9), 0.35, 8.0, 1);
        return b;
    }
    if (has(n, "uimove")) {
        Buffer b(0.3);
        noise(b, 0, 0.3, 0.05, 0.5, 0.5, 0.1, 10.0, rng);
        return b;
    }
    // Anything else a short blip in a pitch of its own.
    Buffer b(0.2);
    // 400 to 1199 Hz from the hash, rising by a fifth of itself: 500 goes to 600.
    double f = 400.0 + static_cast<double>(hashOf(n) % 800u);
    tone(b, 0, 0.2, f, f * 1.2, 0.35, 15.0, 2);
    return b;
}

}  // namespace

std::vector<int16_t> SoundSynth::synth(const std::string& clipName) {
    // Keeps what follows the last slash: "Sound/Se/Se_Reel" becomes "se_reel". Without a slash,
    // npos + 1 wraps to 0 and the whole name is used.
    std::string n = lower(clipName.substr(clipName.find_last_of('/') + 1));
    Buffer b = has(n, "bgm") ? music(n) : effect(n);
    // Normalise to a common loudness, and fade the very ends so nothing clicks.
    double peak = 1e-9;
    for (double v : b.v) peak = std::max(peak, std::fabs(v));
    double gain = 0.8 / peak;
    std::vector<int16_t> out(b.v.size());
    // At most 64 samples at each end, and no more than a quarter of a very short clip.
    const size_t fade = std::min<size_t>(b.v.size() / 4, 64);
    for (size_t i = 0; i < b.v.size(); ++i) {
        double v = b.v[i] * gain;
        if (i < fade) v *= static_cast<double>(i) / fade;
        // Counts down to 0 on the last sample, as the line above counts up from 0 on the first.
        if (b.v.size() - i <= fade) v *= static_cast<double>(b.v.size() - i - 1) / fade;
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return out;
}

// The header describes one channel of 16-bit samples. The byte rate, the frame size of 2 and the
// 16 bits all follow from that and must change together.
std::string SoundSynth::wavFile(const std::vector<int16_t>& samples, int rate) {
    std::string f;
    auto u32 = [&](uint32_t v) {
        // Writes the low byte first whatever the machine's own order: 0x12345678 goes out as 78 56
        // 34 12.
        for (int i = 0; i < 4; ++i) f.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        f.push_back(static_cast<char>(v & 0xFF));
        f.push_back(static_cast<char>(v >> 8));
    };
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    f += "RIFF";
    // The size of all that follows this field: 100 samples are 200 data bytes, so 236 here and 244
    // for the file.
    u32(36 + data);
    f += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    f += "data";
    u32(data);
    // The cast keeps the bits of negative samples: -1 is written as FF FF.
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return f;
}
