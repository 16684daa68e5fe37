#pragma once
// The last stage of the speakers' mix. Below the threshold the sum passes exactly as it is; the range from
// the threshold to the ceiling is headroom that louder sums are bent into by a smooth knee, with a gain that
// falls at once for a peak and recovers over the release time. However many sounds add up, the output stays
// under the ceiling, below full scale, so the device never clips. Both ears share one gain (the image stays
// put); a sample that is not a number comes out as silence. Works in place, allocates nothing.
namespace Engine {

class AudioLimiter {
public:
    static constexpr float kThreshold = 0.6f;  // about -4.4 dB of full scale
    static constexpr float kCeiling = 0.98f;
    static constexpr float kReleaseSeconds = 0.15f;

    // `frames` interleaved stereo frames at `rate`, limited in place.
    void process(float* interleaved, int frames, int rate);
    // The gain applied to the last frame (1: untouched).
    float gain() const { return m_gain; }
    void reset() { m_gain = 1.0f; }

    // What a peak of `level` (>= 0) may come out as: itself up to the threshold, then bent towards the ceiling.
    static float shape(float level);

private:
    float m_gain = 1.0f;
};

}  // namespace Engine
