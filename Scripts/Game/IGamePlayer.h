#pragma once
// How game code reaches the current mode's player controllers (the single game and the match implement it).
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class Player;

class IGamePlayer {
public:
    virtual ~IGamePlayer() = default;

    // A new boat rig.
    virtual Player* createPlayer() = 0;

    // The mode's own controller as T; none when it is not a T.
    template <class T>
    T* getPlayerController() {
        return dynamic_cast<T*>(playerController());
    }
    // The controller template at the path, copied, as T; none when missing or not a T.
    template <class T>
    T* createPlayerController(const std::string& path) {
        Engine::Object* copy = instantiatePlayerController(path);
        return copy ? copy->getComponent<T>() : nullptr;
    }

protected:
    virtual Engine::Component* playerController() = 0;
    virtual Engine::Object* instantiatePlayerController(const std::string& path) = 0;
};
