/*
 * Fills one player's side of the bar from a PVPPlayerData and then takes score and colour changes
 * on their own. setData is the starting point: it writes the name, badge and profile and puts the
 * score back to zero. awake reports missing template references, while each setter tests its own
 * again and skips a missing part.
 */
#include "Scripts/UI/UIPVPGame/UIPVPPlayPlayerState.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Services/PVPPlayerData.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/Profile/ProfileRows.h"
#include "Scripts/UI/Profile/UIUserProfile.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
const Engine::TemplateFields<UIPVPPlayPlayerState> kTemplateFields =
    Engine::TemplateFields<UIPVPPlayPlayerState>("UIPVPPlayPlayerState")
        .field("m_textName", &UIPVPPlayPlayerState::m_textName)
        .field("m_textScore", &UIPVPPlayPlayerState::m_textScore)
        .field("m_userProfile", &UIPVPPlayPlayerState::m_userProfile)
        .field("m_imgGrade", &UIPVPPlayPlayerState::m_imgGrade);
}  // namespace

void UIPVPPlayPlayerState::awake() {
    Corvex::UIPanel::awake();
    Corvex::Console::check(!m_textName.empty(), "UIPVPPlayPlayerState m_textName is null");
    Corvex::Console::check(!m_textScore.empty(), "UIPVPPlayPlayerState m_textScore is null");
    Corvex::Console::check(!m_userProfile.empty(), "UIPVPPlayPlayerState m_userProfile is null");
    Corvex::Console::check(!m_imgGrade.empty(), "UIPVPPlayPlayerState m_imgGrade is null");
}

void UIPVPPlayPlayerState::setData(const PVPPlayerData& data) {
    if (Engine::Text* name = m_textName.get()) name->setText(data.userName);
    // Any score set before setData is lost, so live scores have to follow it. The score colour is
    // left as it was.
    setScore(0);
    if (Engine::Image* grade = m_imgGrade.get()) {
        // A grade the peer sent without a row shows no badge.
        const UserGradeRow* row = ProfileRows::grade(data.userGradeId, "UIPVPPlayPlayerState");
        // Clearing the sprite matters when the panel is filled a second time: otherwise the
        // previous player's badge would stay beside the new name.
        if (row) HudSupport::setSprite(grade, row->iconName);
        else grade->setSprite(std::shared_ptr<Engine::Sprite>());
    }
    // Icon and frame ids go to the profile together, in one call.
    if (UIUserProfile* profile = m_userProfile.get()) profile->setProfile({data.userIconId, data.userFrameId});
}

void UIPVPPlayPlayerState::setScore(int score) {
    // A score of 1234567 reads "1,234,567".
    if (Engine::Text* text = m_textScore.get()) text->setText(ExtensionHelper::intComma(score));
}

void UIPVPPlayPlayerState::setScoreColor(const Engine::Color& color) {
    if (Engine::Text* text = m_textScore.get()) text->setColor(color);
}
