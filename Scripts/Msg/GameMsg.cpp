/*
 * Carries out the messages' work inside their constructors. Most of them walk from the game flow
 * to the current fishing game, then to its controller, hook or panel, and each step yields null
 * when the one before it is missing, so a message sent outside a game does nothing. Messages that
 * also need the player model fetch it only after a controller is found. Nothing is cached between
 * messages: each one looks up the running game again.
 */
#include "Scripts/Msg/GameMsg.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingPlay.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/IPlayerState.h"

namespace {
// Null both when there is no game flow and when the flow has no fishing game, so callers need a
// single test.
IFishingGame* fishingGame() {
    auto* flow = GameServices::gameFlow();
    return flow ? flow->currentFishingGame() : nullptr;
}

// The controller of the current fishing game's own player, or none.
IPlayerController* controller() {
    auto* game = fishingGame();
    return game ? game->getPlayerController() : nullptr;
}

// The hook is the end of the chain flow, game, controller, hook; a break at any link gives null.
IPlayerHook* hook() {
    auto* c = controller();
    return c ? c->playerHook() : nullptr;
}

// The player model, or none (with an error line: the player's side of the message is left out).
IPlayerState* player(const char* message) {
    IPlayerState* state = GameServices::player();
    if (!state) Corvex::Console::error("{0}: no player state", message);
    return state;
}

IMainPanelUI* hud() {
    auto* game = fishingGame();
    return game ? game->ui() : nullptr;
}
}  // namespace

MsgUpdatePlayerItemEffect::MsgUpdatePlayerItemEffect(eAbilityType type) {
    if (auto* c = controller()) c->updateEquipItemEffect(type);
}

MsgUpdatePlayerEquipItem::MsgUpdatePlayerEquipItem(eAbilityType type, int itemId) {
    if (auto* c = controller()) c->updateEquipItem(type, itemId);
}

MsgUpdatePlayerItem::MsgUpdatePlayerItem(int itemId, int itemCount) {
    if (auto* c = controller()) c->updateItem(itemId, itemCount);
}

// Settles the fish on the hook according to the game type, then frees the hook. Without a hook or
// a fish it returns early, so sending it twice does no harm once the first has emptied the hook.
MsgResetPlayerHangedFish::MsgResetPlayerHangedFish() {
    auto* h = hook();
    if (!h) return;
    auto* fish = h->hangedFish();
    if (!fish) return;
    auto* flow = GameServices::gameFlow();
    const eGameType type = flow ? flow->gameType() : eGameType::None;
    if (type == eGameType::SingleEventMap) {
        // The uid is handed over before reset() runs, so the record does not depend on what
        // reset() leaves in the fish. With no player model only the record is skipped; the fish is
        // still reset.
        if (auto* state = player("MsgResetPlayerHangedFish")) state->addEventMapFish(fish->uid());
        fish->reset();
    } else if (type == eGameType::Single) {
        fish->reserveRespawn();
    }
    // Runs for every game type, including those that leave the fish itself alone, and comes last
    // because the fish was reached through the hook.
    h->unhang();
}

// The two-player form: playerType picks whose hook is emptied, and the message does nothing
// without a network game and a local room.
MsgResetPVPPlayerHangedFish::MsgResetPVPPlayerHangedFish(ePlayer playerType) {
    auto* flow = GameServices::gameFlow();
    auto* game = fishingGame();
    if (!flow || !game || !game->isNetworkGamePlayer()) return;
    auto room = flow->localPVPRoom();
    if (!room) return;
    // By side first: the two ids may be equal.
    auto* c = game->getPlayerControllerBySide(playerType);
    // The user id is only the fallback. With equal ids a lookup by id could not tell the two sides
    // apart, while the side can.
    if (!c) c = game->getPlayerController(playerType == ePlayer::Opponent ? room->opponentUserId : room->ownUserId);
    auto* h = c ? c->playerHook() : nullptr;
    if (!h) return;
    auto* fish = h->hangedFish();
    if (!fish) return;
    // The opponent's fish object goes back to the pool, while the player's own fish is reset in
    // place.
    if (playerType == ePlayer::Opponent) flow->pushPool(fish->object());
    else fish->reset();
    h->unhang();
}

MsgChangePlayerBaitColor::MsgChangePlayerBaitColor(eSizeType type) {
    if (auto* h = hook()) h->setColorBySizeType(type);
}

MsgPopDisappearEffect::MsgPopDisappearEffect(Engine::Transform* target, bool playSE) {
    if (!target) return;
    if (auto* flow = GameServices::gameFlow()) {
        if (auto* effect = flow->popPool(ePool::DisappearEffect)) {
            // Parent first, position second: the effect ends at the target's position whatever the
            // change of parent did to it.
            effect->transform()->setParent(target);
            effect->transform()->setPosition(target->position());
        }
    }
    // Outside the pool branch, so the sound plays even when no effect could be taken; only a null
    // target silences it.
    if (playSE) GameServices::playSound({kSound, SoundType::SE, 0.0f, 0.0f, false, 3});
}

MsgChangeSingleGameState::MsgChangeSingleGameState(int state, const std::vector<std::any>& args) {
    if (auto* game = fishingGame()) game->setSingleGameState(state, args);
}

MsgUpdatePlayerMoveLimit::MsgUpdatePlayerMoveLimit() {
    if (auto* c = controller()) c->updateMoveLimit();
}

MsgChangePlayerState::MsgChangePlayerState(int state, const std::vector<std::any>& args) {
    if (auto* c = controller()) c->setStateCase(state, args);
}

MsgApplyChangePlayerBoat::MsgApplyChangePlayerBoat() {
    auto* c = controller();
    if (!c) return;
    // The controller was tested first, so a missing player model is reported only while a game
    // could have used it. The crew, costume, power and length messages keep the same order.
    if (auto* state = player("MsgApplyChangePlayerBoat")) c->changeBoat(state->equippedBoatId());
}

MsgApplyChangePlayerCrew::MsgApplyChangePlayerCrew() {
    auto* c = controller();
    if (!c) return;
    if (auto* state = player("MsgApplyChangePlayerCrew")) c->changeCrew(state->equippedCrewId());
}

MsgApplyChangePlayerCostume::MsgApplyChangePlayerCostume() {
    auto* c = controller();
    if (!c) return;
    if (auto* state = player("MsgApplyChangePlayerCostume")) c->changeCostume(state->equippedCostumeId());
}

MsgApplyPlayerPower::MsgApplyPlayerPower() {
    auto* c = controller();
    if (!c) return;
    if (auto* state = player("MsgApplyPlayerPower")) c->setPower(state->rodPower());
}

MsgApplyPlayerLength::MsgApplyPlayerLength() {
    auto* c = controller();
    if (!c) return;
    auto* state = player("MsgApplyPlayerLength");
    if (!state) return;
    const float length = state->fishLineLength();
    const float percent = state->reelLengthPercent();
    // The percentage is a fraction added on top of the base length: a length of 10 with 0.25 gives
    // 10 + 10 * 0.25 = 12.5.
    c->setLength(length + length * percent);
}

// A running fishing game takes the message even if it has no panel, and the scene panels are then
// left alone. Without a game the aquarium is asked first, and the hatchery only when the aquarium
// has no UI.
MsgUISetActiveMainPanel::MsgUISetActiveMainPanel(bool active, bool useFade) {
    if (fishingGame()) {
        if (auto* ui = hud()) ui->setActiveMainPanel(active, useFade);
        return;
    }
    auto* flow = GameServices::gameFlow();
    if (!flow) return;
    if (auto* aquarium = flow->currentSceneUI(eScene::Aquarium)) aquarium->setActiveMainPanel(active, useFade);
    else if (auto* hatchery = flow->currentSceneUI(eScene::Hatchery)) hatchery->setActiveMainPanel(active, useFade);
}

MsgUISetActiveByMovePanel::MsgUISetActiveByMovePanel(bool active, bool useFade) {
    if (auto* ui = hud()) ui->setActiveMainPanelByMove(active, useFade);
}

MsgUISetActiveByFishingPanel::MsgUISetActiveByFishingPanel(bool active, bool useFade) {
    if (auto* ui = hud()) ui->setActiveMainPanelByFishing(active, useFade);
}

MsgUICheckAndShowFishMarkers::MsgUICheckAndShowFishMarkers() {
    if (auto* game = fishingGame()) game->checkAndShowFishMarkers();
}
