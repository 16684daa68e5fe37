/*
 * Feeds the sound device from the main thread. open() starts the device and hooks queueMix into
 * the frame loop; each call turns the elapsed time into a number of sample frames, mixes them and
 * queues them, padding a queue that runs low and dropping one that has grown too long. close()
 * undoes this and may be called repeatedly.
 */
#include "Engine/Audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSettings.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {

// What is kept queued: enough to ride over a slow frame, little enough that a sound starts on time.
constexpr double kLowWater = 0.03;
// Seconds. The refill level lies above the low mark, so one top-up lifts the queue clear of it.
constexpr double kRefill = 0.06;
constexpr double kHighWater = 0.25;

}  // namespace

AudioOutput::~AudioOutput() { close(); }

bool AudioOutput::open() {
    if (m_device) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("AudioOutput: no sound device (") + SDL_GetError() + "); sound stays virtual");
        return false;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = nullptr;  // queued from the main thread
    // Just the rate may differ from what was asked; SDL converts the format and channel count
    // itself. The mix must therefore use m_rate, not kRate.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        Log::info(std::string("AudioOutput: no sound device (") + SDL_GetError() + "); sound stays virtual");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_rate = have.freq > 0 ? have.freq : kRate;
    m_limiter.reset();
    // Room for the lead and a long frame, so the frames' mixes reuse it.
    m_buffer.reserve(static_cast<size_t>((kRefill + kHighWater) * m_rate) * 2);
    AudioSettings::setOutputSampleRate(m_rate);
    AudioSource::installFrameHook();
    // Just before the audio clock (order 100) moves the playbacks over this frame.
    m_hook = Frame::addHook(eFramePhase::AfterLateUpdate, [this] { queueMix(Time::unscaledDeltaTime()); }, 99,
                            "sound device");
    m_paused = false;
    // SDL opens a device paused, so it has to be started.
    SDL_PauseAudioDevice(m_device, 0);
    Log::info("AudioOutput: " + std::to_string(m_rate) + " Hz stereo");
    return true;
}

void AudioOutput::close() {
    // The hook's lambda holds this object's address, so it must be gone before the object is.
    if (m_hook) Frame::removeHook(m_hook);
    m_hook = 0;
    if (!m_device) return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioOutput::queuedSeconds() const {
    if (!m_device) return 0.0;
    // A stereo frame of floats takes 8 bytes: 35280 bytes at 44100 Hz are 4410 frames, or 0.1
    // seconds.
    return static_cast<double>(SDL_GetQueuedAudioSize(m_device)) / (sizeof(float) * 2.0 * m_rate);
}

void AudioOutput::queueMix(float seconds) {
    if (!m_device) return;
    bool paused = Application::isPaused();
    if (paused != m_paused) {
        m_paused = paused;
        SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
    }
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    // Carrying the fraction keeps the sound from drifting behind the clock: 0.016 s at 44100 Hz is
    // about 705.6, so 705 frames go out now and 706 next time.
    double wanted = static_cast<double>(seconds) * m_rate + m_carry;
    int frames = static_cast<int>(std::floor(wanted));
    m_carry = wanted - frames;
    double queued = queuedSeconds();
    if (queued > kHighWater) {
        // Fallen behind (a stall): what is queued is stale, start again from now.
        SDL_ClearQueuedAudio(m_device);
        queued = 0.0;
    }
    // Silence put ahead of the mix to rebuild the margin: an empty queue at 44100 Hz gets about
    // 2646 frames.
    int lead = queued < kLowWater ? static_cast<int>((kRefill - queued) * m_rate) : 0;
    size_t total = static_cast<size_t>(lead + frames) * 2;
    // The zeros are needed as well as the size, because the mixer adds to what is there and the
    // lead must be silent.
    m_buffer.assign(total, 0.0f);
    if (frames > 0) AudioMixer::mixAll(m_buffer.data() + static_cast<size_t>(lead) * 2, frames, m_rate, m_limiter);
    // SDL copies the samples into its queue, so the buffer is free for reuse in the next frame.
    if (!m_buffer.empty() &&
        SDL_QueueAudio(m_device, m_buffer.data(), static_cast<uint32_t>(m_buffer.size() * sizeof(float))) != 0) {
        Log::warning(std::string("AudioOutput: the mix was not queued (") + SDL_GetError() + ")");
    }
}

}  // namespace Engine
