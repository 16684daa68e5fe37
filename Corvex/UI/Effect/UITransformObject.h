#pragma once
// Morphs one UI object into the placement, scale, rotation and size of another over a time. Only the
// source changes; the destination is measured once at the start.
#include <functional>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace Corvex {

class UITransformObject : public UIPanel {
public:
    using UIPanel::Dispose;
    using UIPanel::initialize;
    using Engine::Component::start;
    using Callback = std::function<void(bool isDone)>;

    static UITransformObject* create(Engine::Object* parent);
    void initialize(Engine::Object* parent);
    void start(Engine::Object* src, Engine::Object* dest, float transformTime, bool isDoneDestroy, Callback callback);

    bool isTransforming() const { return m_coTransform.running(); }

protected:
    void Dispose(bool disposing) override;

private:
    static Engine::Routine coTransform(Engine::Ref<UITransformObject> self, Engine::Ref<Engine::Object> src,
                                       Engine::Ref<Engine::Object> dest, float transformTime, bool isDoneDestroy,
                                       Callback callback);

    Engine::RoutineHandle m_coTransform;
};

}  // namespace Corvex
