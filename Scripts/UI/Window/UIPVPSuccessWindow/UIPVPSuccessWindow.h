#pragma once
// The match's catch popup: the landed fish with its match price and the crew's gold bonus, sold for both or
// used as bait (the bait size becomes the fish's, the largest size baiting as the one below it). The choice
// goes to the opponent, whose view of this player's hook empties too. Only its two buttons end it, and what
// they do runs after the close, only while the match game is still the current game.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIFishLayoutGroupItem;

class UIPVPSuccessWindow : public UIGameWindow {
public:
    static constexpr int kTextDecoBait = 2228;
    static constexpr int kTextBaitChanged = 2121;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onSell();
    void onUseBait();

    int fishId() const { return m_fishId; }
    // pvpPrice × the crew's bonus rate, cut toward zero (0 when out of range).
    static int bonusPrice(int pvpPrice, float goldBonusRate);
    // pvpPrice plus its bonus, computed as the price list does it: in float, cut toward zero.
    static int sellPrice(int pvpPrice, float goldBonusRate);
    // The bait size a fish of that size gives: its own, the largest one lower.
    static eSizeType baitSizeOf(eSizeType fishSize);

    // Set on the template.
    Engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Text> m_textBonusPrice;

    static void onCloseBySell(int fishId);
    static void onCloseByUseBait(int fishId);

private:
    int m_fishId = 0;
};
