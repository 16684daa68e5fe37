#include "Scripts/Game/PVPGame/PVPGameController.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Fishing/PlayerControllerBase.h"
#include "Scripts/Game/PVPGame/PVPGame.h"

void PVPGameController::initialize(PVPGame* game) { pvpGame = Engine::Ref<PVPGame>(game); }

void PVPGameController::activate() {
    active = true;
    m_state = std::make_unique<Corvex::StateFunction>();
    m_state->initialize();
    using Self = PVPGameController;
    struct Bound {
        void (Self::*begin)(const Corvex::StateArgs&);
        void (Self::*update)();
        void (Self::*end)();
    };
    // Through the virtual handlers, so the subclass's override runs.
    const Bound table[] = {
        {&Self::onStateStart_Begin, &Self::onStateStart_Update, &Self::onStateStart_End},
        {&Self::onStateInfo_Begin, &Self::onStateInfo_Update, &Self::onStateInfo_End},
        {&Self::onStateReady_Begin, &Self::onStateReady_Update, &Self::onStateReady_End},
        {&Self::onStatePlay_Begin, &Self::onStatePlay_Update, &Self::onStatePlay_End},
        {&Self::onStateEnd_Begin, &Self::onStateEnd_Update, &Self::onStateEnd_End},
        {&Self::onStateShutDown_Begin, &Self::onStateShutDown_Update, &Self::onStateShutDown_End},
    };
    for (int i = 0; i < 6; ++i) {
        const Bound b = table[i];
        m_state->addCase(i, Corvex::StateFunctionCase([this, f = b.begin](const Corvex::StateArgs& a) { (this->*f)(a); },
                                                      [this, f = b.update] { (this->*f)(); },
                                                      [this, f = b.end] { (this->*f)(); }));
    }
}

int PVPGameController::getState() const { return m_state ? m_state->curType() : -1; }

void PVPGameController::setState(int state, const Corvex::StateArgs& args) {
    if (m_state) m_state->setCase(state, args);
}

void PVPGameController::update() {
    if (active && m_state) m_state->update();
}

void PVPGameController::setPlayersState(int state) {
    PVPGame* game = pvpGame.get();
    if (!game) return;
    for (PlayerControllerBase* c : game->playerControllerList()) c->setStateCase(state, {});
}

void PVPGameController::Dispose(bool disposing) {
    active = false;
    m_state.reset();
    DisposableBehaviour::Dispose(disposing);
}
