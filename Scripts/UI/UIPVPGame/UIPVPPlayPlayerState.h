#pragma once
// One player's side of the match's top bar: name, grade badge, profile picture and live score.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class PVPPlayerData;
class UIUserProfile;

class UIPVPPlayPlayerState : public Corvex::UIPanel {
public:
    void awake() override;
    void setData(const PVPPlayerData& data);
    // "#,##0".
    void setScore(int score);
    void setScoreColor(const Engine::Color& color);

    // Set by the template.
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textScore;
    Engine::Ref<UIUserProfile> m_userProfile;
    Engine::Ref<Engine::Image> m_imgGrade;
};
