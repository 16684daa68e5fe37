#pragma once
// The local player's fishing loop in the single game (normal map and event map): the HUD's button events
// become state changes; it charges and releases the cast, follows the hook into the water, lets the player
// strike and reel, enforces the carry limit, answers the rig's move limits, plays the idle popup chains, and
// after the reel delivers the catch (text, sound, analytics, the result window one second later).
#include <functional>

#include "Corvex/EventBus/BaseEventArgs.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerControllerBase.h"

class UIFishingGameBase;
class UIWaterDepth;
class UIRadarButton;
class UIMoveGuide;

class SinglePlayerController : public PlayerControllerBase {
public:
    using PlayerControllerBase::Dispose;
    using PlayerControllerBase::setStateCase;

    static constexpr const char* kResPath = "PlayerController/SinglePlayerController";
    static constexpr float kChargeRate = 1.2f;
    static constexpr float kFullCharge = 1.0f;
    static constexpr float kWindUpForce = -5200.0f;
    static constexpr float kFailPause = 1.0f;
    static constexpr float kResultDelay = 1.0f;

    // The single game's wiring of its player, in order: a controller on a new object under `parent`,
    // initialised with the record and set to None, then the rig built from its status and attached. The
    // game mode then calls setStateCase(Idle) when play begins, and each frame update() before the rig's
    // frameUpdate(). Null (with an error line) when the rig's template is missing.
    static SinglePlayerController* create(Engine::Object* parent, const PlayerControllerInitData& initData);
    // A rig for this controller's status, attached to it.
    Player* createPlayer(Engine::Object* parent = nullptr);

    void initialize(const PlayerControllerInitData& initData) override;
    void initializeStatus() override;
    void initializeStateMachine() override;
    void attachPlayer(Player* player) override;
    void detachPlayer() override;
    void setDamage() override;
    void changeBaitSize(eSizeType baitSize, bool isItem) override;
    void useItem(eAbilityType type) override;
    void updateMoveLimit() override;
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

    void onSetActiveBuffEvent(Corvex::Events::BaseEventArgs& args);
    void onMoveOver(Player::MoveOver limit);
    void onMoveButtonEvent(Corvex::Events::BaseEventArgs& args);
    void onControlPowerButtonEvent(Corvex::Events::BaseEventArgs& args);
    void onReelingButtonEvent(Corvex::Events::BaseEventArgs& args);

    void showPopupSequence();
    void showUpdatePopUpSequence();
    // When the reel is in: the analytics, the rescue windows, and after a catch the delayed result window.
    void openSuccessWindow();

    float controlPower() const { return m_controlPower; }
    // The rod tip's height above the water: the reel is done once the line is this short.
    float rodTipHeight() const;

protected:
    void Dispose(bool disposing) override;

    void onStateIdle_Begin(const Corvex::StateArgs& args) override;
    void onStateIdle_Update() override;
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
    UIFishingGameBase* fishingUI() const;
    UIWaterDepth* waterDepth() const;
    UIRadarButton* radarButton() const;
    UIMoveGuide* moveGuide() const;
    static Engine::Routine coDelayOpenSuccessWindow(Engine::Ref<SinglePlayerController> self);
    static Engine::Routine coInhouseAd(Engine::Ref<SinglePlayerController> self, int fishId);

    std::function<void()> m_vibrateOneShot;
    float m_controlPower = 0.0f;
    int m_moveOverListener = 0;
    bool m_buttonHandlers = false;
    bool m_buffListener = false;
    Engine::RoutineHandle m_coFail;
    Engine::RoutineHandle m_coSuccess;
};
