#include "Scripts/Fishing/PlayerControllerBase.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/TypeInfo.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Game/UIGameBase.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBuff.h"
#include "Scripts/User/UserStatus.h"
#include "Scripts/User/UserTimeSupport.h"

// The player model's view of the rig's hook: the fish on it and its colour.
class PlayerControllerBase::HookAccess final : public IPlayerHook {
public:
    explicit HookAccess(PlayerControllerBase& owner) : m_owner(owner) {}
    IFieldFish* hangedFish() override {
        PlayerHook* h = m_owner.hook();
        return h ? dynamic_cast<IFieldFish*>(h->hangedFish()) : nullptr;
    }
    void unhang() override {
        if (PlayerHook* h = m_owner.hook()) h->unhang();
    }
    void setColorBySizeType(eSizeType type) override {
        if (PlayerHook* h = m_owner.hook()) h->setColorBySizeType(type);
    }

private:
    PlayerControllerBase& m_owner;
};

PlayerControllerBase::PlayerControllerBase() : m_hookAccess(std::make_unique<HookAccess>(*this)) {}
PlayerControllerBase::~PlayerControllerBase() = default;

void PlayerControllerBase::initialize(const PlayerControllerInitData& initData) {
    m_userId = initData.userId;
    m_uiGame = Engine::Ref<UIGameBase>(initData.uiGame);
    m_playerType = initData.playerType;
    initializeStatus();
    initializeStateMachine();
}

void PlayerControllerBase::registerStates(const std::array<CaseHandlers, 9>& handlers) {
    using Self = PlayerControllerBase;
    struct Bound {
        void (Self::*begin)(const Corvex::StateArgs&);
        void (Self::*update)();
        void (Self::*end)();
    };
    // Bound through the virtual handlers, so a subclass's override is what runs.
    const std::array<Bound, 9> table = {{
        {nullptr, nullptr, nullptr},
        {&Self::onStateIdle_Begin, &Self::onStateIdle_Update, nullptr},
        {&Self::onStateMove_Begin, &Self::onStateMove_Update, &Self::onStateMove_End},
        {&Self::onStateControlPower_Begin, &Self::onStateControlPower_Update, &Self::onStateControlPower_End},
        {&Self::onStateCasting_Begin, &Self::onStateCasting_Update, &Self::onStateCasting_End},
        {&Self::onStateReeling_Begin, &Self::onStateReeling_Update, &Self::onStateReeling_End},
        {&Self::onStateReelingFinish_Begin, &Self::onStateReelingFinish_Update, nullptr},
        {&Self::onStateFail_Begin, nullptr, nullptr},
        {&Self::onStateReelRewind_Begin, &Self::onStateReelRewind_Update, nullptr},
    }};
    m_stateMachine.initialize();
    for (int i = 0; i < 9; ++i) {
        const Bound& b = table[static_cast<size_t>(i)];
        const CaseHandlers& on = handlers[static_cast<size_t>(i)];
        Corvex::StateFunctionCase::ArgAction begin;
        Corvex::StateFunctionCase::Action update, end;
        if (on.begin && b.begin) begin = [this, f = b.begin](const Corvex::StateArgs& a) { (this->*f)(a); };
        if (on.update && b.update) update = [this, f = b.update] { (this->*f)(); };
        if (on.end && b.end) end = [this, f = b.end] { (this->*f)(); };
        m_stateMachine.addCase(i, Corvex::StateFunctionCase(std::move(begin), std::move(update), std::move(end)));
    }
}

void PlayerControllerBase::attachPlayer(Player* player) { m_player = Engine::Ref<Player>(player); }
void PlayerControllerBase::detachPlayer() { m_player = {}; }

PlayerHook* PlayerControllerBase::hook() const {
    Player* p = m_player.get();
    return p ? p->playerHook() : nullptr;
}

IPlayerHook* PlayerControllerBase::playerHook() { return m_player.get() ? m_hookAccess.get() : nullptr; }

void PlayerControllerBase::setStateCase(int state, const std::vector<std::any>& args) {
    m_stateMachine.setCase(state, args);
}

void PlayerControllerBase::setDamage() { m_status.curBaitHp = std::max(m_status.curBaitHp - 1, 0); }
void PlayerControllerBase::resetHP() { m_status.curBaitHp = m_status.defaultBaitHp; }

void PlayerControllerBase::setFishingResult(eFishingResult result, int fishId) {
    m_fishingResult.result = result;
    m_fishingResult.fishId = fishId;
}

bool PlayerControllerBase::tryGetBaitGuardValue(float& value) const {
    auto it = m_status.equipItems.find(eAbilityType::BaitGuard);
    if (it == m_status.equipItems.end() || it->second <= 0) return false;
    const OptionItemRow* row = UserTimeSupport::findRow<OptionItemTable>(eTable::OptionItem, it->second);
    if (!row) return false;
    value = row->abilityValue;
    return true;
}

Engine::Vector3 PlayerControllerBase::hookPosition() const {
    PlayerHook* h = hook();
    // No rig: a point above the water, which no fish bites.
    return h ? h->position() : Engine::Vector3{0.0f, 1.0f, 0.0f};
}

bool PlayerControllerBase::isHookHidden() const {
    PlayerHook* h = hook();
    return h && h->isHide();
}

Engine::Component* PlayerControllerBase::hangedFish() const {
    PlayerHook* h = hook();
    return h ? h->hangedFish() : nullptr;
}

void PlayerControllerBase::hangFish(Engine::Component* fish) {
    if (PlayerHook* h = hook()) h->hang(fish);
}

void PlayerControllerBase::changeBaitSize(eSizeType baitSize, bool isItem) {
    (void)isItem;
    m_status.curBaitSize = static_cast<eSizeType>(
        std::max(static_cast<int>(m_status.defaultBaitSize), static_cast<int>(baitSize)));
    if (PlayerHook* h = hook()) {
        h->setColorBySizeType(m_status.curBaitSize);
        // The colour reset stops the hide-bait flashing.
        if (hasEquipItem(eAbilityType::HideBait)) h->setActiveHideBaitEffect(true);
    }
    Corvex::Console::trace("Bait Changed: {0}", std::string(Engine::enumName(m_status.curBaitSize)));
}

bool PlayerControllerBase::hasEquipItem(eAbilityType type) const {
    auto it = m_status.equipItems.find(type);
    return it != m_status.equipItems.end() && it->second > 0;
}

void PlayerControllerBase::setActiveEquipItemEffect(bool active, eAbilityType type) {
    PlayerHook* h = hook();
    auto optionRow = [](int id) { return UserTimeSupport::findRow<OptionItemTable>(eTable::OptionItem, id); };
    auto entry = m_status.equipItems.find(type);
    const bool hasEntry = entry != m_status.equipItems.end();
    switch (type) {
        case eAbilityType::BaitGuard:
            if (h) h->setActiveBaitGuardEffect(active);
            break;
        case eAbilityType::HideBait:
            if (h) h->setActiveHideBaitEffect(active);
            break;
        case eAbilityType::BaitGrade:
            if (!hasEntry) break;
            if (entry->second >= 1) {
                const OptionItemRow* row = optionRow(entry->second);
                changeBaitSize(static_cast<eSizeType>(row ? static_cast<int>(row->abilityValue) : 0), true);
            } else {
                changeBaitSize(User::instance().userStatus().eCurrentBaitSize(), false);
            }
            break;
        case eAbilityType::Fish:
            break;
        case eAbilityType::Sinker:
            if (active && !hasEntry) break;
            if (!h) break;
            if (active && entry->second >= 1) {
                if (const OptionItemRow* row = optionRow(entry->second)) {
                    h->setSinkSpeed(row->abilityValue);
                    h->setSinker(row->resId);
                }
            } else {
                h->setSinkSpeed(commonFloat(static_cast<int>(eCommon::SinkSpeed)));
                h->setSinker(0);
            }
            break;
        default:
            break;
    }
}

void PlayerControllerBase::updateMoveLimit() {
    if (const BoatRow* row = UserTimeSupport::findRow<BoatTable>(eTable::Boat, m_status.boatId))
        m_status.boatMoveLimit = row->move;
}

void PlayerControllerBase::changeBoat(int boatId) {
    m_status.boatId = boatId;
    if (const BoatRow* row = UserTimeSupport::findRow<BoatTable>(eTable::Boat, boatId)) {
        m_status.boatSpeed = row->speed;
        m_status.boatMoveLimit = row->move;
        m_status.carryLimit = row->carry;
    } else {
        Corvex::Console::error("Boat row {0} not found", boatId);
    }
    if (Player* p = m_player.get())
        if (Boat* boat = p->boat()) boat->setBoat(boatId);
}

void PlayerControllerBase::changeCostume(int costumeId) {
    m_status.costumeId = costumeId;
    Player* p = m_player.get();
    if (!p) return;
    Crew* crew = p->crew();
    PlayerHook* h = p->playerHook();
    if (!crew || !h) return;
    crew->setCostume(costumeId);
    h->setJointConnectBody(crew->rodEndRigidbody());
    if (FishLine* line = p->fishLine())
        if (crew->rodEndRigidbody()) line->setLine(crew->rodEndRigidbody()->transform(), h->transform());
}

void PlayerControllerBase::setPower(float power) {
    m_status.power = power + static_cast<float>(User::instance().userBuff().getBuffValue(eBuffType::Rod));
}

void PlayerControllerBase::disposeInputs() {
    for (auto* e : {&onMoveStart, &onMove, &onMoveEnd}) e->clear();
    for (auto* e : {&onControlPowerStart, &onControlPower, &onControlPowerEnd, &onReelingStart, &onReeling,
                    &onReelingEnd})
        e->clear();
}

void PlayerControllerBase::Dispose(bool disposing) { DisposableBehaviour::Dispose(disposing); }

float PlayerControllerBase::commonFloat(int id) {
    auto& tables = GameTableManager::instance();
    return tables.isLoaded() ? tables.getCommonFloatValue(static_cast<eCommon>(id)) : 0.0f;
}

int PlayerControllerBase::commonInt(int id) { return UserTimeSupport::commonInt(static_cast<eCommon>(id)); }
