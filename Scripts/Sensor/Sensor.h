#pragma once
// An edge detector over a condition: enter on the frame the predicate turns true, stay on every following
// true frame, exit on the frame it turns false. The owner sets the predicate and calls update each frame.
#include <functional>

#include "Engine/Core/Signal.h"

class Sensor {
public:
    using Handler = std::function<void()>;
    using Predicate = std::function<bool()>;

    // Handler lists; add returns an id for remove.
    int addEnter(Handler h) { return m_onEnter.addListener(std::move(h)); }
    int addStay(Handler h) { return m_onStay.addListener(std::move(h)); }
    int addExit(Handler h) { return m_onExit.addListener(std::move(h)); }
    void removeEnter(int id) { m_onEnter.removeListener(id); }
    void removeStay(int id) { m_onStay.removeListener(id); }
    void removeExit(int id) { m_onExit.removeListener(id); }

    void setPredicate(Predicate match) { onCheck = std::move(match); }
    void update();
    // Forgets the entered mark, every handler and the predicate.
    void Dispose();

    bool isEntered = false;
    Predicate onCheck;

private:
    Engine::Signal<> m_onEnter;
    Engine::Signal<> m_onStay;
    Engine::Signal<> m_onExit;
};
