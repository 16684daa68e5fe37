#pragma once
// A text box: a click focuses it, typed text goes in (filtered by its content type, up to its limit),
// Backspace removes the last character, Return ends a single-line edit, and ending the edit (Return, a press
// elsewhere, deactivation) raises the end-edit listeners with the text.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Selectable.h"
#include "Engine/Core/Signal.h"

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    const std::string& text() const { return m_text; }
    // Sets the text (cut to the limit) and raises the value listeners.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);
    // 0: no limit. Counted in characters, not bytes.
    int characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(int n);
    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType t) { m_contentType = t; }
    LineType lineType() const { return m_lineType; }
    void setLineType(LineType t) { m_lineType = t; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool v) { m_readOnly = v; }
    Text* textComponent() const;
    void setTextComponent(Text* t);
    Graphic* placeholder() const;
    void setPlaceholder(Graphic* g);

    bool isFocused() const { return m_focused; }
    void activateInputField();
    void deactivateInputField();

    Signal<const std::string&>& onValueChanged() { return m_onValueChanged; }
    Signal<const std::string&>& onEndEdit() { return m_onEndEdit; }

    void onPointerClick(PointerEventData& data) override;
    void onSelect() override;
    void onDeselect() override;
    void update() override;
    void onDisable() override;

private:
    bool accepts(char32_t c, const std::u32string& current) const;
    void apply(std::string text, bool notify);
    void show();

    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    bool m_readOnly = false;
    bool m_focused = false;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    Signal<const std::string&> m_onValueChanged;
    Signal<const std::string&> m_onEndEdit;
};

}  // namespace Engine
