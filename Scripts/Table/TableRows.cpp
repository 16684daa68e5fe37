// Every game table's row reading, instantiated in one place so that the row headers stay free of the JSON
// library. A new table is added to the list below (a missing one fails to link).
#include "Corvex/Table/TableRead.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/ChestTables.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/CommonTable.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/EventTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/Table/SummonTables.h"

// Each line makes the compiler emit the members of one table class here, where their definitions
// from TableRead.h are visible. The row class must be complete at this point, so a new row needs
// its header among the includes above as well as its line here. A class may be instantiated this
// way only once in the whole program.
template class Corvex::Table<AchievementsRow>;
template class Corvex::Table<AdsIdRow>;
template class Corvex::Table<AdsSystemRow>;
template class Corvex::Table<AquariumRow>;
template class Corvex::Table<AquariumSlotRow>;
template class Corvex::Table<BoatRow>;
template class Corvex::Table<BossQuestRow>;
template class Corvex::Table<BuffRow>;
template class Corvex::Table<ChestContentsRow>;
// The list is sorted by the full class name, which is why ChestContentsRow stands before ChestRow
// and FishLineRow before FishRow.
template class Corvex::Table<ChestRow>;
template class Corvex::Table<CommonRow>;
template class Corvex::Table<CostumeRow>;
template class Corvex::Table<CouponRow>;
template class Corvex::Table<CreatureRow>;
template class Corvex::Table<CrewRow>;
template class Corvex::Table<DailyReserveRow>;
template class Corvex::Table<DialogFlowRow>;
template class Corvex::Table<EmoticonRow>;
template class Corvex::Table<EventMapRow>;
template class Corvex::Table<FishLineRow>;
template class Corvex::Table<FishRow>;
template class Corvex::Table<FriendSummonRow>;
template class Corvex::Table<HatcherySlotRow>;
template class Corvex::Table<InHouseAdFishRow>;
template class Corvex::Table<ItemRow>;
template class Corvex::Table<MapQuestRow>;
template class Corvex::Table<MapRow>;
// This covers the base table only; the derived NormalSummonTable has its own loadDone in its
// source file.
template class Corvex::Table<NormalSummonRow>;
template class Corvex::Table<OptionItemRow>;
template class Corvex::Table<PVPMapRow>;
template class Corvex::Table<QuestRow>;
template class Corvex::Table<ReelRow>;
template class Corvex::Table<ResourceRow>;
template class Corvex::Table<RewardPackageRow>;
template class Corvex::Table<RewardRow>;
template class Corvex::Table<RodRow>;
template class Corvex::Table<SeasonPassRow>;
template class Corvex::Table<SeasonPassStepRow>;
template class Corvex::Table<ShopRow>;
template class Corvex::Table<SummonRow>;
template class Corvex::Table<SurvivalRoundRow>;
template class Corvex::Table<SurvivalRow>;
template class Corvex::Table<TicketPriceRow>;
template class Corvex::Table<TicketRow>;
template class Corvex::Table<TicketShopRow>;
template class Corvex::Table<TutorialRow>;
template class Corvex::Table<UpdateRewardRow>;
template class Corvex::Table<UserFrameRow>;
template class Corvex::Table<UserGradeRow>;
template class Corvex::Table<UserIconRow>;
// A table added here also needs a line in eachTable of the table validator. Leaving that one out
// still compiles, but the new table's enum values and source members would then go unchecked.
template class Corvex::Table<UserRankingRow>;
