#pragma once
// The window that closes every catch of the single game: it records the catch in the player model
// (caught count, catalogue, boss quest, summon conditions, map quests, season pass, survival stars) in one
// committed store transaction as it opens, shows the fish with
// its name, price and crew bonus, and offers to keep the fish in the boat or to use it as bait. Only its two
// buttons end it (its opener blocks the back key and the outside touch).
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIBaitTipBubble;
class UIFishLayoutGroupItem;

class UISuccessWindow : public UIGameWindow {
public:
    static constexpr int kMainTutorial = 300;
    static constexpr int kBaitTipTutorial = 800;
    static constexpr int kSoundFirstCatch = 11011;
    static constexpr int kTextDecoBait = 2228;
    static constexpr int kTextBaitChanged = 2121;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onDoneOpenEvent() override;

    void onCarray();
    void onUseBait();
    void onOpenBaitTipWindow();

    int fishId() const { return m_fishId; }
    bool isShowSurvivalEvent() const { return m_isShowSurvivalEvent; }

    // The tutorial steps find the two buttons by these tags.
    static constexpr const char* kCarryButtonTag = "TutorialCarryButton";
    static constexpr const char* kUseBaitButtonTag = "TutorialUseBaitButton";

    // Set on the template.
    Engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    Engine::Ref<UIBaitTipBubble> m_baitTipBubble;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Text> m_textBonusPrice;
    Engine::Ref<Engine::Object> m_objTipButton;
    Engine::Ref<Engine::Object> m_objNewPanel;
    Engine::Ref<Engine::RectTransform> m_rectPriceGroup;
    Engine::Ref<Engine::RectTransform> m_rectCarryButton;
    Engine::Ref<Engine::RectTransform> m_rectUseBaitButton;

private:
    void recordCatch();
    // The follow-ups run after the window is gone: they get what they need by value.
    static void showAds();
    static void survivalFlyIn(bool due, Engine::Vector3 cellPosition, int fishId);

    bool m_isShowSurvivalEvent = false;
    int m_fishId = 0;
};
