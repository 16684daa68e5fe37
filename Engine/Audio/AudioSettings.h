#pragma once
// The audio output's configuration notices. The window's sound device raises them later; tests raise them now.
#include <functional>

namespace Engine {

class AudioSettings {
public:
    using ConfigurationChanged = std::function<void(bool deviceWasChanged)>;

    static int addConfigurationChangedListener(ConfigurationChanged listener);
    static void removeConfigurationChangedListener(int id);
    static void raiseConfigurationChanged(bool deviceWasChanged);
    static int outputSampleRate();
    static void setOutputSampleRate(int rate);
    // Drops every listener and goes back to 48000 Hz (the process reset).
    static void reset();
};

}  // namespace Engine
