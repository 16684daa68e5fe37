/*
 * Fills a confirmation window from its create data and hands the answer to the caller. initialize
 * stores the callbacks and chooses between the ad button and the Yes and No pair; onYes and onAds
 * then run their stored callback through answer, while onNo closes at once. Whether adsCallback is
 * set decides the look, so the ad wins when both callbacks are given.
 */
#include "Scripts/UI/Window/UIBuyWindow/UIBuyWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/ExtensionHelper.h"

namespace {
// The quoted strings are the names the template binds by, so a renamed member or handler needs its
// entry kept in step.
const Engine::TemplateFields<UIBuyWindow> kTemplateFields = Engine::TemplateFields<UIBuyWindow>("UIBuyWindow")
                                                                .base<UIGameWindow>()
                                                                .field("m_price", &UIBuyWindow::m_price)
                                                                .field("m_desc", &UIBuyWindow::m_desc)
                                                                .field("m_btnAds", &UIBuyWindow::m_btnAds)
                                                                .field("m_btnYes", &UIBuyWindow::m_btnYes)
                                                                .field("m_btnNo", &UIBuyWindow::m_btnNo)
                                                                .method("onYes", &UIBuyWindow::onYes)
                                                                .method("onAds", &UIBuyWindow::onAds)
                                                                .method("onNo", &UIBuyWindow::onNo);

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

void show(const Engine::Ref<Engine::Button>& button, bool active) {
    if (Engine::Button* b = button.get()) ExtensionHelper::setActive(b->object(), active);
}
}  // namespace

void UIBuyWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_price.empty(), "UIBuyWindow m_price is null");
    Corvex::Console::check(!m_desc.empty(), "UIBuyWindow m_desc is null");
    Corvex::Console::check(!m_btnAds.empty(), "UIBuyWindow m_btnAds is null");
    Corvex::Console::check(!m_btnYes.empty(), "UIBuyWindow m_btnYes is null");
    Corvex::Console::check(!m_btnNo.empty(), "UIBuyWindow m_btnNo is null");
}

void UIBuyWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    // With create data of another type the window still opens: the callbacks are cleared, the text
    // is empty, the price is 0, and Yes just closes it.
    auto* data = dynamic_cast<UIBuyWindowCreateData*>(&createData);
    if (!data) Corvex::Console::error("UIBuyWindow opened without its create data");
    // Assigned on each opening, null included, so a reused window cannot run the callback of an
    // earlier one.
    m_yesCallback = data ? data->yesCallback : nullptr;
    m_adsCallback = data ? data->adsCallback : nullptr;
    setText(m_desc, data ? data->desc : std::string());

    // An ad costs nothing in gold, whatever the price says.
    const bool byAds = static_cast<bool>(m_adsCallback);
    setText(m_price, byAds ? std::string("0") : ExtensionHelper::intComma(data ? data->price : 0));
    show(m_btnAds, byAds);
    show(m_btnYes, !byAds);
    show(m_btnNo, !byAds);
}

void UIBuyWindow::answer(const UIBuyWindowCreateData::Callback& callback) {
    // A press during closing is ignored, so the caller's callback does not run again.
    if (isClosing()) return;
    if (!callback) {
        onClose();
        return;
    }
    // A copy: the callback may close the window, which drops the stored one.
    UIBuyWindowCreateData::Callback run = callback;
    run(this);
}

void UIBuyWindow::onYes() { answer(m_yesCallback); }
void UIBuyWindow::onAds() { answer(m_adsCallback); }
// Neither callback runs here, so the caller is not told of a No through them.
void UIBuyWindow::onNo() { onClose(); }
