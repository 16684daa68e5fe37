#pragma once
// What the screens ask of the tutorial: whether a step is running. The tutorial manager installs itself in
// the registry when it is made; none installed: no step runs.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;
    virtual bool isRunning() const = 0;
};
