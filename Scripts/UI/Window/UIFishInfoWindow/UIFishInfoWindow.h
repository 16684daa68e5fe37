#pragma once
// A fish's card: its cell, name, description, price and the maps it lives on (field maps, event maps, the
// hatchery), stacked over the window that opened it.
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIFishLayoutGroupItem;
class UILayoutGroup;

class UIFishInfoWindow : public UIGameWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    int fishId() const { return m_fishId; }
    // The habitat mini icons' sprite names, in list order.
    std::vector<std::string> habitatSprites() const;

    // Set by the template.
    Engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    Engine::Ref<UILayoutGroup> m_mapMiniLayoutGroup;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Text> m_textPrice;

protected:
    void Dispose(bool disposing) override;

private:
    void addHabitat(const std::string& spriteName);

    int m_fishId = 0;
};
