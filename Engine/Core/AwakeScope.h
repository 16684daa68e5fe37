#pragma once
// When awake (and onEnable) of new components runs.
//
// Normally at once, when the component is added to an active object. Inside an AwakeBatch they wait until
// the outermost batch closes, so that a builder can set component fields first; template instantiation and
// scene builders open one. ImmediateAwake undoes that for its lifetime, for code that must see a component's
// awake before it goes on (a singleton created on first access while a scene is being built).

namespace Engine {

class AwakeBatch {
public:
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
};

class ImmediateAwake {
public:
    ImmediateAwake();
    ~ImmediateAwake();
    ImmediateAwake(const ImmediateAwake&) = delete;
    ImmediateAwake& operator=(const ImmediateAwake&) = delete;

private:
    int m_depth;
};

}  // namespace Engine
