#pragma once
// The brain of one fisherman: the player's numbers (PlayerStatus), the outcome of the current bite
// (FishingResult) and the nine-state fishing loop. It drives the boat rig it is attached to and reaches the
// HUD only through the event bus and the game UI it was given. The base holds the shared operations and the
// loop of a player on this device (the HUD's buttons, charge, cast, strike, reel, the result): the single game
// and the match's own player fill in the small hooks where their modes differ; the other player of a match
// takes no inputs and overrides the state handlers it plays differently.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/Pattern/StateFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Signal.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/FishTarget.h"
#include "Scripts/Fishing/FishingResult.h"
#include "Scripts/Fishing/PlayerControllerInitData.h"
#include "Scripts/Fishing/PlayerRigController.h"
#include "Scripts/Fishing/PlayerStatus.h"
#include "Scripts/Services/IFishingPlay.h"

class Player;
class PlayerHook;
class IFishingHud;
class FishRow;
enum class PlayerMoveDirection : int;

class UIBoatMoveButtonInputEventArgs;
class UIButtonInputEventArgs;

class PlayerControllerBase : public Corvex::DisposableBehaviour,
                             public PlayerRigController,
                             public FishTarget,
                             public IPlayerController {
public:
    using DisposableBehaviour::Dispose;
    using MoveDirection = PlayerMoveDirection;

    enum class eState : int {
        None = 0,
        Idle = 1,
        Move = 2,
        ControlPower = 3,
        Casting = 4,
        Reeling = 5,
        ReelingFinish = 6,
        Fail = 7,
        ReelRewind = 8,
    };

    static constexpr float kChargeRate = 1.2f;
    static constexpr float kFullCharge = 1.0f;
    static constexpr float kWindUpForce = -5200.0f;
    static constexpr float kFailPause = 1.0f;
    static constexpr float kResultDelay = 1.0f;

    PlayerControllerBase();
    ~PlayerControllerBase() override;

    // Copies the record, then builds the status and registers the states.
    virtual void initialize(const PlayerControllerInitData& initData);
    virtual void initializeStatus() {}
    // The nine states with the handlers a player on this device binds.
    virtual void initializeStateMachine();

    // PlayerRigController
    void attachPlayer(Player* player) override;
    void detachPlayer() override;
    float boatSpeed() const override { return m_status.boatSpeed; }
    float boatMoveLimit() const override { return m_status.boatMoveLimit; }
    float mapMoveLimit() const override { return m_status.mapMoveLimit; }
    eSizeType curBaitSize() const override { return m_status.curBaitSize; }
    ePlayer playerType() const override { return m_playerType; }
    bool hasEquipItem(eAbilityType type) const override;
    void setActiveEquipItemEffect(bool active, eAbilityType type) override;

    void setDamage() override;
    virtual void resetHP();
    virtual void changeBaitSize(eSizeType baitSize, bool isItem);
    void resetBaitSize() { changeBaitSize(m_status.defaultBaitSize, false); }
    // A player on this device uses up one of the user's items of that slot.
    virtual void useItem(eAbilityType type);
    void setFishingResult(eFishingResult result, int fishId) override;
    virtual void update() { m_stateMachine.update(); }

    // FishTarget (the field fish)
    // One bite a cast: once a fish has bitten (caught or failed) no other fish takes the bait until the
    // result is delivered, so a failure is told once and never overwritten by a later bite.
    bool isFishingActive() const override {
        return getCurStateCase() != static_cast<int>(eState::None) && m_fishingResult.result == eFishingResult::None;
    }
    int curBaitHp() const override { return m_status.curBaitHp; }
    float rodPower() const override { return m_status.power; }
    bool tryGetBaitGuardValue(float& value) const override;
    Engine::Vector3 hookPosition() const override;
    bool isHookHidden() const override;
    Engine::Component* hangedFish() const override;
    void hangFish(Engine::Component* fish) override;

    // IPlayerController (the game messages)
    void setStateCase(int state, const std::vector<std::any>& args) override;
    void setStateCase(eState state) { setStateCase(static_cast<int>(state), {}); }
    void updateItem(int itemId, int itemCount) override { m_status.items[itemId] = itemCount; }
    void updateEquipItem(eAbilityType type, int itemId) override { m_status.equipItems[type] = itemId; }
    void updateEquipItemEffect(eAbilityType type) override { setActiveEquipItemEffect(hasEquipItem(type), type); }
    void updateMoveLimit() override;
    void changeBoat(int boatId) override;
    void changeCrew(int crewId) override { m_status.crewId = crewId; }
    void changeCostume(int costumeId) override;
    void setPower(float power) override;
    void setLength(float length) override { m_status.length = length; }
    IPlayerHook* playerHook() override;

    int getCurStateCase() const { return m_stateMachine.curType(); }

    // The nine inputs. Each raises its event; a player on this device acts on it only in its state (and
    // raises nothing outside it), the other player of a match only raises the events.
    virtual void inputMoveStart(MoveDirection direction);
    virtual void inputMove(MoveDirection direction);
    virtual void inputMoveEnd(MoveDirection direction);
    virtual void inputControlPowerStart();
    virtual void inputControlPower();
    virtual void inputControlPowerEnd();
    virtual void inputReelingStart();
    virtual void inputReeling();
    virtual void inputReelingEnd();
    void disposeInputs();

    // The HUD's buttons, turned into the inputs.
    void onMoveButtonEvent(const UIBoatMoveButtonInputEventArgs& args);
    void onControlPowerButtonEvent(const UIButtonInputEventArgs& args);
    void onReelingButtonEvent(const UIButtonInputEventArgs& args);
    // The rig's move limits: a sound, a haptic once per push, a text.
    void onMoveOver(Player::MoveOver limit);

    float controlPower() const { return m_controlPower; }
    // The rod tip's height above the water: the reel is done once the line is this short.
    float rodTipHeight() const;

    Player* player() const { return m_player.get(); }
    PlayerStatus& status() { return m_status; }
    const PlayerStatus& status() const { return m_status; }
    const FishingResult& fishingResult() const { return m_fishingResult; }
    // The scene's game UI; none once it is gone.
    IFishingHud* uiGame() const;
    const std::string& userId() const { return m_userId; }

    // Raised by an input before its own work.
    Engine::Signal<MoveDirection> onMoveStart, onMove, onMoveEnd;
    Engine::Signal<> onControlPowerStart, onControlPower, onControlPowerEnd;
    Engine::Signal<> onReelingStart, onReeling, onReelingEnd;

protected:
    void Dispose(bool disposing) override;

    // The state handlers: the loop of a player on this device.
    virtual void onStateIdle_Begin(const Corvex::StateArgs&);
    virtual void onStateIdle_Update() {}
    virtual void onStateMove_Begin(const Corvex::StateArgs&);
    virtual void onStateMove_Update();
    virtual void onStateMove_End();
    virtual void onStateControlPower_Begin(const Corvex::StateArgs&);
    virtual void onStateControlPower_Update() {}
    virtual void onStateControlPower_End();
    virtual void onStateCasting_Begin(const Corvex::StateArgs&);
    virtual void onStateCasting_Update() {}
    virtual void onStateCasting_End() {}
    virtual void onStateReeling_Begin(const Corvex::StateArgs&);
    virtual void onStateReeling_Update();
    virtual void onStateReeling_End() {}
    virtual void onStateReelingFinish_Begin(const Corvex::StateArgs&);
    virtual void onStateReelingFinish_Update() {}
    virtual void onStateReelRewind_Begin(const Corvex::StateArgs&);
    virtual void onStateReelRewind_Update();
    virtual void onStateFail_Begin(const Corvex::StateArgs&);

    // Where the modes differ.
    // False for the other player of a match: no inputs, no HUD, no camera, no sounds.
    virtual bool isLocalPlayer() const { return true; }
    // True in a match: once its end has set None, the delayed steps of a cast under way are dropped.
    virtual bool staysStoppedAtNone() const { return false; }
    virtual bool canStartMove() { return true; }
    // May refuse the charge (and say why).
    virtual bool canStartCharge() { return true; }
    virtual void onCastStart() {}
    virtual void onReelingStarted() {}
    // The reel is in, before anything is shown.
    virtual void onReelIn() {}
    // The reel is in with a fish on it, after the items were used.
    virtual void onReelInCatch() {}
    // The last step of the reel: the result shown, then back to Idle.
    virtual void afterReel() {}
    virtual void onBoatOver();

    // Shared steps.
    bool inState(eState state) const { return getCurStateCase() == static_cast<int>(state); }
    // The status from the user's own equipment (rod power without buffs, no map limit).
    PlayerStatus statusFromUser() const;
    // The text and the Fail state of a lost fish.
    void failedCatch(eFishingResult result, const FishRow* fish);
    // Where the cast lands: the hook's point plus the line's share of the charge.
    void setCastTarget();
    void castRelease();
    void landing();
    void addButtonHandlers();
    void removeButtonHandlers();
    void setFishingButtonMode(int mode);
    void changeCamera(int cameraState, Engine::Transform* target, std::vector<std::any> args = {});
    void triggerText(eTriggerText kind, const std::string& text);
    static void playSE(int id);

    // Registers the nine states; each flag says whether that handler of the state is bound.
    struct CaseHandlers {
        bool begin = false, update = false, end = false;
    };
    void registerStates(const std::array<CaseHandlers, 9>& handlers);
    using Cases = std::array<CaseHandlers, 9>;
    // The handlers a player on this device binds, by state.
    static Cases playerCases();

    PlayerHook* hook() const;
    // The Common table's value, 0 when missing.
    static float commonFloat(int id);
    static int commonInt(int id);

    Corvex::StateFunction m_stateMachine;
    PlayerStatus m_status;
    FishingResult m_fishingResult;
    Engine::Ref<Player> m_player;
    // The game UI's object, for its liveness; uiGame() answers its HUD face.
    Engine::Ref<Engine::Component> m_uiGame;
    std::string m_userId;
    ePlayer m_playerType = ePlayer::Own;
    float m_controlPower = 0.0f;
    std::function<void()> m_vibrateOneShot;
    Engine::SignalConnection m_moveOverListener;
    std::vector<Corvex::Events::EventSubscription> m_buttonHandlers;
    Engine::RoutineHandle m_coFail;

private:
    // A local player acts on an input in `state` only; the other player only raises the event.
    template <class Raise>
    bool takeInput(eState state, Raise raise) {
        if (isLocalPlayer() && !inState(state)) return false;
        raise();
        return isLocalPlayer();
    }

    class HookAccess;
    std::unique_ptr<HookAccess> m_hookAccess;
};
