/*
 * Fills one ranking row from its create data. The place is drawn first, for listed players and
 * empty rows alike; then the user id decides between the empty panel, where filling stops, and the
 * info panel with score, name, grade, map and profile. Because rows are reused, each path sets
 * both panels and both place widgets, and a lookup that fails clears its widget instead of leaving
 * it alone. Grade and map come from their tables by id, so a missing row costs only that part of
 * the display.
 */
#include "Scripts/UI/LayoutGroup/UIRankingLayoutGroupItem.h"

#include <memory>

#include "Corvex/Debug/Console.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/LayoutGroup/UIRankingLayoutGroupItemCreateData.h"
#include "Scripts/UI/Profile/UIUserProfileData.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
const Engine::TemplateFields<UIRankingLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIRankingLayoutGroupItem>("UIRankingLayoutGroupItem")
        .field("m_userProfile", &UIRankingLayoutGroupItem::m_userProfile)
        .field("m_textRank", &UIRankingLayoutGroupItem::m_textRank)
        .field("m_imgRank", &UIRankingLayoutGroupItem::m_imgRank)
        .field("m_imgGrade", &UIRankingLayoutGroupItem::m_imgGrade)
        .field("m_textUserName", &UIRankingLayoutGroupItem::m_textUserName)
        .field("m_textScore", &UIRankingLayoutGroupItem::m_textScore)
        .field("m_textMapName", &UIRankingLayoutGroupItem::m_textMapName)
        .field("m_imgMapIcon", &UIRankingLayoutGroupItem::m_imgMapIcon)
        .field("m_objInfoPanel", &UIRankingLayoutGroupItem::m_objInfoPanel)
        .field("m_objEmptyPanel", &UIRankingLayoutGroupItem::m_objEmptyPanel);

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

// A pooled row shows another player each time: a missing sprite must clear the last one, and an image
// without a sprite is hidden rather than drawn as a blank plate.
void setSpriteOrNone(const Engine::Ref<Engine::Image>& image, const std::string& name) {
    Engine::Image* img = image.get();
    if (!img) return;
    // The null is typed as a sprite pointer because setSprite also accepts a name, and a bare
    // nullptr could not choose between the two.
    if (name.empty()) img->setSprite(std::shared_ptr<Engine::Sprite>());
    else HudSupport::setSprite(img, name);
    // Set in both directions, so an image hidden for one player comes back when the next one has a
    // sprite.
    HudSupport::setActive(img->object(), !name.empty());
}
}  // namespace

std::string UIRankingLayoutGroupItem::rankSprite(int rank) {
    if (rank == 1) return std::string(eSprite::IconRank_1);
    if (rank == 2) return std::string(eSprite::IconRank_2);
    return std::string(eSprite::IconRank_3);
}

const PVPMapRow* UIRankingLayoutGroupItem::findPVPMap(int mapId) {
    // Negative ids count as no map too and give no error line. Callers must test the result for
    // null, as initialize does.
    if (mapId <= 0) return nullptr;
    const PVPMapRow* row = HudSupport::row<PVPMapTable>(eTable::PVPMap, mapId);
    if (!row) Corvex::Console::error("ranking: no PVPMap row {0}", mapId);
    return row;
}

void UIRankingLayoutGroupItem::awake() {
    Corvex::Console::check(!m_userProfile.empty(), "UIRankingLayoutGroupItem m_userProfile is null");
    Corvex::Console::check(!m_textRank.empty(), "UIRankingLayoutGroupItem m_textRank is null");
    Corvex::Console::check(!m_imgRank.empty(), "UIRankingLayoutGroupItem m_imgRank is null");
    Corvex::Console::check(!m_imgGrade.empty(), "UIRankingLayoutGroupItem m_imgGrade is null");
    Corvex::Console::check(!m_textUserName.empty(), "UIRankingLayoutGroupItem m_textUserName is null");
    Corvex::Console::check(!m_textScore.empty(), "UIRankingLayoutGroupItem m_textScore is null");
    Corvex::Console::check(!m_textMapName.empty(), "UIRankingLayoutGroupItem m_textMapName is null");
    Corvex::Console::check(!m_imgMapIcon.empty(), "UIRankingLayoutGroupItem m_imgMapIcon is null");
    Corvex::Console::check(!m_objInfoPanel.empty(), "UIRankingLayoutGroupItem m_objInfoPanel is null");
    Corvex::Console::check(!m_objEmptyPanel.empty(), "UIRankingLayoutGroupItem m_objEmptyPanel is null");
}

void UIRankingLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIRankingLayoutGroupItemCreateData*>(createData);
    if (!data) Corvex::Console::error(Corvex::FormatArg("UIRankingLayoutGroupItem: added without a ranking row"));
    const UIRankingLayoutGroupItemCreateData empty;
    const UIRankingLayoutGroupItemCreateData& row = data ? *data : empty;
    m_rank = row.rank;
    m_userId = row.userId;

    // Rank 4 shows the text "4" and hides the medal; rank 3 shows the third medal and hides the
    // text. Rank 0, the default, is not above 3 and so also takes the third medal.
    const bool numbered = row.rank > 3;
    HudSupport::setActive(m_textRank, numbered);
    HudSupport::setActive(m_imgRank, !numbered);
    if (numbered) setText(m_textRank, std::to_string(row.rank));
    else setSpriteOrNone(m_imgRank, rankSprite(row.rank));

    // An empty row returns here with its place already drawn. The fields filled further down keep
    // the values of the row's previous use, which is why the info panel has to be switched off.
    if (row.userId.empty()) {
        HudSupport::setActive(m_objInfoPanel, false);
        HudSupport::setActive(m_objEmptyPanel, true);
        return;
    }
    HudSupport::setActive(m_objInfoPanel, true);
    HudSupport::setActive(m_objEmptyPanel, false);
    setText(m_textScore, ExtensionHelper::intComma(row.highestScore));
    setText(m_textUserName, row.userName);
    const UserGradeRow* grade = HudSupport::row<UserGradeTable>(eTable::UserGrade, row.userGradeId);
    // An unknown grade is logged and its image hidden, but the rest of the row is still filled.
    if (!grade) Corvex::Console::error("UIRankingLayoutGroupItem: no UserGrade row {0}", row.userGradeId);
    setSpriteOrNone(m_imgGrade, grade ? grade->iconName : std::string());

    const PVPMapRow* map = findPVPMap(row.mapId);
    setSpriteOrNone(m_imgMapIcon, map ? map->iconName : std::string());
    // Without a map the name is set to an empty text, or a reused row would go on showing the last
    // player's map.
    setText(m_textMapName, map ? StringHelper::get(map->mapNameId) : std::string());

    if (UIUserProfile* profile = m_userProfile.get()) profile->setProfile(UIUserProfileData{row.userIconId, row.userFrameId});
}
