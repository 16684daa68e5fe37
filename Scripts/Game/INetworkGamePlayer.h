#pragma once
// The match's player controllers by user id.
#include <string>

#include "Engine/Core/Component.h"

class INetworkGamePlayer {
public:
    virtual ~INetworkGamePlayer() = default;

    // The controller of the player with that user id as T; none when there is none or it is not a T.
    template <class T>
    T* getPlayerController(const std::string& userId) {
        return dynamic_cast<T*>(playerController(userId));
    }

protected:
    virtual Engine::Component* playerController(const std::string& userId) = 0;
};
