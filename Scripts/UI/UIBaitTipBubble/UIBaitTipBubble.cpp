/*
 * Fills the tip from one fish id: the picture comes from the fish's table row, and the grade icon
 * and stars both come from its size type. initialize runs both halves with the same id.
 */
#include "Scripts/UI/UIBaitTipBubble/UIBaitTipBubble.h"

#include <string>

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

void UIBaitTipBubble::initialize(int caughtFishId) {
    setCaughtFish(caughtFishId);
    setBait(caughtFishId);
}

void UIBaitTipBubble::setCaughtFish(int id) {
    // An id with no row keeps the picture that is already there.
    if (const auto* fish = HudSupport::row<FishTable>(eTable::Fish, id)) HudSupport::setSprite(m_caughtFish.get(), fish->spriteName);
}

void UIBaitTipBubble::setBait(int id) {
    const auto* fish = HudSupport::row<FishTable>(eTable::Fish, id);
    // An unknown fish counts as size 0, which keeps the current bait icon and turns every star
    // off.
    const int s = fish ? static_cast<int>(fish->eSizeType) : 0;
    switch (s) {
        case 1: HudSupport::setSprite(m_imgBait.get(), std::string(eSprite::IconGrade1)); break;
        case 2: HudSupport::setSprite(m_imgBait.get(), std::string(eSprite::IconGrade2)); break;
        case 3: HudSupport::setSprite(m_imgBait.get(), std::string(eSprite::IconGrade3)); break;
        case 4:
        // Sizes 4 and 5 share an icon, so only the star count can tell them apart.
        case 5: HudSupport::setSprite(m_imgBait.get(), std::string(eSprite::IconGrade4)); break;
        default: break;
    }
    // Size 3 with five images lights indexes 0 to 2 and hides 3 and 4.
    for (size_t i = 0; i < m_imgStars.size(); ++i) HudSupport::setActive(m_imgStars[i], static_cast<int>(i) < s);
}

namespace {
const Engine::TemplateFields<UIBaitTipBubble> kTemplateFields = Engine::TemplateFields<UIBaitTipBubble>("UIBaitTipBubble")
                                                                     .field("m_caughtFish", &UIBaitTipBubble::m_caughtFish)
                                                                     .field("m_imgBait", &UIBaitTipBubble::m_imgBait)
                                                                     .field("m_imgStars", &UIBaitTipBubble::m_imgStars);
}  // namespace
