/*
 * Builds the message box as a tree: a stretched root with the box component, a dimming background,
 * and a panel holding the texts and buttons. The local helpers create and place the children, and
 * their results are stored in the box's fields, through which the box reaches them later. The
 * click listeners are bound last, since they read the button fields filled just before.
 */
#include "Content/Templates/Framework/UIMessageBoxTemplate.h"

#include <string>

#include "Corvex/UI/UIMessageBox.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace {

// Sets size and position only; anchors stay as ensure left them, so stretched rects such as the
// root set theirs directly.
Engine::RectTransform* rect(Engine::Object* o, Engine::Vector2 size, Engine::Vector2 position) {
    auto* rt = Engine::RectTransform::ensure(o);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    return rt;
}

// Returns the text component so that a caller can override the defaults, as button does with the
// colour and the body with its wrapping.
Engine::Text* label(Engine::Object* parent, const char* name, const std::string& text, int fontSize,
                    Engine::Vector2 size, Engine::Vector2 position) {
    Engine::Object* o = Engine::Object::create(name, parent);
    rect(o, size, position);
    auto* t = o->addComponent<Engine::Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setAlignment(Engine::TextAnchor::MiddleCenter);
    t->setColor(Engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    t->setRaycastTarget(false);
    return t;
}

Engine::Object* button(Engine::Object* parent, const char* name, const std::string& text, Engine::Vector2 position,
                       Engine::Color color) {
    Engine::Object* o = Engine::Object::create(name, parent);
    rect(o, {220, 90}, position);
    auto* image = o->addComponent<Engine::Image>();
    image->setColor(color);
    // The button tints or swaps its target graphic, so the image has to exist first.
    o->addComponent<Engine::Button>()->setTargetGraphic(image);
    label(o, "Label", text, 32, {220, 90}, {0, 0})->setColor(Engine::Color::white());
    return o;
}

}  // namespace

Engine::Object* buildMessageBoxTemplate() {
    Engine::Object* root = Engine::Object::create("UIMessageBox");
    auto* rootRect = Engine::RectTransform::ensure(root);
    rootRect->setAnchors({0, 0}, {1, 1});
    rootRect->setSizeDelta({0, 0});
    auto* box = root->addComponent<Corvex::UIMessageBox>();

    // Dims and blocks everything under the box.
    Engine::Object* bg = Engine::Object::create("Bg", root);
    Engine::RectTransform::ensure(bg);
    bg->addComponent<Engine::Image>()->setColor(Engine::Color(0, 0, 0, 0.6f));
    box->m_bg = bg;

    Engine::Object* panel = Engine::Object::create("Panel", root);
    rect(panel, {640, 420}, {0, 0});
    panel->addComponent<Engine::Image>()->setColor(Engine::Color::white());

    box->m_title = label(panel, "Title", "", 40, {580, 70}, {0, 150});
    auto* body = label(panel, "Body", "", 30, {580, 200}, {0, 20});
    // Lines break at the 580-wide rect, which leaves 30 on each side of the 640-wide panel.
    body->setHorizontalOverflow(Engine::Text::HorizontalOverflow::Wrap);
    box->m_body = body;

    const Engine::Color okColor(0.22f, 0.55f, 0.86f, 1.0f);
    const Engine::Color cancelColor(0.55f, 0.55f, 0.55f, 1.0f);
    // At 220 wide, the centred button covers x from -110 to 110 and overlaps both others, which
    // cover 20 to 240 and -240 to -20. The layout therefore suits either the centred one alone or
    // the pair, with a gap of 40 between the two.
    box->m_okCenter = button(panel, "OkCenter", "확인", {0, -140}, okColor);
    box->m_ok = button(panel, "Ok", "확인", {130, -140}, okColor);
    box->m_cancel = button(panel, "Cancel", "취소", {-130, -140}, cancelColor);

    Engine::Ref<Corvex::UIMessageBox> self(box);
    auto bind = [&](const Engine::Ref<Engine::Object>& o, void (Corvex::UIMessageBox::*handler)()) {
        // The component is used unchecked because button always adds one. The inner lambda copies
        // self and handler: it lives on in the button after this function's locals are gone, and
        // the Ref test turns a click on a destroyed box into nothing.
        o->getComponent<Engine::Button>()->onClick().addListener([self, handler] {
            if (Corvex::UIMessageBox* b = self.get()) (b->*handler)();
        });
    };
    bind(box->m_okCenter, &Corvex::UIMessageBox::onOk);
    bind(box->m_ok, &Corvex::UIMessageBox::onOk);
    bind(box->m_cancel, &Corvex::UIMessageBox::onCancel);
    return root;
}
