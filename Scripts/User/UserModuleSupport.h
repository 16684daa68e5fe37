#pragma once
// Small helpers the player modules share: a table that may not be loaded, raising a bus event and
// sending a game message.
#include <exception>
#include <utility>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Table/GameTableManager.h"

namespace UserModuleSupport {

// The table, or none (with an error line) when the tables are not loaded.
template <class T>
T* table(eTable key) {
    try {
        return GameTableManager::instance().getTable<T>(key);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
        return nullptr;
    }
}

template <class T, class... A>
void raise(A&&... args) {
    Corvex::Events::EventManagerEx::Invoke(Corvex::Events::EventManager::Allocate<T>()->Config(std::forward<A>(args)...));
}

template <class M, class... A>
void send(A&&... args) {
    GameMsgManager::send<M>(std::forward<A>(args)...);
}

}  // namespace UserModuleSupport
