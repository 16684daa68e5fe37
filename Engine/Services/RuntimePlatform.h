#pragma once
// Which phone platform the game believes it runs on. Linux by default; tests and headless runs may act as
// a phone to take the platform's code paths.
namespace Engine {

enum class eRuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

class RuntimePlatform {
public:
    static eRuntimePlatform current();
    static void setCurrent(eRuntimePlatform platform);
    static void reset() { setCurrent(eRuntimePlatform::LinuxPlayer); }
};

}  // namespace Engine
