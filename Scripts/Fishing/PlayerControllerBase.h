#pragma once
// The brain of one fisherman: the player's numbers (PlayerStatus), the outcome of the current bite
// (FishingResult) and the nine-state fishing loop. It drives the boat rig it is attached to and reaches the
// HUD only through the event bus and the game UI it was given. The base holds the shared operations; the
// controllers of the single game and of a match override the inputs and the state handlers.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Corvex/Pattern/StateFunction.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Fishing/FishTarget.h"
#include "Scripts/Fishing/FishingResult.h"
#include "Scripts/Fishing/PlayerControllerInitData.h"
#include "Scripts/Fishing/PlayerRigController.h"
#include "Scripts/Fishing/PlayerStatus.h"
#include "Scripts/Game/Services/IFishingPlay.h"

class Player;
class PlayerHook;
class UIGameBase;
enum class PlayerMoveDirection : int;

// A list of handlers an input raises before its own work.
template <class... Args>
class ControllerEvent {
public:
    using Handler = std::function<void(Args...)>;
    int add(Handler h) {
        m_handlers.emplace_back(m_next, std::move(h));
        return m_next++;
    }
    void remove(int id) { std::erase_if(m_handlers, [id](const auto& e) { return e.first == id; }); }
    void clear() { m_handlers.clear(); }
    bool empty() const { return m_handlers.empty(); }
    void invoke(Args... args) const {
        const auto copy = m_handlers;
        for (const auto& [id, h] : copy)
            if (h) h(args...);
    }

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_next = 1;
};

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

    PlayerControllerBase();
    ~PlayerControllerBase() override;

    // Copies the record, then builds the status and registers the states.
    virtual void initialize(const PlayerControllerInitData& initData);
    virtual void initializeStatus() {}
    virtual void initializeStateMachine() {}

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
    virtual void useItem(eAbilityType type) { (void)type; }
    void setFishingResult(eFishingResult result, int fishId) override;
    virtual void update() {}

    // FishTarget (the field fish)
    bool isFishingActive() const override { return getCurStateCase() != static_cast<int>(eState::None); }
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

    // The nine inputs: the base only raises their events.
    virtual void inputMoveStart(MoveDirection direction) { onMoveStart.invoke(direction); }
    virtual void inputMove(MoveDirection direction) { onMove.invoke(direction); }
    virtual void inputMoveEnd(MoveDirection direction) { onMoveEnd.invoke(direction); }
    virtual void inputControlPowerStart() { onControlPowerStart.invoke(); }
    virtual void inputControlPower() { onControlPower.invoke(); }
    virtual void inputControlPowerEnd() { onControlPowerEnd.invoke(); }
    virtual void inputReelingStart() { onReelingStart.invoke(); }
    virtual void inputReeling() { onReeling.invoke(); }
    virtual void inputReelingEnd() { onReelingEnd.invoke(); }
    void disposeInputs();

    Player* player() const { return m_player.get(); }
    PlayerStatus& status() { return m_status; }
    const PlayerStatus& status() const { return m_status; }
    const FishingResult& fishingResult() const { return m_fishingResult; }
    UIGameBase* uiGame() const { return m_uiGame.get(); }
    const std::string& userId() const { return m_userId; }

    ControllerEvent<MoveDirection> onMoveStart, onMove, onMoveEnd;
    ControllerEvent<> onControlPowerStart, onControlPower, onControlPowerEnd;
    ControllerEvent<> onReelingStart, onReeling, onReelingEnd;

protected:
    void Dispose(bool disposing) override;

    // The state handlers (nothing in the base).
    virtual void onStateIdle_Begin(const Corvex::StateArgs&) {}
    virtual void onStateIdle_Update() {}
    virtual void onStateMove_Begin(const Corvex::StateArgs&) {}
    virtual void onStateMove_Update() {}
    virtual void onStateMove_End() {}
    virtual void onStateControlPower_Begin(const Corvex::StateArgs&) {}
    virtual void onStateControlPower_Update() {}
    virtual void onStateControlPower_End() {}
    virtual void onStateCasting_Begin(const Corvex::StateArgs&) {}
    virtual void onStateCasting_Update() {}
    virtual void onStateCasting_End() {}
    virtual void onStateReeling_Begin(const Corvex::StateArgs&) {}
    virtual void onStateReeling_Update() {}
    virtual void onStateReeling_End() {}
    virtual void onStateReelingFinish_Begin(const Corvex::StateArgs&) {}
    virtual void onStateReelingFinish_Update() {}
    virtual void onStateReelRewind_Begin(const Corvex::StateArgs&) {}
    virtual void onStateReelRewind_Update() {}
    virtual void onStateFail_Begin(const Corvex::StateArgs&) {}

    // Registers the nine states; each flag says whether that handler of the state is bound.
    struct CaseHandlers {
        bool begin = false, update = false, end = false;
    };
    void registerStates(const std::array<CaseHandlers, 9>& handlers);

    PlayerHook* hook() const;
    // The Common table's value, 0 when missing.
    static float commonFloat(int id);
    static int commonInt(int id);

    Corvex::StateFunction m_stateMachine;
    PlayerStatus m_status;
    FishingResult m_fishingResult;
    Engine::Ref<Player> m_player;
    Engine::Ref<UIGameBase> m_uiGame;
    std::string m_userId;
    ePlayer m_playerType = ePlayer::Own;

private:
    class HookAccess;
    std::unique_ptr<HookAccess> m_hookAccess;
};
