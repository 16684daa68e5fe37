#pragma once
// A row of the season ranking: the place (a medal for the first three, a number after), and for a listed
// player the profile picture, grade, name, best score and the PVP map it was made on; an empty row shows
// only its place. Rows come from the pool and are filled anew each time.
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"
#include "Scripts/UI/Profile/UIUserProfile.h"

class PVPMapRow;

class UIRankingLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;

    int rank() const { return m_rank; }
    const std::string& userId() const { return m_userId; }
    // The medal sprite of places 1 to 3 (anything else up to 3 shows the third).
    static std::string rankSprite(int rank);
    // The PVP map a ranking entry names (entries carry PVP map ids, not field map ids). None for 0 (no map)
    // and, with an error line, for an id without a PVPMap row.
    static const PVPMapRow* findPVPMap(int mapId);

    // Set by the template.
    Engine::Ref<UIUserProfile> m_userProfile;
    Engine::Ref<Engine::Text> m_textRank;
    Engine::Ref<Engine::Image> m_imgRank;
    Engine::Ref<Engine::Image> m_imgGrade;
    Engine::Ref<Engine::Text> m_textUserName;
    Engine::Ref<Engine::Text> m_textScore;
    Engine::Ref<Engine::Text> m_textMapName;
    Engine::Ref<Engine::Image> m_imgMapIcon;
    Engine::Ref<Engine::Object> m_objInfoPanel;
    Engine::Ref<Engine::Object> m_objEmptyPanel;

private:
    int m_rank = 0;
    std::string m_userId;
};
