#pragma once
// A UI text: what it shows and how, with preferred sizes from the simple font metric. Changing what affects its
// size raises the layout-changed notice and marks the layouts above for a rebuild.
#include <string>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/Core/Signal.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {

class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const std::string& fontName() const { return m_fontName; }
    void setFontName(std::string name);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void setFontStyle(FontStyle s) { m_fontStyle = s; }
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor a) { m_alignment = a; }
    float lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(float v);
    bool richText() const { return m_richText; }
    void setRichText(bool v);
    HorizontalOverflow horizontalOverflow() const { return m_horizontalOverflow; }
    void setHorizontalOverflow(HorizontalOverflow v);
    VerticalOverflow verticalOverflow() const { return m_verticalOverflow; }
    void setVerticalOverflow(VerticalOverflow v) { m_verticalOverflow = v; }
    bool resizeTextForBestFit() const { return m_bestFit; }
    void setResizeTextForBestFit(bool v) { m_bestFit = v; }
    int resizeTextMinSize() const { return m_bestFitMin; }
    void setResizeTextMinSize(int v) { m_bestFitMin = v; }
    int resizeTextMaxSize() const { return m_bestFitMax; }
    void setResizeTextMaxSize(int v) { m_bestFitMax = v; }

    // The text as shown: rich-text tags removed when rich text is on.
    std::string displayText() const;
    // Preferred size of a text (this one's by default) with this component's settings; the height wraps at
    // `width` when wrapping is on.
    float preferredWidthOf(const std::string& text) const;
    float preferredHeightOf(const std::string& text, float width) const;
    // The lines as laid out in the current rect.
    std::vector<std::string> lines() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    void setNativeSize() override;

    // Raised when the text's wanted size may have changed.
    int addLayoutChangedListener(std::function<void()> listener) { return m_layoutChanged.addListener(std::move(listener)); }
    void removeLayoutChangedListener(int id) { m_layoutChanged.removeListener(id); }

private:
    void layoutChanged();

    std::string m_text;
    std::string m_fontName = "Default";
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1.0f;
    bool m_richText = true;
    HorizontalOverflow m_horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_verticalOverflow = VerticalOverflow::Truncate;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;
    Signal<> m_layoutChanged;
};

}  // namespace Engine
