/*
 * Holds the process-wide audio output settings, a listener signal and the output sample rate, in
 * one static object built on first use. The class's methods all work on that object, so a listener
 * added anywhere hears a later raise until it is removed or reset is called.
 */
#include "Engine/Audio/AudioSettings.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Signal.h"

namespace Engine {

namespace {

struct State {
    // Each listener is wrapped so that one that throws is logged and the others still run.
    Signal<bool> listeners;
    int sampleRate = 48000;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int AudioSettings::addConfigurationChangedListener(ConfigurationChanged listener) {
    // An empty function is refused with id 0, since calling it later would throw.
    if (!listener) return 0;
    return state().listeners.addListener([l = std::move(listener)](bool deviceWasChanged) {
        try {
            l(deviceWasChanged);
        } catch (const std::exception& e) {
            Log::exception(std::string("AudioSettings: configuration listener threw: ") + e.what());
        }
    });
}

void AudioSettings::removeConfigurationChangedListener(int id) { state().listeners.removeListener(id); }

void AudioSettings::raiseConfigurationChanged(bool deviceWasChanged) { state().listeners.invoke(deviceWasChanged); }

int AudioSettings::outputSampleRate() { return state().sampleRate; }

void AudioSettings::setOutputSampleRate(int rate) {
    if (rate > 0) state().sampleRate = rate;
}

void AudioSettings::reset() {
    state().listeners.removeAllListeners();
    // A fresh State supplies the default rate, so 48000 is written in one place.
    state().sampleRate = State{}.sampleRate;
}

}  // namespace Engine
