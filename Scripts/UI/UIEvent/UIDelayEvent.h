/*
 * Declares the wait and its arguments, which carry only a duration besides the sender and the end
 * callback.
 */
#pragma once
// Waits a number of unscaled seconds, then ends.
#include <memory>

#include "Corvex/UI/UIEvent.h"

class UIDelayEventArgs : public Corvex::UIBaseEventArgs {
public:
    UIDelayEventArgs(Engine::Object* sender, float duration, std::function<void()> endCallback)
        : UIBaseEventArgs(sender, std::move(endCallback)), duration(duration) {}

    // In seconds; zero or less ends the event directly in run.
    float duration = 0.0f;
};

class UIDelayEvent : public Corvex::UIEvent {
public:
    void initState() override;
    void run(const std::shared_ptr<Corvex::UIBaseEventArgs>& args) override;

private:
    float m_eventTime = 0.0f;
    // Set back to zero by each run.
    float m_elapsedTime = 0.0f;
};
