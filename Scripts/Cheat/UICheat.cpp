/*
 * Runs a debug-mode panel that sets the user's gold, logs test numbers and shows ads.
 * placeIfEnabled creates the panel from its template, while awake removes one that exists outside
 * debug mode. start then ties each input field to a handler, and the handlers ignore text that
 * parseWhole refuses. Only the gold handler changes user data. The connections live in
 * m_connections until onDestroy clears them.
 */
#include "Scripts/Cheat/UICheat.h"

#include <charconv>
#include <cstdint>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Settings/DebugSettings.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"

namespace {
// The whole text as one number; none for anything else (blank, signs of trouble, out of range).
template <class T>
bool parseWhole(const std::string& text, T& value) {
    // from_chars skips no leading blanks and takes no plus sign. It stops at the first character
    // that does not fit, so "12a" leaves last short of end and is refused. "-5" passes, so a
    // caller that needs a non-negative number must test for it. For a float, "1e2" counts as well
    // and gives 100.
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [last, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && last == end && begin != end;
}
}  // namespace

bool UICheat::isEnabled() { return DebugSettings::instance().isDebugMode(); }

UICheat* UICheat::placeIfEnabled(Engine::Object* parent) {
    // Callers must expect null, both outside debug mode and when the template is missing.
    if (!isEnabled()) return nullptr;
    auto tmpl = Engine::Resources::loadTemplate(kTemplatePath);
    if (!tmpl) {
        Corvex::Console::error("{0} is not found", kTemplatePath);
        return nullptr;
    }
    UICheat* cheat = Engine::instantiateAs<UICheat>(*tmpl, parent);
    // A copy is built without a parent, so its anchored position went in as its local position; place it
    // against the parent's rect again.
    if (Engine::RectTransform* rect = cheat ? Engine::RectTransform::ensure(cheat->object()) : nullptr) {
        // Taken before the anchored position is written, as that moves the object. Only x and y
        // carry over.
        const Engine::Vector3 built = cheat->object()->transform()->localPosition();
        rect->setAnchoredPosition({built.x, built.y});
    }
    return cheat;
}

void UICheat::awake() {
    // A layout may carry the panel; outside debug mode it goes at once.
    if (!isEnabled()) {
        // Deactivated first, so the panel stays hidden even if the destruction takes effect later.
        object()->setActive(false);
        Engine::Object::destroy(object());
        return;
    }
    // The checks only report. start and onClickDropUpButton test their references again, so an
    // unset one disables just its own control.
    Corvex::Console::check(static_cast<bool>(m_objCheatPanel.get()), "m_objCheatPanel is null");
    Corvex::Console::check(static_cast<bool>(m_goldInputField.get()), "m_goldInputField is null");
    Corvex::Console::check(static_cast<bool>(m_powerInputField.get()), "m_powerInputField is null");
    Corvex::Console::check(static_cast<bool>(m_lengthInputField.get()), "m_lengthInputField is null");
    Corvex::Console::check(static_cast<bool>(m_gradeInputField.get()), "m_gradeInputField is null");
}

void UICheat::start() {
    Engine::Ref<UICheat> self(this);
    // The handler is passed as a member pointer, so one lambda serves all four fields. An unset
    // field is skipped.
    auto attach = [this, self](Engine::InputField* field, void (UICheat::*handler)(const std::string&)) {
        if (!field) return;
        // The callback holds a Ref instead of this, and the stored connection lets onDestroy end
        // it.
        m_connections.push_back(field->onEndEdit().connect([self, handler](const std::string& text) {
            if (UICheat* cheat = self.get()) (cheat->*handler)(text);
        }));
    };
    attach(m_goldInputField.get(), &UICheat::onEndEditGold);
    attach(m_powerInputField.get(), &UICheat::onEndEditPower);
    attach(m_lengthInputField.get(), &UICheat::onEndEditLength);
    attach(m_gradeInputField.get(), &UICheat::onEndEditBaitGrade);
}

void UICheat::onDestroy() { m_connections.clear(); }

void UICheat::onClickDropUpButton() {
    if (Engine::Object* panel = m_objCheatPanel.get()) panel->setActive(!panel->activeSelf());
}

void UICheat::onEndEditGold(const std::string& text) {
    int64_t target = 0;
    // Negative, malformed or out-of-range input leaves the gold as it is.
    if (!parseWhole(text, target) || target < 0) return;
    UserCurrency& currency = User::instance().userCurrency();
    // The typed number is the wanted total, not an amount to add. With 300 gold, typing 1000
    // increases it by 700, typing 100 decreases it by 200, and typing 300 does nothing.
    const int64_t gold = currency.gold();
    // Both are non-negative, so the differences cannot overflow.
    if (target > gold) currency.increaseGold(target - gold);
    else if (target < gold) currency.decreaseGold(gold - target);
}

void UICheat::onEndEditPower(const std::string& text) {
    int value = 0;
    // The value is logged and not stored; length and bait grade work the same way.
    if (parseWhole(text, value)) Corvex::Console::info("Cheat power {0}", value);
}

void UICheat::onEndEditLength(const std::string& text) {
    float value = 0.0f;
    if (parseWhole(text, value)) Corvex::Console::info("Cheat length {0}", value);
}

void UICheat::onEndEditBaitGrade(const std::string& text) {
    int value = 0;
    if (parseWhole(text, value)) Corvex::Console::info("Cheat bait grade {0}", value);
}

// The result callback is empty, so nothing here depends on how the ad ended.
void UICheat::onShowInterstitial() { GameAdsManager::instance()->showAds(eAdsSystem::ExitAquarium, [](bool) {}); }

// Uses the gold chest placement just to show its ad; this handler itself grants nothing.
void UICheat::onShowRewradedVideo() { GameAdsManager::instance()->showAds(eAdsSystem::OpenGoldChest, [](bool) {}); }

namespace {
// Besides the fields, three methods are listed by name for templates to refer to. Each string
// repeats its member's spelling exactly, so a rename has to cover the template data too.
const Engine::TemplateFields<UICheat> kTemplateFields = Engine::TemplateFields<UICheat>("UICheat")
                                                             .field("m_objCheatPanel", &UICheat::m_objCheatPanel)
                                                             .field("m_goldInputField", &UICheat::m_goldInputField)
                                                             .field("m_powerInputField", &UICheat::m_powerInputField)
                                                             .field("m_lengthInputField", &UICheat::m_lengthInputField)
                                                             .field("m_gradeInputField", &UICheat::m_gradeInputField)
                                                             .method("onClickDropUpButton", &UICheat::onClickDropUpButton)
                                                             .method("onShowInterstitial", &UICheat::onShowInterstitial)
                                                             .method("onShowRewradedVideo", &UICheat::onShowRewradedVideo);
}  // namespace
