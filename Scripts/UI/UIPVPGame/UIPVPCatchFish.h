#pragma once
// The pop-up under the opponent's side of the top bar that shows the fish the opponent has just landed and
// its match score; it hides itself when its pop has played.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Text.h"

class UIFishLayoutGroupItem;

class UIPVPCatchFish : public Corvex::UIPanel {
public:
    static constexpr int kSoundPop = 11018;
    static constexpr float kPopScaleTime = 0.25f;
    static constexpr float kShowTime = 2.0f;

    void awake() override;
    void pop(int fishId, int score);
    void onPopEnd();
    int fishId() const { return m_fishId; }

    // Set by the template.
    Engine::Ref<Engine::Text> m_textScore;
    Engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;

private:
    static Engine::Routine coPop(Engine::Ref<UIPVPCatchFish> self);
    int m_fishId = 0;
};
