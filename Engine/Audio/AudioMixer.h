#pragma once
// The mix of every live playback as the speakers hear it: each playing clip from its position at its pitch,
// looping clips wrapping round, one-shots beside it, each at its effective volume (nothing when muted or
// paused). It reads the playbacks and leaves them as they are: the audio clock advances them afterwards, so
// the mix of a frame is the stretch the frame's advance then moves over. Clips without samples are silent.
#include <vector>

namespace Engine {

class AudioPlayback;

class AudioMixer {
public:
    // `frames` stereo frames at `rate` of every live playback, added to `out` (interleaved left, right).
    static void mixAll(std::vector<float>& out, int frames, int rate);
    // The same for one playback.
    static void mix(const AudioPlayback& playback, std::vector<float>& out, int frames, int rate);
};

}  // namespace Engine
