#pragma once
// A component that hosts named transition effects and a queue of effects waiting to run. Each frame at most
// one queued entry starts (when its effect is idle), then every effect is updated.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Corvex/UI/UIEvent.h"
#include "Corvex/UI/UIWindowEventQueue.h"

namespace Corvex {

class UIWindowEvent : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Runs the effect when the object is active and one is stored under the key; otherwise ends at once
    // through the end callback, so a caller waiting for the end always gets it.
    void runEvent(const std::string& key, const std::shared_ptr<UIBaseEventArgs>& eventArgs);
    void enqueueEvent(std::string key, std::shared_ptr<UIBaseEventArgs> args);
    bool isEventRunning() const;
    bool isEventRunning(const std::string& key) const;
    UIEvent* getEvent(const std::string& key) const;
    int queuedCount() const { return m_eventQueue.count(); }

    // Engine hook: the queue, then the effects. Subclasses call the base.
    void update() override;

protected:
    // Subclasses register their effects here.
    virtual void initializeEvent() {}
    // A key already used throws std::invalid_argument.
    void addEvent(const std::string& key, std::unique_ptr<UIEvent> uiEvent);
    void updateEventQueue();
    void updateEvent();
    // Forgets the effects; queued entries stay.
    void Dispose(bool disposing) override;

private:
    std::vector<std::pair<std::string, std::unique_ptr<UIEvent>>> m_events;  // in registration order
    UIWindowEventQueue m_eventQueue;
    bool m_updatingEvents = false;
    bool m_clearAfterUpdate = false;
};

}  // namespace Corvex
