#pragma once
// The question before a carried fish goes to the aquarium: the fish's cell, name and price, and the send
// button that runs the caller's send and closes.
#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIFishLayoutGroupItem;

class UISendAquariumWindow : public UIGameWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onSendAquarium();

    int tableId() const { return m_tableId; }

    // Set by the template.
    Engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Button> m_btnSendAquarium;

private:
    int m_tableId = 0;
    std::function<void()> m_sendAquariumCallback;
};
