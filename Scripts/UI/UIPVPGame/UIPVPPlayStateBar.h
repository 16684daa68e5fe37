#pragma once
// The match's top bar: both players' sides with their live scores (the higher one coloured), the time left
// as "MM:SS", the connection icon, and the pop-up of the opponent's last catch.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"

class PVPPlayerData;
class UIPVPCatchFish;
class UIPVPPlayPlayerState;

class UIPVPPlayStateBar : public Corvex::UIPanel {
public:
    void awake() override;
    void initialize() override;
    void setRemainTime(float seconds);
    // Other player types do nothing.
    void setProfileData(ePlayer playerType, const PVPPlayerData& data);
    void setScore(ePlayer playerType, int score);
    void setScoreColor(ePlayer playerType, bool isGreaterScore);
    void popCatchPanel(int fishId, int score);
    void setInternetConnectable(bool connected);

    UIPVPPlayPlayerState* playerState(ePlayer playerType) const;
    UIPVPCatchFish* catchFishPanel() const;

    // Set by the template.
    Engine::Ref<Engine::Text> m_textTime;
    Engine::Ref<UIPVPPlayPlayerState> m_ownPlayerSatate;
    Engine::Ref<UIPVPPlayPlayerState> m_opponentPlayerState;
    Engine::Ref<UIPVPCatchFish> m_catchFishPanel;
    Engine::Ref<Engine::Object> m_objInternetConnectedIcon;
    Engine::Ref<Engine::Object> m_objInternetDisConnectedIcon;
    Engine::Color m_normalScoreColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color m_greaterScoreColor{1.0f, 0.85f, 0.2f, 1.0f};
};
