#pragma once
// The animator stand-in: plays its controller's states by name; clip events call named methods, given
// to the animator by the components that answer them.
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Render/AnimatorPlayback.h"

namespace Engine {

class Animator : public Component {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    void awake() override;
    void update() override;

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return m_playback.controller(); }

    // `layer` is accepted for the callers' sake; there is one layer.
    void play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    // The first clip of that name and its length in seconds (0 when there is none).
    const AnimationClipData* findClip(std::string_view name) const;
    float clipLength(std::string_view name) const;

    float speed() const { return m_playback.speed(); }
    void setSpeed(float s) { m_playback.setSpeed(s); }
    bool unscaledTime() const { return m_unscaled; }
    void setUnscaledTime(bool u) { m_unscaled = u; }
    // Advances by `seconds` at once (tests, and callers that drive it by hand).
    void advance(float seconds) { m_playback.update(seconds); }

    // The method an event of that name calls. An event nobody answers is logged once per name.
    void setEventHandler(std::string functionName, Handler handler);
    void removeEventHandler(std::string_view functionName);

private:
    void dispatch(const AnimationEvent& e);

    AnimatorPlayback m_playback;
    std::map<std::string, Handler, std::less<>> m_handlers;
    std::map<std::string, bool, std::less<>> m_warned;
    bool m_unscaled = false;
};

}  // namespace Engine
