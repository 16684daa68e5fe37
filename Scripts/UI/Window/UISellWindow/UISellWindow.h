#pragma once
// The question before an aquarium fish is sold: the fish's cell, its name, its price and the crew's bonus.
// Yes runs the caller's sale and closes; every other way out closes without selling. A window opened for no
// fish (table id 0 or less) keeps its template's look and its yes sells nothing.
#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIFishLayoutGroupItem;

class UISellWindow : public UIGameWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onYes();

    int tableId() const { return m_tableId; }

    // Set by the template.
    Engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Text> m_textBonusPrice;

private:
    int m_tableId = 0;
    std::function<void()> m_yesCallback;
};
