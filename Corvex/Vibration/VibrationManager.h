/*
 * Holds one back end, replaced whenever initialize runs, and sends a vibration to it only while
 * isEnable answers true. An intensity is first turned into milliseconds and then takes the same
 * path as a direct duration. Before initialize, and on iOS unless a derived class overrides
 * createIos, there is no back end and nothing vibrates.
 */
#pragma once
// The framework's vibration manager: picks the back end by platform and turns three intensity steps into
// lengths. The derived manager says whether vibration is switched on and may supply an iOS back end.
#include <memory>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/NonMonoSingleton.h"
#include "Corvex/Vibration/Vibration.h"
#include "Engine/Services/RuntimePlatform.h"

namespace Corvex {

template <class T>
class VibrationManager : public NonMonoSingleton<T> {
public:
    enum class eIntensity { High = 0, Mid = 1, Low = 2 };

    void Dispose() { Dispose(true); }

    virtual bool isEnable() = 0;

    virtual void initialize(Engine::eRuntimePlatform platform) {
        // Dropped first because createIos may create nothing, which would otherwise leave the
        // earlier platform's back end in use.
        m_vibration.reset();
        if (platform == Engine::eRuntimePlatform::IPhonePlayer) createIos();
        else if (platform == Engine::eRuntimePlatform::Android) createAndroid();
        else createDefault();
    }

    virtual void createAndroid() { m_vibration = std::make_unique<VibrationAndroid>(); }
    virtual void createIos() {}

    virtual void vibrate(eIntensity intensity) { vibrate(getIntensityDuration(intensity)); }

    virtual void vibrate(long long duration) {
        Console::check(duration > 0, "invalid vibrate duration {0}", duration);
        if (isEnable() && m_vibration) m_vibration->vibrate(duration);
    }

    virtual long long getIntensityDuration(eIntensity intensity) {
        switch (intensity) {
            case eIntensity::High: return 150;
            case eIntensity::Mid: return 80;
            case eIntensity::Low: return 20;
        }
        // Reached only by a value cast from outside the three steps; the 0 returned does not meet
        // the duration > 0 check in vibrate.
        Console::error("Invalid vibration intensity {0}", static_cast<int>(intensity));
        return 0;
    }

    Vibration* vibration() const { return m_vibration.get(); }

protected:
    virtual void Dispose(bool disposing) { (void)disposing; }

    std::unique_ptr<Vibration> m_vibration;

private:
    void createDefault() { m_vibration = std::make_unique<Vibration>(); }
};

}  // namespace Corvex
