/*
 * Builds the five basic widgets in code and registers each builder under its template path. Every
 * builder follows one pattern: uiObject makes a sized root, the widget component goes on it, and
 * child images and labels are stored in that component's fields where it has them. The page and
 * the radio buttons also get click listeners, which hold a Ref to their component so that a late
 * click is harmless. kOn and kOff give the widgets a common pair of state colours.
 */
#include "Content/Templates/Widget/WidgetTemplates.h"

#include <string>

#include "Corvex/UI/Widget/UIGauge.h"
#include "Corvex/UI/Widget/UIPage.h"
#include "Corvex/UI/Widget/UIRadioButton.h"
#include "Corvex/UI/Widget/UIRadioButtonGroup.h"
#include "Corvex/UI/Widget/UITimer.h"
#include "Corvex/UI/Widget/UIToggle.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace {

// A null parent makes the object a template root; the builders below all start that way.
Engine::Object* uiObject(const char* name, Engine::Object* parent, Engine::Vector2 size, Engine::Vector2 position = {}) {
    Engine::Object* o = Engine::Object::create(name, parent);
    auto* rt = Engine::RectTransform::ensure(o);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    return o;
}

Engine::Text* label(Engine::Object* parent, const char* name, const std::string& text, Engine::Vector2 size,
                    Engine::Vector2 position = {}) {
    auto* t = uiObject(name, parent, size, position)->addComponent<Engine::Text>();
    t->setText(text);
    t->setFontSize(28);
    t->setAlignment(Engine::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    return t;
}

const Engine::Color kOn(0.22f, 0.55f, 0.86f, 1.0f);
const Engine::Color kOff(0.55f, 0.55f, 0.55f, 1.0f);

Engine::Object* buildToggle() {
    Engine::Object* root = uiObject("UIToggle", nullptr, {160, 70});
    root->addComponent<Engine::Image>()->setColor(Engine::Color(0, 0, 0, 0));  // takes the clicks
    auto* toggle = root->addComponent<Corvex::UIToggle>();
    for (bool on : {true, false}) {
        // A reference, so the assignments below land in the toggle's own m_on or m_off.
        Corvex::UIToggle::Status& status = on ? toggle->m_on : toggle->m_off;
        Engine::Object* part = uiObject(on ? "On" : "Off", root, {160, 70});
        status.m_image = part->addComponent<Engine::Image>();
        status.m_imageColor = on ? kOn : kOff;
        // The label is a child of the root, not of the image's object, so hiding one of the two
        // leaves the other as it was. The on and off parts share the same place and size.
        status.m_text = label(root, on ? "OnLabel" : "OffLabel", on ? "ON" : "OFF", {160, 70});
        status.m_textColor = Engine::Color::white();
    }
    return root;
}

Engine::Object* buildGauge() {
    Engine::Object* root = uiObject("UIGauge", nullptr, {400, 30});
    auto* image = root->addComponent<Engine::Image>();
    // A filled image shows only a fraction of itself, here along the horizontal, so a gauge can
    // change its level without resizing the rect.
    image->setType(Engine::Image::Type::Filled);
    image->setFillMethod(Engine::Image::FillMethod::Horizontal);
    image->setColor(kOn);
    root->addComponent<Corvex::UIGauge>();
    return root;
}

Engine::Object* buildTimer() {
    Engine::Object* root = uiObject("UITimer", nullptr, {200, 50});
    auto* timer = root->addComponent<Corvex::UITimer>();
    // Starts empty; the timer reaches the text through this field.
    timer->m_time = label(root, "Time", "", {200, 50});
    return root;
}

Engine::Object* buildPage() {
    Engine::Object* root = uiObject("UIPage", nullptr, {600, 400});
    auto* page = root->addComponent<Corvex::UIPage<>>();
    page->m_name = label(root, "Title", "", {500, 60}, {0, 160});
    Engine::Ref<Corvex::UIPage<>> self(page);
    // Makes one arrow button and fills the page's own m_prev or m_next through target. Capturing
    // by reference is fine for this lambda because it is called only inside buildPage.
    auto stepButton = [&](const char* name, Engine::Vector2 position, Corvex::UIPageButton& target, bool next) {
        Engine::Object* o = uiObject(name, root, {80, 80}, position);
        auto* image = o->addComponent<Engine::Image>();
        image->setColor(kOn);
        auto* button = o->addComponent<Engine::Button>();
        button->setTargetGraphic(image);
        // This listener outlives buildPage, so it copies self and next and never touches the
        // locals.
        button->onClick().addListener([self, next] {
            if (auto* p = self.get()) next ? p->onNext() : p->onPrev();
        });
        target.button = button;
        target.icon = label(o, "Icon", next ? ">" : "<", {80, 80})->object();
    };
    stepButton("Prev", {-260, 0}, page->m_prev, false);
    stepButton("Next", {260, 0}, page->m_next, true);
    // The strip is 20 high at y = -170, so it covers -180 to -160, just inside the lower edge of
    // the 400-high page at -200.
    Engine::Object* dots = uiObject("Points", root, {300, 20}, {0, -170});
    page->m_navigation.pointParent = Engine::RectTransform::of(dots);
    // The only point made here. It goes to the navigation along with its parent and the two
    // colours, so a change to its size or look belongs on this line.
    auto* dot = uiObject("Point", dots, {16, 16})->addComponent<Engine::Image>();
    page->m_navigation.instancePoint = dot;
    page->m_navigation.onColor = kOn;
    page->m_navigation.offColor = kOff;
    return root;
}

Engine::Object* buildRadioGroup() {
    Engine::Object* root = uiObject("UIRadioButtonGroup", nullptr, {480, 80});
    auto* group = root->addComponent<Corvex::UIRadioButtonGroup>();
    // The state colours are set once on the group, not on each radio button.
    group->m_on.spriteColor = kOn;
    group->m_off.spriteColor = kOff;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Radio" + std::to_string(i);
        // The centres fall at x = -160, 0 and 160. With 150-wide buttons that leaves gaps of 10
        // and covers -235 to 235, inside the 480-wide root. Object names count from 0 while the
        // labels count from 1, so "Radio0" shows "1".
        Engine::Object* o = uiObject(name.c_str(), root, {150, 70}, {-160.0f + 160.0f * static_cast<float>(i), 0});
        o->addComponent<Engine::Image>();
        label(o, "Label", std::to_string(i + 1), {150, 70});
        auto* radio = o->addComponent<Corvex::UIRadioButton>();
        // Declared inside the loop, so each listener copies the Ref of its own radio button.
        Engine::Ref<Corvex::UIRadioButton> self(radio);
        o->addComponent<Engine::Button>()->onClick().addListener([self] {
            if (auto* r = self.get()) r->onClick();
        });
    }
    return root;
}

}  // namespace

// The builders have internal linkage, so other code gets these widgets by path alone. The same
// five paths are also listed in knownTemplatePaths; a new widget opened by name needs an entry in
// both places.
void registerWidgetTemplates() {
    Engine::Templates::registerTemplate(kToggleTemplatePath, buildToggle);
    Engine::Templates::registerTemplate(kGaugeTemplatePath, buildGauge);
    Engine::Templates::registerTemplate(kTimerTemplatePath, buildTimer);
    Engine::Templates::registerTemplate(kPageTemplatePath, buildPage);
    Engine::Templates::registerTemplate(kRadioGroupTemplatePath, buildRadioGroup);
}
