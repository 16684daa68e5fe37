/*
 * Lists a coupon's rewards: initialize finds the Coupon row by the id in the create data and hands
 * each of its item pairs to a pooled row as an id and a count.
 */
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroup.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroupItem.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<UICouponRewardLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UICouponRewardLayoutGroup>("UICouponRewardLayoutGroup")
        .field("m_scrollRect", &UICouponRewardLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UICouponRewardLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UICouponRewardLayoutGroup::m_itemPrefabs);
}  // namespace

void UICouponRewardLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    auto* data = dynamic_cast<UICouponRewardLayoutGroupCreateData*>(createData);
    // Create data of another type gives id 0, which goes through the same lookup and error as an
    // unknown coupon.
    const int couponId = data ? data->couponId : 0;
    const CouponRow* row = UserTimeSupport::findRow<CouponTable>(eTable::Coupon, couponId);
    if (!row) {
        Corvex::Console::error("UICouponRewardLayoutGroup: no Coupon row {0}", couponId);
        return;
    }
    for (const auto& pair : row->getAllItems()) {
        // A pair is an item id and a count; anything shorter is a damaged row and lists nothing.
        if (pair.size() < 2) {
            Corvex::Console::error("UICouponRewardLayoutGroup: Coupon row {0} has an item without a count", couponId);
            // Skips this pair only, so the valid pairs after it are still listed.
            continue;
        }
        UICouponRewardLayoutGroupItemCreateData itemData;
        // A pair of 7 and 3 becomes a row for item 7 with a count of 3.
        itemData.itemId = pair[0];
        itemData.itemCount = pair[1];
        UILayoutGroupPool::add<UICouponRewardLayoutGroupItem>(*this, itemData);
    }
}
