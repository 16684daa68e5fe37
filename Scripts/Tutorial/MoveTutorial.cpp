/*
 * Polls the boat's x once a frame and switches two guide objects to suit, until x reaches
 * kCompleteX. begin starts a single routine that looks up the current SingleGame once and keeps it
 * by Ref. If the step or the game goes away, the routine ends without completing anything.
 */
#include "Scripts/Tutorial/MoveTutorial.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerControllerBase.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/UI/TouchPanel/UITouchPanel.h"
#include "Scripts/Game/UIFishingGameBase.h"

namespace {
void show(const Engine::Ref<Engine::Object>& o, bool active) {
    if (Engine::Object* object = o.get()) object->setActive(active);
}
}  // namespace

void MoveTutorial::awake() {
    Tutorial::awake();
    Corvex::Console::check(m_objLeft.get() != nullptr, "m_objLeft is null");
    Corvex::Console::check(m_objRight.get() != nullptr, "m_objRight is null");
}

void MoveTutorial::begin() { startRoutine(coMove(Engine::Ref<MoveTutorial>(this))); }

Engine::Routine MoveTutorial::coMove(Engine::Ref<MoveTutorial> self) {
    SingleGame* game = nullptr;
    if (!GameManager::initialized() || !GameManager::instance()->tryGetCurrentGame(game)) co_return;
    Engine::Ref<SingleGame> gameRef(game);
    while (true) {
        MoveTutorial* t = self.get();
        SingleGame* current = gameRef.get();
        if (!t || !current) co_return;
        Player* player = current->player();
        // A missing player only skips this frame's work; the polling goes on and picks the player
        // up when there is one.
        if (player) {
            const float x = player->position().x;
            // Tested before the guides, so reaching the goal wins even where the move limit lies
            // at the same x. At 1.9 the guides are still updated; at 2.0 the step completes and
            // the routine ends.
            if (x >= kCompleteX) {
                auto* ui = dynamic_cast<UIFishingGameBase*>(current->GameBase::ui());
                if (auto* panel = ui ? dynamic_cast<UITouchPanel*>(ui->uiMoveTouchPanel()) : nullptr) panel->reset();
                GameMsgManager::send<MsgUpdatePlayerMoveLimit>();
                t->complete();
                t->close();
                co_return;
            }
            auto* controller = dynamic_cast<PlayerControllerBase*>(current->playerControllerComponent());
            // The -1 is only a filler for a missing controller. The branch below tests the
            // controller as well, so a boat at x -1 is not mistaken for one at its limit.
            const float limit = controller ? controller->status().boatMoveLimit : -1.0f;
            // An exact comparison: 0.01 already falls through to the branches below, which leave
            // the left guide as it is.
            if (x == 0.0f) {
                show(t->m_objLeft, false);
                show(t->m_objRight, true);
            } else if (controller && x == limit) {
                show(t->m_objRight, false);
            } else {
                show(t->m_objRight, true);
            }
        }
        co_await Engine::nextFrame();
    }
}

namespace {
const Engine::TemplateFields<MoveTutorial> kTemplateFields = Engine::TemplateFields<MoveTutorial>("MoveTutorial")
                                                                 .base<Tutorial>()
                                                                 .field("m_objLeft", &MoveTutorial::m_objLeft)
                                                                 .field("m_objRight", &MoveTutorial::m_objRight);
}  // namespace
