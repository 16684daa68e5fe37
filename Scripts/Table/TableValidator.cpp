#include "Scripts/Table/TableValidator.h"

#include <set>

#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/ChestTables.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/CommonTable.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/EventTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/Table/SummonTables.h"

namespace {

std::string tableName(eTable key) {
    for (const auto& info : GameTableManager::tables())
        if (info.key == key) return std::string(info.name);
    return "?";
}

class Checker {
public:
    explicit Checker(const GameTableManager& tables) : m_tables(tables) {}

    template <class T>
    const T& table(eTable key) const {
        return *m_tables.getTable<T>(key);
    }

    bool exists(eTable key, int id) const { return m_tables.existRow(key, id); }

    void problem(eTable table, int rowId, std::string text) {
        m_problems.push_back({tableName(table) + "Table", rowId, std::move(text)});
    }

    // A non-zero id must name a row of the target table.
    void ref(eTable table, int rowId, const char* member, int id, eTable target) {
        if (id != 0 && !exists(target, id))
            problem(table, rowId,
                std::string(member) + " " + std::to_string(id) + " is not a " + tableName(target) + " row");
    }
    // Zero is not allowed either.
    void required(eTable table, int rowId, const char* member, int id, eTable target) {
        if (id == 0) problem(table, rowId, std::string(member) + " is 0");
        else ref(table, rowId, member, id, target);
    }
    void refs(eTable table, int rowId, const char* member, const std::vector<int>& ids, eTable target) {
        for (int id : ids) required(table, rowId, member, id, target);
    }
    // An Item row whose type is the expected one.
    void item(eTable table, int rowId, const char* member, int itemId, const eItemType* expected) {
        if (itemId == 0) return;
        const auto* row = exists(eTable::Item, itemId) ? this->template table<ItemTable>(eTable::Item).getRow(itemId) : nullptr;
        if (!row) {
            problem(table, rowId, std::string(member) + " " + std::to_string(itemId) + " is not an Item row");
            return;
        }
        if (expected && row->itemType != *expected)
            problem(table, rowId, std::string(member) + " " + std::to_string(itemId) + " is an Item of another type");
    }
    void named(eTable target, int id, const char* what) {
        if (!exists(target, id)) problem(target, 0, std::string(what) + " " + std::to_string(id) + " has no row");
    }
    std::vector<TableValidator::Problem> take() { return std::move(m_problems); }

private:
    const GameTableManager& m_tables;
    std::vector<TableValidator::Problem> m_problems;
};

template <class T>
void nextIds(Checker& c, eTable key, const char* member = "nextId") {
    for (const auto& row : c.table<T>(key))
        if (row.nextId > 0) c.ref(key, row.id, member, row.nextId, key);
}

eTable tableOfItemType(eItemType type, bool& hasTable) {
    hasTable = true;
    switch (type) {
        case eItemType::OptionItem: return eTable::OptionItem;
        case eItemType::Boat: return eTable::Boat;
        case eItemType::Crew: return eTable::Crew;
        case eItemType::Ticket: return eTable::Ticket;
        default: hasTable = false; return eTable::Item;
    }
}

}  // namespace

std::string TableValidator::Problem::toString() const {
    return rowId != 0 ? table + " row " + std::to_string(rowId) + ": " + text : table + ": " + text;
}

std::vector<TableValidator::Problem> TableValidator::validate(const GameTableManager& tables) {
    Checker c(tables);
    using T = eTable;

    for (const auto& info : GameTableManager::tables())
        if (tables.getRowCount(info.key) == 0) c.problem(info.key, 0, "has no rows");

    for (const auto& row : c.table<FishTable>(T::Fish)) {
        c.ref(T::Fish, row.id, "resId", row.resId, T::Resource);
        c.refs(T::Fish, row.id, "habitatMapIds", row.habitatMapIds, T::Map);
        c.refs(T::Fish, row.id, "habitatEventMapIds", row.habitatEventMapIds, T::EventMap);
        c.refs(T::Fish, row.id, "pvpMapIds", row.pvpMapIds, T::PVPMap);
        if (row.active && row.fishType != eFishType::None && row.eSizeType == eSizeType::None)
            c.problem(T::Fish, row.id, "an active row has the size None");
    }
    for (const auto& row : c.table<MapTable>(T::Map)) {
        for (auto [member, id] : {std::pair{"fishMapResId", row.fishMapResId}, {"bgMapResId", row.bgMapResId},
                                  {"dayResId", row.dayResId}, {"titleFishResId", row.titleFishResId},
                                  {"bgmResId", row.bgmResId}, {"observeMapPathResId", row.observeMapPathResId}})
            c.ref(T::Map, row.id, member, id, T::Resource);
        c.required(T::Map, row.id, "startMapQuestId", row.startMapQuestId, T::MapQuest);
        c.ref(T::Map, row.id, "openConditionFishId", row.openConditionFishId, T::Fish);
    }
    for (const auto& row : c.table<EventMapTable>(T::EventMap)) {
        for (auto [member, id] : {std::pair{"fishMapResId", row.fishMapResId}, {"bgMapResId", row.bgMapResId},
                                  {"dayResId", row.dayResId}, {"bgmResId", row.bgmResId}})
            c.ref(T::EventMap, row.id, member, id, T::Resource);
        c.ref(T::EventMap, row.id, "openConditionFishId", row.openConditionFishId, T::Fish);
    }
    for (int weekday = 1; weekday <= 7; ++weekday) c.named(T::EventMap, weekday, "weekday");
    for (const auto& row : c.table<PVPMapTable>(T::PVPMap))
        for (auto [member, id] : {std::pair{"fishMapResId", row.fishMapResId}, {"bgMapResId", row.bgMapResId},
                                  {"dayResId", row.dayResId}, {"bgmResId", row.bgmResId}})
            c.ref(T::PVPMap, row.id, member, id, T::Resource);

    for (const auto& row : c.table<OptionItemTable>(T::OptionItem)) {
        c.ref(T::OptionItem, row.id, "resId", row.resId, T::Resource);
        if (row.eAbilityType == eAbilityType::None || static_cast<int>(row.eAbilityType) > 5)
            c.problem(T::OptionItem, row.id, "eAbilityType is not an ability slot");
    }
    for (const auto& row : c.table<CrewTable>(T::Crew)) c.ref(T::Crew, row.id, "costumeId", row.costumeId, T::Costume);
    for (const auto& row : c.table<BoatTable>(T::Boat)) c.ref(T::Boat, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<CostumeTable>(T::Costume)) {
        c.ref(T::Costume, row.id, "resId", row.resId, T::Resource);
        if (row.unlockType == eCostumeUnlockType::GetCrew)
            c.ref(T::Costume, row.id, "unlockValue", row.unlockValue, T::Crew);
    }
    nextIds<RodTable>(c, T::Rod);
    nextIds<ReelTable>(c, T::Reel);
    nextIds<FishLineTable>(c, T::FishLine);
    nextIds<DailyReserveTable>(c, T::DailyReserve);
    nextIds<TicketPriceTable>(c, T::TicketPrice);
    nextIds<UserRankingTable>(c, T::UserRanking);
    nextIds<SeasonPassStepTable>(c, T::SeasonPassStep);
    nextIds<TutorialTable>(c, T::Tutorial);
    nextIds<DialogFlowTable>(c, T::DialogFlow);

    for (const auto& row : c.table<AquariumTable>(T::Aquarium)) {
        c.ref(T::Aquarium, row.id, "bgMapResId", row.bgMapResId, T::Resource);
        c.refs(T::Aquarium, row.id, "defaultSlotIds", row.defaultSlotIds, T::AquariumSlot);
    }
    for (const auto& row : c.table<CreatureTable>(T::Creature)) c.ref(T::Creature, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<ItemTable>(T::Item)) {
        bool typed = false;
        eTable target = tableOfItemType(row.itemType, typed);
        if (typed) c.required(T::Item, row.id, "tableIdByType", row.tableIdByType, target);
    }

    for (const auto& row : c.table<QuestTable>(T::Quest)) {
        c.refs(T::Quest, row.id, "fishIds", row.fishIds, T::Fish);
        c.required(T::Quest, row.id, "reward", row.reward, T::Reward);
        c.required(T::Quest, row.id, "mapId", row.mapId, T::Map);
    }
    for (const auto& row : c.table<MapQuestTable>(T::MapQuest)) {
        c.required(T::MapQuest, row.id, "mapId", row.mapId, T::Map);
        c.required(T::MapQuest, row.id, "questFishId", row.questFishId, T::Fish);
        if (row.nextQuestId > 0) c.ref(T::MapQuest, row.id, "nextQuestId", row.nextQuestId, T::MapQuest);
    }
    std::set<int> bossMaps;
    std::set<int> bossFish;
    for (const auto& row : c.table<BossQuestTable>(T::BossQuest)) {
        c.required(T::BossQuest, row.id, "mapId", row.mapId, T::Map);
        c.required(T::BossQuest, row.id, "fishId", row.fishId, T::Fish);
        c.required(T::BossQuest, row.id, "reward", row.reward, T::Reward);
        if (!bossMaps.insert(row.mapId).second) c.problem(T::BossQuest, row.id, "a second boss quest on its map");
        if (!bossFish.insert(row.fishId).second) c.problem(T::BossQuest, row.id, "a second boss quest for its fish");
    }
    for (const auto& row : c.table<ChestTable>(T::Chest)) {
        c.ref(T::Chest, row.id, "resId", row.resId, T::Resource);
        if (!c.table<ChestContentsTable>(T::ChestContents).findRow([&](const ChestContentsRow* r) { return r->chestId == row.id; }))
            c.problem(T::Chest, row.id, "has no ChestContents rows");
    }
    for (const auto& row : c.table<ChestContentsTable>(T::ChestContents)) {
        c.required(T::ChestContents, row.id, "chestId", row.chestId, T::Chest);
        c.item(T::ChestContents, row.id, "itemId", row.itemId, &row.itemType);
        if (row.itemId == 0) c.problem(T::ChestContents, row.id, "itemId is 0");
        if (row.rewardMin > row.rewardMax) c.problem(T::ChestContents, row.id, "rewardMin is above rewardMax");
    }
    for (const auto& row : c.table<RewardTable>(T::Reward)) {
        if (row.rewardType == eRewardType::OptionItem)
            c.required(T::Reward, row.id, "optionItemId", row.optionItemId, T::OptionItem);
        if (row.rewardType == eRewardType::Package)
            c.required(T::Reward, row.id, "rewardPackageId", row.rewardPackageId, T::RewardPackage);
    }
    for (const auto& row : c.table<RewardPackageTable>(T::RewardPackage))
        c.refs(T::RewardPackage, row.id, "rewardIds", row.rewardIds, T::Reward);
    for (const auto& row : c.table<ShopTable>(T::Shop)) {
        c.required(T::Shop, row.id, "rewardId", row.rewardId, T::Reward);
        if (row.priceType == ePriceType::Ads) c.required(T::Shop, row.id, "adsSystemId", row.adsSystemId, T::AdsSystem);
        else c.ref(T::Shop, row.id, "adsSystemId", row.adsSystemId, T::AdsSystem);
    }
    for (const auto& row : c.table<TicketShopTable>(T::TicketShop))
        c.required(T::TicketShop, row.id, "ticketId", row.ticketId, T::Ticket);
    for (const auto& row : c.table<DailyReserveTable>(T::DailyReserve))
        c.required(T::DailyReserve, row.id, "rewardId", row.rewardId, T::Reward);
    for (const auto& row : c.table<SummonTable>(T::Summon)) c.required(T::Summon, row.id, "fishLinkId", row.fishLinkId, T::Fish);
    for (const auto& row : c.table<NormalSummonTable>(T::NormalSummon)) {
        c.required(T::NormalSummon, row.id, "summonLinkId", row.summonLinkId, T::Summon);
        c.required(T::NormalSummon, row.id, "conditionFishLinkId", row.conditionFishLinkId, T::Fish);
        c.ref(T::NormalSummon, row.id, "ticketId", row.ticketId, T::Ticket);
        c.required(T::NormalSummon, row.id, "mapId", row.mapId, T::Map);
    }
    for (const auto& row : c.table<FriendSummonTable>(T::FriendSummon)) {
        c.required(T::FriendSummon, row.id, "summonLinkId", row.summonLinkId, T::Summon);
        c.required(T::FriendSummon, row.id, "mapId", row.mapId, T::Map);
    }
    for (const auto& row : c.table<InHouseAdFishTable>(T::InHouseAdFish)) {
        c.required(T::InHouseAdFish, row.id, "fishId", row.fishId, T::Fish);
        for (auto [member, id] : {std::pair{"firstEncountDialogFlowId", row.firstEncountDialogFlowId},
                                  {"encountDialogFlowId", row.encountDialogFlowId},
                                  {"grantedDialogFlowId", row.grantedDialogFlowId},
                                  {"deniedDialogFlowId", row.deniedDialogFlowId}})
            c.required(T::InHouseAdFish, row.id, member, id, T::DialogFlow);
        c.ref(T::InHouseAdFish, row.id, "rewardCostumeId", row.rewardCostumeId, T::Costume);
    }
    for (const auto& row : c.table<AdsSystemTable>(T::AdsSystem)) c.ref(T::AdsSystem, row.id, "rewardId", row.rewardId, T::Reward);
    for (const auto& row : c.table<UserIconTable>(T::UserIcon)) c.ref(T::UserIcon, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<UserFrameTable>(T::UserFrame)) c.ref(T::UserFrame, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<EmoticonTable>(T::Emoticon)) c.ref(T::Emoticon, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<SeasonPassStepTable>(T::SeasonPassStep)) {
        c.item(T::SeasonPassStep, row.id, "normalItemId", row.normalItemId, nullptr);
        c.item(T::SeasonPassStep, row.id, "premiumItemId", row.premiumItemId, nullptr);
    }
    for (const auto& row : c.table<SurvivalTable>(T::Survival))
        if (row.eliminatedPlayerRange.size() != 2 || row.eliminatedPlayerRange[0] > row.eliminatedPlayerRange[1])
            c.problem(T::Survival, row.id, "eliminatedPlayerRange needs two ascending numbers");
    auto entries = [&](eTable key, int rowId, const char* member, const std::vector<int>& entry) {
        if (entry.empty()) return;
        if (entry.size() != 2) c.problem(key, rowId, std::string(member) + " is not an [itemId, count] pair");
        else c.item(key, rowId, member, entry[0], nullptr);
    };
    for (const auto& row : c.table<CouponTable>(T::Coupon)) entries(T::Coupon, row.id, "item01", row.item01);
    for (const auto& row : c.table<UpdateRewardTable>(T::UpdateReward)) {
        const char* names[] = {"item01", "item02", "item03", "item04", "item05", "item06"};
        auto all = row.getAllItems();
        for (size_t i = 0; i < all.size(); ++i) entries(T::UpdateReward, row.id, names[i], all[i]);
    }

    // Ids the code names directly.
    for (eResource id : kNamedResources) c.named(T::Resource, static_cast<int>(id), "eResource");
    for (eTutorial id : kTutorialSteps) c.named(T::Tutorial, static_cast<int>(id), "eTutorial");
    for (int id = 1; id <= static_cast<int>(eAdsSystem::SeasonPass); ++id) c.named(T::AdsSystem, id, "eAdsSystem");
    for (eTicket id : {eTicket::PVPTicket, eTicket::SummonTicket}) c.named(T::Ticket, static_cast<int>(id), "eTicket");
    c.named(T::DialogFlow, static_cast<int>(eDialogSystemId::First), "eDialogSystemId");
    c.named(T::Buff, static_cast<int>(eBuffId::RodPower), "eBuffId");
    for (eTable key : {T::Boat, T::Crew, T::Costume, T::Survival, T::SeasonPass}) c.named(key, 1, "starting row");
    for (int id = 1; id <= static_cast<int>(eCommon::EncourageVisits); ++id) {
        auto common = static_cast<eCommon>(id);
        bool declaredOnly = common == eCommon::AquariumGoldNotifyTime || common == eCommon::FBLoginBonusPackageId ||
                            common == eCommon::PVPInvitationRewardIconName;
        if (!declaredOnly) c.named(T::Common, id, "eCommon");
    }
    const auto& common = c.table<CommonTable>(T::Common);
    auto commonRef = [&](eCommon id, eTable target) {
        if (const CommonRow* row = common.existRow(static_cast<int>(id)) ? common.getRow(static_cast<int>(id)) : nullptr)
            c.ref(T::Common, row->id, "value", row->intValue(), target);
    };
    commonRef(eCommon::FirstPVPTicketItemId, T::Item);
    commonRef(eCommon::PVPInvitationRewardIconId, T::UserIcon);
    commonRef(eCommon::DefaultUserIconId, T::UserIcon);
    commonRef(eCommon::DefaultUserFrameId, T::UserFrame);
    return c.take();
}
