#pragma once
// A one-item gift with a title (the PVP lobby's first free match tickets): the item's icons, name and count,
// and a get button. The opener's callback runs at the press; the item is granted and announced once the
// window has closed.
#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIItemGivementWindow : public UIGameWindow {
public:
    static constexpr int kTextAcquired = 2113;
    static constexpr int kTextGold = 2005;
    static constexpr float kToastDelay = 1.0f;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onGetItem();

    int itemId() const { return m_itemId; }
    int itemCount() const { return m_itemCount; }

    // Set by the template.
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Text> m_textItemName;
    Engine::Ref<Engine::Text> m_textItemCount;
    Engine::Ref<Engine::Image> m_imgColorIcon;
    Engine::Ref<Engine::Image> m_imgWhiteIcon;

private:
    // Grants the item and opens its toast; after the close.
    static void grant(int itemId, int itemCount);

    int m_itemId = 0;
    int m_itemCount = 0;
    std::function<void()> m_getCallback;
    bool m_isGot = false;
};
