/*
 * Edits a line of text while focused and keeps the visible Text and placeholder in step with it.
 * Focus follows the event system's selection: a click or a selection starts the edit, and losing
 * the selection, Return, disabling or becoming non-interactable ends it. On each update typed
 * characters pass through accepts, and the result goes to apply, which cuts it to the limit,
 * refreshes the display and raises the value listeners.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMetrics.h"

namespace Engine {
namespace {

// One element per code point, so limits and Backspace never split a multi-byte character.
std::u32string toU32(const std::string& s) {
    auto cps = TextMetrics::decode(s);
    return std::u32string(cps.begin(), cps.end());
}

std::string toUtf8(const std::u32string& s) { return TextMetrics::encode(s); }

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

// Judges one character against the text before it. DecimalNumber takes "-1.5" but refuses a second
// point or a minus after the first character. This filters typed input only; setText does not pass
// through here.
bool InputField::accepts(char32_t c, const std::u32string& cur) const {
    if (c == U'\n' || c == U'\r') return m_lineType == LineType::MultiLineNewline;
    // Control characters, Tab among them, are refused for every content type.
    if (c < 0x20 || c == 0x7F) return false;
    switch (m_contentType) {
        case ContentType::Standard:
        case ContentType::Password:
        case ContentType::Name:
        case ContentType::EmailAddress: return true;
        case ContentType::IntegerNumber: return isDigit(c) || (c == U'-' && cur.empty());
        case ContentType::DecimalNumber:
            return isDigit(c) || (c == U'-' && cur.empty()) || (c == U'.' && cur.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric: return isDigit(c) || isLetter(c);
        case ContentType::Pin: return isDigit(c);
    }
    return true;
}

void InputField::apply(std::string text, bool notify) {
    std::u32string cps = toU32(text);
    if (m_characterLimit > 0 && cps.size() > static_cast<size_t>(m_characterLimit)) cps.resize(static_cast<size_t>(m_characterLimit));
    std::string cut = toUtf8(cps);
    // Compared after the cut: with a limit of 3 and "abc" in place, setting "abcd" refreshes the
    // display but raises no listener.
    if (cut == m_text) {
        show();
        return;
    }
    m_text = std::move(cut);
    // Text and display are both current before listeners run.
    show();
    if (notify) m_onValueChanged.invoke(m_text);
}

void InputField::setText(std::string text) { apply(std::move(text), true); }
void InputField::setTextWithoutNotify(std::string text) { apply(std::move(text), false); }

void InputField::setCharacterLimit(int n) {
    m_characterLimit = n < 0 ? 0 : n;
    // Applies the new limit to the text already there; listeners hear of it only if it gets
    // shorter.
    apply(m_text, true);
}

void InputField::setTextComponent(Text* t) {
    m_textComponent = Ref<Text>(t);
    show();
}

void InputField::setPlaceholder(Graphic* g) {
    m_placeholder = Ref<Graphic>(g);
    show();
}

void InputField::show() {
    if (Text* t = m_textComponent.get()) {
        if (m_contentType == ContentType::Password || m_contentType == ContentType::Pin) {
            // One star for each code point, not for each byte.
            t->setText(std::string(toU32(m_text).size(), '*'));
        } else {
            t->setText(m_text);
        }
    }
    if (Graphic* p = m_placeholder.get()) p->setEnabled(m_text.empty());
}

void InputField::activateInputField() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    m_focused = true;
    // Skipped when already selected, as happens on a second click. Otherwise the selection calls
    // back into onSelect, which sets the same flag again.
    if (EventSystem::currentSelectedGameObject() != object()) EventSystem::setSelectedGameObject(object());
}

void InputField::deactivateInputField() {
    if (!m_focused) return;
    // Cleared before the selection is dropped: that calls onDeselect, which comes back here and
    // must return at once, or the end-edit listeners would run twice.
    m_focused = false;
    if (EventSystem::currentSelectedGameObject() == object()) EventSystem::setSelectedGameObject(nullptr);
    m_onEndEdit.invoke(m_text);
}

void InputField::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    activateInputField();
}

void InputField::onSelect() {
    // Covers selection made from code, with no click.
    if (isActiveAndEnabled() && isInteractable()) m_focused = true;
}

void InputField::onDeselect() { deactivateInputField(); }

void InputField::update() {
    if (!m_focused) return;
    // A field made non-interactable during an edit ends it, and the listeners get the text so far.
    if (!isInteractable()) {
        deactivateInputField();
        return;
    }
    // A read-only field can still hold focus and be ended with Return; only typing is skipped.
    if (!m_readOnly) {
        std::u32string cur = toU32(m_text);
        bool changed = false;
        if (Input::getKeyDown(KeyCode::Backspace) && !cur.empty()) {
            cur.pop_back();
            changed = true;
        }
        for (char32_t c : toU32(Input::inputString())) {
            if (c == U'\b') {
                if (!cur.empty()) cur.pop_back();
                changed = true;
                continue;
            }
            if (!accepts(c, cur)) continue;
            if (m_characterLimit > 0 && cur.size() >= static_cast<size_t>(m_characterLimit)) break;
            cur.push_back(c);
            changed = true;
        }
        // All of a frame's typing is applied in one go, so the value listeners run at most once
        // per update.
        if (changed) apply(toUtf8(cur), true);
    }
    // Comes after the typed text, so characters from the same frame are part of the text given to
    // the end-edit listeners. MultiLineSubmit ends here too.
    if (Input::getKeyDown(KeyCode::Return) && m_lineType != LineType::MultiLineNewline) deactivateInputField();
}

void InputField::onDisable() {
    Selectable::onDisable();
    // A disabled field no longer reads input, so an open edit is ended now.
    deactivateInputField();
}

Text* InputField::textComponent() const { return m_textComponent.get(); }
Graphic* InputField::placeholder() const { return m_placeholder.get(); }

namespace {
const TemplateFields<InputField> kTemplateFields = TemplateFields<InputField>("InputField")
                                                       .base<Selectable>()
                                                       .field("textComponent", &InputField::setTextComponent)
                                                       .field("placeholder", &InputField::setPlaceholder)
                                                       .field("characterLimit", &InputField::setCharacterLimit)
                                                       .field("text", &InputField::setText);
}  // namespace

}  // namespace Engine
