#pragma once
// The game's message queue. Game messages do their work when they are made; the queue only paces their
// release, its per-frame budget taken from the game settings.
#include <memory>

#include "Corvex/Message/FrameMsgManager.h"

class GameMsgManager : public Corvex::FrameMsgManager<GameMsgManager> {
public:
    using Corvex::FrameMsgManager<GameMsgManager>::initialize;
    // The budget from GameSettings msg.oneTimeProcessCount.
    void initialize();

    // Makes the message (which acts at once) and queues it.
    template <class M, class... A>
    static void send(A&&... args) {
        auto msg = std::make_shared<M>(std::forward<A>(args)...);
        if (auto* manager = instance()) manager->addMsg(std::move(msg));
    }
};
