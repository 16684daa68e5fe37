/*
 * Keeps little state: the current mode and the event subscription, while the figures shown are
 * read anew by refresh. The public handlers are bound by name in the template table and work
 * through setMode, setCellsType and refresh, apart from onOpenAquarium, which loads the aquarium
 * scene.
 */
#pragma once
// The catch bag: the fish carried on the boat, how full the boat and the aquarium are, and selling the fish
// for gold (one by one or all at once) or sending them one by one to the aquarium.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

// Forward declarations are enough here, as both classes are used only by reference, pointer or
// Ref.
class UICarryRefreshEventArgs;
class UIFishLayoutGroup;

class UICarryWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    // Picks the panel that is faded in; the type of the cells is set apart from it by
    // setCellsType.
    enum class eMode : int { Default = 0, Sell = 1, Send = 2 };
    static constexpr float kFadeTime = 0.25f;
    // Alpha of a disabled button; an enabled one has 1.
    static constexpr float kDimmedAlpha = 0.5f;
    static constexpr int kTutorialStep = 700;
    static constexpr int kTextEmptyBag = 2139;

    void awake() override;
    void onDestroy() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void refresh() override;

    void onSellOnce();
    void onSellAll();
    void onSendAquarium();
    void onCancel();
    void onOpenAquarium();

    eMode mode() const { return m_eMode; }
    // Null when the template has not set the list.
    UIFishLayoutGroup* fishLayoutGroup() const { return m_uiFishLayoutGroup.get(); }

    // Set by the template.
    Engine::Ref<Engine::CanvasGroup> m_cvDefaultPanel;
    Engine::Ref<Engine::CanvasGroup> m_cvSellPanel;
    Engine::Ref<Engine::CanvasGroup> m_cvSendPanel;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Text> m_textBonusPrice;
    Engine::Ref<Engine::Image> m_imgCarryGauge;
    Engine::Ref<Engine::Text> m_textCarryGauge;
    Engine::Ref<Engine::Image> m_imgSendAquariumGauge;
    Engine::Ref<Engine::Text> m_textSendAquriumGauge;
    Engine::Ref<Engine::Text> m_textEmpty;
    Engine::Ref<Engine::Button> m_btnSell;
    Engine::Ref<Engine::Button> m_btnSellAll;
    Engine::Ref<Engine::Button> m_btnSendAquarium;
    Engine::Ref<Engine::Object> m_objGoAquariumButton;
    Engine::Ref<UIFishLayoutGroup> m_uiFishLayoutGroup;

protected:
    void Dispose(bool disposing) override;

private:
    void addEvents();
    void removeEvents();
    void initializeLayoutGroup();
    void setMode(eMode mode);
    void refreshGauges();
    void refreshTotalPrice();
    // The event's content is ignored: it only says that something changed, and refresh reads the
    // rest from the user data.
    void onRefreshCarryEvent(UICarryRefreshEventArgs&) { refresh(); }
    void setCellsType(int itemType);
    static void fadeIn(Engine::CanvasGroup* panel);
    static void fadeOut(Engine::CanvasGroup* panel);
    static void setButton(const Engine::Ref<Engine::Button>& button, bool enabled);

    eMode m_eMode = eMode::Default;
    // Empty means not subscribed; addEvents tests this to subscribe only once, and removeEvents
    // clears it.
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
