#pragma once
// The rod offer after a catch failed for lack of rod power: the rod's level, power and price with a gold
// and an ad button. One upgrade turns it to done (the completion text and OK); it offers no second one.
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIRodUpgradeWindow : public UIGameWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void refresh() override;
    void onUpgrade();
    void onAdsUpgrade();
    // The close and OK buttons: closes with an end callback that does nothing.
    void onCloseOffer();

    bool isDone() const { return m_done; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textLevel;
    Engine::Ref<Engine::Text> m_textValue;
    Engine::Ref<Engine::Text> m_textValueName;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Object> m_objUpgradeDesc;
    Engine::Ref<Engine::Object> m_objUpgradeCompleteDesc;
    Engine::Ref<Engine::Object> m_objUpgradeEffect;
    Engine::Ref<Engine::Button> m_btnAdsUpgrade;
    Engine::Ref<Engine::Button> m_btnUpgrade;
    Engine::Ref<Engine::Button> m_btnOk;

private:
    // After the rod's upgrade: sound, markers, done state.
    void finishUpgrade();
    void showEffect();

    bool m_done = false;
};
