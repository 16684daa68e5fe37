#pragma once
// The mix of every live playback as the speakers hear it: each playing clip from its position at its pitch,
// looping clips wrapping round, one-shots beside it, each at its effective volume (nothing when muted or
// paused). It reads the playbacks and leaves them as they are: the audio clock advances them afterwards, so
// the mix of a frame is the stretch the frame's advance then moves over. Clips without samples are silent.
// The sum of everything goes through a limiter, so music and effects together never clip.
#include <vector>

namespace Engine {

class AudioLimiter;
class AudioPlayback;

class AudioMixer {
public:
    // `frames` stereo frames at `rate` of every live playback, added to `out` (interleaved left, right),
    // then passed through `limiter` (which keeps its gain from one call to the next).
    static void mixAll(std::vector<float>& out, int frames, int rate, AudioLimiter& limiter);
    // The same into `out`, which holds at least `frames` stereo frames; allocates nothing.
    static void mixAll(float* out, int frames, int rate, AudioLimiter& limiter);
    // The plain sum of every live playback, unlimited (may pass full scale).
    static void sumAll(float* out, int frames, int rate);
    // One playback, unlimited.
    static void mix(const AudioPlayback& playback, std::vector<float>& out, int frames, int rate);
    static void mix(const AudioPlayback& playback, float* out, int frames, int rate);
};

}  // namespace Engine
