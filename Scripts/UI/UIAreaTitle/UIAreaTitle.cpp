/*
 * Shows the name of the area the player is in and hides it again after a set time. A Show event
 * reaches onShow, which hands the area type to run; run restarts the object, starts the timer
 * routine and picks the text, either a fixed string or the name in the current map's table row.
 * The routine ends in onEnd, which deactivates the object. initialize has to come first, because
 * it makes the subscription that onDestroy drops.
 */
#include "Scripts/UI/UIAreaTitle/UIAreaTitle.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace {
constexpr int kPortString = 2134;
constexpr int kAquariumString = 2179;
constexpr int kHatcheryString = 40001;
}  // namespace

void UIAreaTitle::initialize() {
    object()->setActive(true);
    object()->setActive(false);
    // Subscribes once only: a second initialize finds the list filled, so one Show event does not
    // run the banner twice.
    if (m_subscriptions.empty()) m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIAreaTitleEvent::Show, this, &UIAreaTitle::onShow));
}

void UIAreaTitle::onDestroy() {
    m_subscriptions.clear();
}

void UIAreaTitle::onShow(UIAreaTitleShowEventArgs& args) { run(args.areaType); }

void UIAreaTitle::run(eAreaType type) {
    object()->setActive(false);
    object()->setActive(true);
    // Deactivation stopped the last show's animation; this one starts over.
    if (m_animationTime > 0.0f) startRoutine(coAnimation(Engine::Ref<UIAreaTitle>(this), m_animationTime));
    Engine::Text* text = m_text.get();
    // Without a text the banner still runs and times out; only the naming is skipped.
    if (!text) return;
    const User& u = User::instance();
    switch (type) {
        case eAreaType::Port: TextExtension::setText(*text, StringHelper::get(kPortString)); break;
        case eAreaType::Sea: {
            // A map id with no row leaves the text of the previous show in place.
            if (const auto* row = HudSupport::row<MapTable>(eTable::Map, u.userMap().curMapId()))
                TextExtension::setText(*text, StringHelper::get(row->mapNameId));
            break;
        }
        case eAreaType::Aquarium: TextExtension::setText(*text, StringHelper::get(kAquariumString)); break;
        case eAreaType::EventMap: {
            if (Engine::RectTransform* rect = m_rectTransform.get())
                rect->setAnchoredPosition({0.0f, rect->anchoredPosition().y * 2.0f});
            if (const auto* row = HudSupport::row<EventMapTable>(eTable::EventMap, u.userEventMap().curEventMapId))
                TextExtension::setText(*text, StringHelper::get(row->mapNameId));
            break;
        }
        case eAreaType::Hatchery: TextExtension::setText(*text, StringHelper::get(kHatcheryString)); break;
    }
}

void UIAreaTitle::onEnd() { object()->setActive(false); }

Engine::Routine UIAreaTitle::coAnimation(Engine::Ref<UIAreaTitle> self, float seconds) {
    co_await Engine::waitForSeconds(seconds);
    // The component can be destroyed during the wait, so the reference is read again before use.
    if (UIAreaTitle* title = self.get()) title->onEnd();
}

namespace {
const Engine::TemplateFields<UIAreaTitle> kTemplateFields = Engine::TemplateFields<UIAreaTitle>("UIAreaTitle")
                                                                 .field("m_text", &UIAreaTitle::m_text)
                                                                 .field("m_rectTransform", &UIAreaTitle::m_rectTransform)
                                                                 .field("m_animationTime", &UIAreaTitle::m_animationTime)
                                                                 .method("onEnd", &UIAreaTitle::onEnd);
}  // namespace
