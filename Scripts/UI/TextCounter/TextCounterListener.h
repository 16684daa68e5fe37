#pragma once
// A counter on a text that shows a value of the player model (gold, match points, a ticket): it listens for
// the value-change events and counts the text from the old value to the new one over 0.35 s of unscaled
// time, so it runs while game time is stopped. A counter whose object is hidden, or an immediate event,
// writes the final value at once; a new event cuts a running count short.
#include <any>
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/EventBus/GameEventKeys.h"

namespace Engine {
class Text;
}
namespace Corvex::Events {
class BaseEventArgs;
}
class UITextLerpEventArgs;

class TextCounterListener : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    static constexpr float kRunTime = 0.35f;

    void awake() override;
    void start() override;
    void onDestroy() override;

    eTextLerpEvent eventType() const { return m_eventType; }
    // Layout: the value this counter shows.
    void setEventType(eTextLerpEvent type) { m_eventType = type; }
    bool isCounting() const { return m_coLerp.running(); }

    // Writes the text. Counts are whole numbers carried as double, exact up to 2^53.
    virtual void setCount(double count);
    // Whether an event of the counter's type is meant for it.
    virtual bool canLerp(eTextLerpEvent type, const std::vector<std::any>& arguments);

protected:
    void Dispose(bool disposing) override;
    Engine::Text* text() const;

    eTextLerpEvent m_eventType = eTextLerpEvent::Gold;
    Engine::Ref<Engine::Text> m_text;
    Engine::RoutineHandle m_coLerp;

private:
    void addListeners();
    void removeListeners();
    void onTextLerp(UITextLerpEventArgs& args);
    static Engine::Routine coLerp(Engine::Ref<TextCounterListener> self, int64_t from, int64_t to);

    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
