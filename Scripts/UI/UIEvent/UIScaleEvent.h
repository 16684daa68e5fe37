/*
 * Holds the scaling event and its arguments; run copies the argument values into the event's own
 * fields, which its state then works from.
 */
#pragma once
// Scales an object from one local scale to another over unscaled time.
#include <memory>

#include "Corvex/UI/UIEvent.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

class UIScaleEventArgs : public Corvex::UIBaseEventArgs {
public:
    UIScaleEventArgs(Engine::Object* sender, Engine::Object* eventObject, Engine::Vector3 firstLocalScale,
                     Engine::Vector3 zoomLocalScale, float duration, std::function<void()> endCallback)
        : UIBaseEventArgs(sender, std::move(endCallback)),
          eventObject(eventObject),
          firstLocalScale(firstLocalScale),
          zoomLocalScale(zoomLocalScale),
          duration(duration) {}

    // Held as a reference that can be tested, so the event notices when the object is gone.
    Engine::Ref<Engine::Object> eventObject;
    Engine::Vector3 firstLocalScale;
    Engine::Vector3 zoomLocalScale;
    // In unscaled seconds; zero or less sets the zoom scale on the first update.
    float duration = 0.0f;
};

class UIScaleEvent : public Corvex::UIEvent {
public:
    void initState() override;
    void run(const std::shared_ptr<Corvex::UIBaseEventArgs>& args) override;

private:
    void enterScale();
    void updateScale();

    Engine::Ref<Engine::Object> m_eventObject;
    Engine::Vector3 m_firstLocalScale{0.0f, 0.0f, 0.0f};
    Engine::Vector3 m_zoomLocalScale{0.0f, 0.0f, 0.0f};
    float m_eventTime = 0.0f;
    // Restarted in enterScale, not in run.
    float m_elapsed = 0.0f;
};
