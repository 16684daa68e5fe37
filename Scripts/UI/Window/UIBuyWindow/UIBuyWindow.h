#pragma once
// A confirmation of a price: in gold with Yes and No, or by an ad with one ad button and the price "0". The
// window only asks; the caller's callback pays and closes it.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIBuyWindow/UIBuyWindowCreateData.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIBuyWindow : public UIGameWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    void onYes();
    void onAds();
    void onNo();

    // Set by the template.
    Engine::Ref<Engine::Text> m_price;
    Engine::Ref<Engine::Text> m_desc;
    Engine::Ref<Engine::Button> m_btnAds;
    Engine::Ref<Engine::Button> m_btnYes;
    Engine::Ref<Engine::Button> m_btnNo;

private:
    // Runs the callback, or just closes when there is none.
    void answer(const UIBuyWindowCreateData::Callback& callback);

    UIBuyWindowCreateData::Callback m_yesCallback;
    UIBuyWindowCreateData::Callback m_adsCallback;
};
