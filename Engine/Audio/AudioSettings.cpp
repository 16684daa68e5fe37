#include "Engine/Audio/AudioSettings.h"

#include <utility>
#include <vector>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

struct State {
    std::vector<std::pair<int, AudioSettings::ConfigurationChanged>> listeners;
    int next = 1;
    int sampleRate = 48000;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int AudioSettings::addConfigurationChangedListener(ConfigurationChanged listener) {
    if (!listener) return 0;
    state().listeners.emplace_back(state().next, std::move(listener));
    return state().next++;
}

void AudioSettings::removeConfigurationChangedListener(int id) {
    std::erase_if(state().listeners, [id](const auto& p) { return p.first == id; });
}

void AudioSettings::raiseConfigurationChanged(bool deviceWasChanged) {
    auto listeners = state().listeners;  // a listener may unsubscribe
    for (auto& [id, l] : listeners) {
        try {
            l(deviceWasChanged);
        } catch (const std::exception& e) {
            Log::exception(std::string("AudioSettings: configuration listener threw: ") + e.what());
        }
    }
}

int AudioSettings::outputSampleRate() { return state().sampleRate; }

void AudioSettings::setOutputSampleRate(int rate) {
    if (rate > 0) state().sampleRate = rate;
}

}  // namespace Engine
