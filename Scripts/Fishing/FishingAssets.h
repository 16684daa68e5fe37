#pragma once
// Where the fishing actors get their templates (the game's resource cache), pooled effects (the game's
// pools) and sounds. Sounds go to the player the game installs (its sound manager), nowhere until then.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

class FishingAssets {
public:
    using Instantiator = std::function<Engine::Object*(const std::string& path, Engine::Object* parent)>;
    using SoundPlayer = std::function<void(int soundId)>;

    // A copy of the template at `path` under `parent` (none: the scene root); null and an error log when
    // there is no such template.
    static Engine::Object* instantiate(const std::string& path, Engine::Object* parent = nullptr);
    // The same for a Resource table id.
    static Engine::Object* instantiateResource(int resId, Engine::Object* parent = nullptr);
    // An effect taken from its pool (it returns itself); null when no pool gives one.
    static Engine::Object* popEffect(std::string_view poolName);
    static void playSound(int soundId);

    static void setInstantiator(Instantiator f);
    static void setSoundPlayer(SoundPlayer f);
    // Back to the built-in behaviour (tests).
    static void reset();
};
