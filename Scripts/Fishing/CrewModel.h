#pragma once
// The component on a costume template: the rod-tip body the hook and line hang from, the costume's
// skeleton ("idle", "casting", "hook", "reeling") and the action its "casting" event releases.
#include <functional>
#include <string>
#include <string_view>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/SkeletonAnimation.h"

namespace Engine {
class Rigidbody;
class SkeletonAnimation;
}

class CrewModel : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    using Action = std::function<void()>;

    void awake() override;
    void onDestroy() override;

    void initialize();
    void setAni(std::string_view name);
    std::string animationName() const;

    Engine::Rigidbody* rodEndRigidbody() const { return m_rodEndRigidbody.get(); }
    Engine::SkeletonAnimation* skeleton() const { return m_skeleton.get(); }
    void setOnCasting(Action action) { m_onCasting = std::move(action); }

    // Set on the template.
    Engine::Ref<Engine::Rigidbody> m_rodEndRigidbody;
    Engine::Ref<Engine::SkeletonAnimation> m_skeleton;

protected:
    void Dispose(bool disposing) override;

private:
    void unsubscribe();

    Action m_onCasting;
    int m_eventListener = 0;
};
