/*
 * Fills a message box from its create data and shows the buttons its type calls for. initialize
 * reads the record once, keeping the two callbacks and applying type, title and body to the
 * objects the template supplied. The button handlers later pass the matching stored callback to
 * onClose. Object and text references may be empty, and the setters then skip them.
 */
#include "Corvex/UI/UIMessageBox.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/CanvasHelper.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Resources/TemplateType.h"

namespace Corvex {

namespace {
void showIf(const Engine::Ref<Engine::Object>& o, bool active) {
    if (Engine::Object* p = o.get()) p->setActive(active);
}
// Does nothing when the button is gone or has no Text among its children, so a template may leave
// out either.
void setFirstLabel(const Engine::Ref<Engine::Object>& button, const std::string& str) {
    Engine::Object* o = button.get();
    if (!o) return;
    if (auto* label = o->getComponentInChildren<Engine::Text>(true)) label->setText(str);
}
}  // namespace

void UIMessageBox::initialize(UIWindowCreateData& createData) {
    UIWindow::initialize(createData);
    // The signature accepts any window record, so the cast can yield null, and each read of data
    // below tests for that.
    auto* data = dynamic_cast<UIMessageBoxCreateData*>(&createData);
    if (!data) Console::error("Failed initialize(), {0} needs a message box record", object()->name());
    // Kept as members because the buttons are pressed later, when the caller's record may no
    // longer exist.
    m_okCallback = data ? data->okCallback : nullptr;
    m_cancelCallback = data ? data->cancelCallback : nullptr;
    setType(data ? data->type : eType::OkCenter);
    setTitle(data ? data->title : std::string());
    setBody(data ? data->body : std::string());
    setStretchBg();
}

void UIMessageBox::setStretchBg() {
    if (Engine::Object* bg = m_bg.get()) CanvasHelper::setFullScreen(Engine::RectTransform::ensure(bg));
}

// Hides all three buttons first, so the result does not depend on what the template left active.
// OkCancel then ends with m_ok and m_cancel shown and m_okCenter hidden.
void UIMessageBox::setType(eType type) {
    showIf(m_okCenter, false);
    showIf(m_ok, false);
    showIf(m_cancel, false);
    m_type = type;
    switch (type) {
        case eType::OkCancel:
            showIf(m_ok, true);
            showIf(m_cancel, true);
            break;
        case eType::OkCenter:
            showIf(m_okCenter, true);
            break;
    }
}

void UIMessageBox::setTitle(const std::string& str) {
    if (auto* t = m_title.get()) t->setText(str);
}

void UIMessageBox::setBody(const std::string& str) {
    if (auto* t = m_body.get()) t->setText(str);
}

void UIMessageBox::setOk(const std::string& str) { setFirstLabel(m_ok, str); }

void UIMessageBox::setCancel(const std::string& str) { setFirstLabel(m_cancel, str); }

void UIMessageBox::onOk() { onClose(m_okCallback); }

void UIMessageBox::onCancel() { onClose(m_cancelCallback); }

namespace {
// The strings are the names templates use for these members. A C++ member can be renamed while its
// string stays, but changing a string breaks the templates that use it.
const Engine::TemplateFields<UIMessageBox> kTemplateFields = Engine::TemplateFields<UIMessageBox>("UIMessageBox")
                                                                 .field("m_bg", &UIMessageBox::m_bg)
                                                                 .field("m_okCenter", &UIMessageBox::m_okCenter)
                                                                 .field("m_ok", &UIMessageBox::m_ok)
                                                                 .field("m_cancel", &UIMessageBox::m_cancel)
                                                                 .field("m_title", &UIMessageBox::m_title)
                                                                 .field("m_body", &UIMessageBox::m_body)
                                                                 .method("onOk", &UIMessageBox::onOk)
                                                                 .method("onCancel", &UIMessageBox::onCancel);
}  // namespace

}  // namespace Corvex
