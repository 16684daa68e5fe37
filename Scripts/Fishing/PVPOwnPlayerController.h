#pragma once
// The local player's fishing loop in a match. It plays like the single game's controller without its carry
// limit, tutorials, popup chains, rescue windows and move-more ad, and reports to the match: cast start
// (friend match), cast end, each catch with its match score (to the session in a friend match, to the bot
// flow in a bot match), and the option item left in a slot after each use. After a catch, once the match
// still plays, it opens the match's catch popup. Once the match has ended (state None) nothing brings it
// back to fishing: the delayed steps of a cast that was under way are dropped.
#include <functional>

#include "Corvex/EventBus/BaseEventArgs.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Fishing/PVPPlayerControllerInitData.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerControllerBase.h"

class BotPVPGameController;
class PVPGameController;
class UIFishingGameBase;
class UIWaterDepth;
class UIRadarButton;
class UIMoveGuide;

class PVPOwnPlayerController : public PlayerControllerBase {
public:
    using PlayerControllerBase::Dispose;
    using PlayerControllerBase::initialize;
    using PlayerControllerBase::setStateCase;

    static constexpr const char* kResPath = "PlayerController/PVPOwnPlayerController";
    static constexpr float kChargeRate = 1.2f;
    static constexpr float kFullCharge = 1.0f;
    static constexpr float kWindUpForce = -5200.0f;
    static constexpr float kFailPause = 1.0f;
    static constexpr float kResultDelay = 1.0f;

    void initialize(const PVPPlayerControllerInitData& initData);
    void initializeStatus() override;
    void initializeStateMachine() override;
    void attachPlayer(Player* player) override;
    void detachPlayer() override;
    void setDamage() override;
    void changeBaitSize(eSizeType baitSize, bool isItem) override;
    void useItem(eAbilityType type) override;
    void setFishingResult(eFishingResult result, int fishId) override;
    void update() override;

    void inputMoveStart(MoveDirection direction) override;
    void inputMove(MoveDirection direction) override;
    void inputMoveEnd(MoveDirection direction) override;
    void inputControlPowerStart() override;
    void inputControlPower() override;
    void inputControlPowerEnd() override;
    void inputReelingStart() override;
    void inputReeling() override;
    void inputReelingEnd() override;

    void onMoveOver(Player::MoveOver limit);
    void onMoveButtonEvent(Corvex::Events::BaseEventArgs& args);
    void onControlPowerButtonEvent(Corvex::Events::BaseEventArgs& args);
    void onReelingButtonEvent(Corvex::Events::BaseEventArgs& args);

    // When the reel is in: after a catch the delayed catch popup, else straight back to Idle.
    void openPVPSuccessWindow();

    BotPVPGameController* botGameController() const { return m_botGameController.get(); }
    // True in a match against the bot.
    bool isBotMatch() const;
    float controlPower() const { return m_controlPower; }
    float rodTipHeight() const;

protected:
    void Dispose(bool disposing) override;

    void onStateIdle_Begin(const Corvex::StateArgs& args) override;
    void onStateMove_Begin(const Corvex::StateArgs& args) override;
    void onStateMove_Update() override;
    void onStateMove_End() override;
    void onStateControlPower_Begin(const Corvex::StateArgs& args) override;
    void onStateControlPower_End() override;
    void onStateCasting_Begin(const Corvex::StateArgs& args) override;
    void onStateReeling_Begin(const Corvex::StateArgs& args) override;
    void onStateReeling_Update() override;
    void onStateReelingFinish_Begin(const Corvex::StateArgs& args) override;
    void onStateReelRewind_Begin(const Corvex::StateArgs& args) override;
    void onStateReelRewind_Update() override;
    void onStateFail_Begin(const Corvex::StateArgs& args) override;

private:
    void castRelease();
    void landing();
    void addButtonHandlers();
    void removeButtonHandlers();
    void setFishingButtonMode(int mode);
    void changeCamera(int cameraState, Engine::Transform* target, std::vector<std::any> args = {});
    void triggerText(eTriggerText kind, const std::string& text);
    bool inState(eState state) const { return getCurStateCase() == static_cast<int>(state); }
    // The match flow in use: the real one when it is active, else the bot one.
    PVPGameController* flowController() const;
    UIFishingGameBase* fishingUI() const;
    UIWaterDepth* waterDepth() const;
    UIRadarButton* radarButton() const;
    UIMoveGuide* moveGuide() const;
    static Engine::Routine coDelayOpenSuccessWindow(Engine::Ref<PVPOwnPlayerController> self);

    Engine::Ref<BotPVPGameController> m_botGameController;
    std::function<void()> m_vibrateOneShot;
    float m_controlPower = 0.0f;
    int m_moveOverListener = 0;
    bool m_buttonHandlers = false;
    Engine::RoutineHandle m_coFail;
    Engine::RoutineHandle m_coSuccess;
};
