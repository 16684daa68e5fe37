/*
 * Shows the price of a fish caught in a PVP match and carries out the player's choice between gold
 * and bait. initialize keeps the fish id and fills the texts; a button handler copies that id into
 * the callback it hands to onClose, and the static close functions look the fish up again from it.
 * Those functions go on only while the current game is a PVP match. They change the user's own
 * data first, then send the choice over the network, then send the local hook messages. Prices
 * come from the static helpers, so popup and sale share one rounding rule.
 */
#include "Scripts/UI/Window/UIPVPSuccessWindow/UIPVPSuccessWindow.h"

#include <cmath>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Scripts/Constant/eStringGrade.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Fishing/PlayerControllerBase.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIPVPSuccessWindow/UIPVPSuccessWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<UIPVPSuccessWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPSuccessWindow>("UIPVPSuccessWindow")
        .base<UIGameWindow>()
        .field("m_fishLayoutGroupItem", &UIPVPSuccessWindow::m_fishLayoutGroupItem)
        .field("m_textName", &UIPVPSuccessWindow::m_textName)
        .field("m_textPrice", &UIPVPSuccessWindow::m_textPrice)
        .field("m_textBonusPrice", &UIPVPSuccessWindow::m_textBonusPrice)
        .method("onSell", &UIPVPSuccessWindow::onSell)
        .method("onUseBait", &UIPVPSuccessWindow::onUseBait);

using Kesh::Network::Tidecrest::CatchFishPopupSelect;
using Kesh::Network::Tidecrest::NetManager;

const FishRow* fishRow(int id) { return UserTimeSupport::findRow<FishTable>(eTable::Fish, id); }

// With no row for the equipped crew the rate is 0, so the fish sells at its plain price and the
// bonus text stays empty.
float crewBonusRate() {
    const CrewRow* crew = UserTimeSupport::findRow<CrewTable>(eTable::Crew, User::instance().userCrew().equipId());
    return crew ? crew->goldBonusRate : 0.0f;
}

// A float cut toward zero; NaN and values beyond an int read as 0.
int truncate(float value) {
    // The check has to come before the cast, because converting a float that does not fit an int
    // is undefined behaviour. As a float 2147483647 rounds up to 2147483648, which is why the
    // comparison is >= and not >.
    if (!std::isfinite(value) || value >= 2147483647.0f || value <= -2147483647.0f) return 0;
    return static_cast<int>(value);
}

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

// The match game when it is still the current game, with its own controller; none otherwise.
PlayerControllerBase* ownMatchController() {
    IFishingGame* game = HudSupport::fishingGame();
    if (!game || game->gameType() != eGameType::PVP) return nullptr;
    return dynamic_cast<PlayerControllerBase*>(game->getPlayerControllerBySide(ePlayer::Own));
}

// Kept apart from ownMatchController: a match can be current while its own controller is missing,
// and a sale then still pays its gold and sends the choice.
bool matchIsCurrent() {
    IFishingGame* game = HudSupport::fishingGame();
    return game && game->gameType() == eGameType::PVP;
}

// Any missing link in the chain gives null, so callers can pass a null controller straight in.
Engine::Transform* hookOf(PlayerControllerBase* c) {
    Player* p = c ? c->player() : nullptr;
    PlayerHook* h = p ? p->playerHook() : nullptr;
    return h ? h->transform() : nullptr;
}

void sendPopup(CatchFishPopupSelect select) {
    if (NetManager* net = NetManager::instance()) net->SendC_CatchFishPopup(select);
}
}  // namespace

void UIPVPSuccessWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_fishLayoutGroupItem.empty(), "UIPVPSuccessWindow m_fishLayoutGroupItem is null");
    Corvex::Console::check(!m_textName.empty(), "UIPVPSuccessWindow m_textName is null");
    Corvex::Console::check(!m_textPrice.empty(), "UIPVPSuccessWindow m_textPrice is null");
    Corvex::Console::check(!m_textBonusPrice.empty(), "UIPVPSuccessWindow m_textBonusPrice is null");
}

int UIPVPSuccessWindow::bonusPrice(int pvpPrice, float goldBonusRate) {
    // For a price of 150 and a rate of 0.25 the product is 37.5, which gives a bonus of 37.
    return truncate(goldBonusRate * static_cast<float>(pvpPrice));
}

int UIPVPSuccessWindow::sellPrice(int pvpPrice, float goldBonusRate) {
    // The sum is cut once, after the price is added: 150 at 0.25 is 187.5 and pays 187. A sum
    // outside the int range becomes 0, and onCloseBySell then credits nothing.
    return truncate(goldBonusRate * static_cast<float>(pvpPrice) + static_cast<float>(pvpPrice));
}

eSizeType UIPVPSuccessWindow::baitSizeOf(eSizeType fishSize) {
    return fishSize == eSizeType::BigHuge ? eSizeType::Huge : fishSize;
}

void UIPVPSuccessWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIPVPSuccessWindowCreateData*>(&createData);
    // A record of another type leaves id 0, which goes through the same lookup and error path as
    // an unknown fish.
    m_fishId = data ? data->fishId : 0;
    const FishRow* fish = fishRow(m_fishId);
    if (!fish) {
        Corvex::Console::error("UIPVPSuccessWindow: fish {0} is not found", m_fishId);
        setText(m_textName, "");
        setText(m_textPrice, "0");
        setText(m_textBonusPrice, "");
        // The fish cell is left uninitialized here. The buttons still work on the unknown id:
        // selling closes with 0 gold, using it as bait does nothing.
        return;
    }
    setText(m_textName, StringHelper::get(fish->nameId));
    setText(m_textPrice, ExtensionHelper::intComma(fish->pvpPrice));
    const float rate = crewBonusRate();
    // The sign depends on the rate and not on the rounded bonus, so a price of 3 at 0.1 shows
    // "+0".
    setText(m_textBonusPrice, rate > 0.0f ? "+" + ExtensionHelper::intComma(bonusPrice(fish->pvpPrice, rate)) : std::string());
    if (UIFishLayoutGroupItem* cell = m_fishLayoutGroupItem.get()) {
        UIFishLayoutGroupItemCreateData cellData;
        cellData.tableId = m_fishId;
        cellData.forceActiveIcon = true;
        cell->initialize(&cellData);
    }
}

void UIPVPSuccessWindow::onSell() {
    // Copied to a local so that the callback, which runs after the close, does not need the
    // window.
    const int fishId = m_fishId;
    onClose([fishId] { onCloseBySell(fishId); });
}

void UIPVPSuccessWindow::onUseBait() {
    const FishRow* fish = fishRow(m_fishId);
    const eFishType type = fish ? fish->fishType : eFishType::None;
    // A decoration cannot be bait: the toast says so and the popup stays open, leaving the sale
    // available.
    if (type == eFishType::Deco) {
        GameUIManager::instance()->openToastWindow(StringHelper::get(kTextDecoBait), nullptr, 1.0f, true);
        return;
    }
    // Other types, and None for a missing row, ignore the press without closing.
    if (type != eFishType::Fish) return;
    const int fishId = m_fishId;
    onClose([fishId] { onCloseByUseBait(fishId); });
}

void UIPVPSuccessWindow::onCloseBySell(int fishId) {
    // A match that ended meanwhile gets neither gold nor commands.
    if (!matchIsCurrent()) return;
    const FishRow* fish = fishRow(fishId);
    // The price is worked out anew with the crew equipped at this moment; a missing fish row gives
    // 0.
    const int gold = fish ? sellPrice(fish->pvpPrice, crewBonusRate()) : 0;
    User& user = User::instance();
    if (gold > 0) user.userCurrency().increaseGold(gold);
    PlayerControllerBase* own = ownMatchController();
    // The bait size goes back only when no BaitGrade item is equipped; with one equipped it is
    // left as it is.
    if (own && !user.userOptionItem().isEquip(eAbilityType::BaitGrade)) own->resetBaitSize();
    sendPopup(CatchFishPopupSelect::Sell);
    MsgPopDisappearEffect(hookOf(own), true);
    MsgResetPVPPlayerHangedFish{ePlayer::Own};
    using Corvex::Events::EventManager;
    // Raised for a zero sale too, which then reads "+0".
    EventManager::Invoke(EventManager::Allocate<UITriggerTextPopEventArgs>()->Config(eTriggerText::Gold, "+" + ExtensionHelper::intComma(gold)));
}

void UIPVPSuccessWindow::onCloseByUseBait(int fishId) {
    if (!matchIsCurrent()) return;
    UserOptionItem& options = User::instance().userOptionItem();
    // Unequipping comes first, so the lookup below reports what the slot holds afterwards. A
    // failed lookup or a negative id is sent as 0.
    options.unequip(eAbilityType::BaitGrade);
    int left = 0;
    if (!options.tryGetEquipIdByAbility(eAbilityType::BaitGrade, left) || left < 0) left = 0;
    if (NetManager* net = NetManager::instance()) net->SendC_EquipItem(static_cast<int>(eAbilityType::BaitGrade), left);
    PlayerControllerBase* own = ownMatchController();
    Player* rig = own ? own->player() : nullptr;
    PlayerHook* hook = rig ? rig->playerHook() : nullptr;
    // The bait takes the fish's size only while a fish still hangs on the hook. The test stands
    // before the pop and reset messages for that hook.
    if (own && hook && hook->hangedFish()) {
        const FishRow* fish = fishRow(fishId);
        own->changeBaitSize(baitSizeOf(fish ? fish->eSizeType : eSizeType::None), false);
        Corvex::Console::trace("Bait Size : {0}", std::string(Engine::enumName(own->status().curBaitSize)));
    }
    sendPopup(CatchFishPopupSelect::UseBait);
    MsgPopDisappearEffect(hookOf(own), true);
    MsgResetPVPPlayerHangedFish{ePlayer::Own};
    // Read after the change above, so the toast names the new size. Without a controller it names
    // grade 0.
    const int size = own ? static_cast<int>(own->status().curBaitSize) : 0;
    GameUIManager::instance()->openToastWindow(StringHelper::get(kTextBaitChanged, {eStringGrade::get(size)}), nullptr, 1.0f, true);
}
