/*
 * Holds a text's settings and answers layout questions about it by handing the text, size and
 * wrapping to TextMetrics. Setters that can change the wanted size ignore an equal value and
 * otherwise end in layoutChanged(). Sizes and lines are computed afresh on each call from the
 * current settings and rect, so there is no cached result to invalidate.
 */
#include "Engine/UI/Text.h"

#include <cmath>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextMetrics.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {

// The layout is marked dirty before listeners run, so a listener already finds the mark set.
void Text::layoutChanged() {
    setLayoutDirty();
    m_layoutChanged.invoke();
}

void Text::setText(std::string text) {
    // Returning early on equal text spares a rebuild and stops a listener that sets the same text
    // again from recursing.
    if (text == m_text) return;
    m_text = std::move(text);
    layoutChanged();
}

void Text::setFontName(std::string name) {
    if (name == m_fontName) return;
    m_fontName = std::move(name);
    layoutChanged();
}

void Text::setFontSize(int size) {
    // Clamping comes before the comparison, so asking for 1200 when the size is already 1000
    // raises no notice.
    size = std::max(0, std::min(size, 1000));
    if (size == m_fontSize) return;
    m_fontSize = size;
    layoutChanged();
}

void Text::setLineSpacing(float v) {
    // NaN compares unequal even to itself, so without the finite check it would be stored, raise a
    // notice on each call and spoil the heights computed from it.
    if (!std::isfinite(v) || v == m_lineSpacing) return;
    m_lineSpacing = v;
    layoutChanged();
}

void Text::setRichText(bool v) {
    if (v == m_richText) return;
    m_richText = v;
    layoutChanged();
}

void Text::setHorizontalOverflow(HorizontalOverflow v) {
    if (v == m_horizontalOverflow) return;
    m_horizontalOverflow = v;
    layoutChanged();
}

std::string Text::displayText() const { return m_richText ? TextMetrics::stripRichText(m_text) : m_text; }

// Tags are stripped here because TextMetrics would otherwise count their characters as glyphs: at
// size 14, "<b>ab</b>" is 14 wide, not 63.
float Text::preferredWidthOf(const std::string& text) const {
    std::string shown = m_richText ? TextMetrics::stripRichText(text) : text;
    return TextMetrics::preferredWidth(shown, static_cast<float>(m_fontSize));
}

float Text::preferredHeightOf(const std::string& text, float width) const {
    std::string shown = m_richText ? TextMetrics::stripRichText(text) : text;
    return TextMetrics::preferredHeight(shown, static_cast<float>(m_fontSize), width,
                                        m_horizontalOverflow == HorizontalOverflow::Wrap, m_lineSpacing);
}

std::vector<std::string> Text::lines() const {
    const RectTransform* rt = rectTransform();
    // Without a rect the width is 0, which breakLines() takes as no limit, so the text then breaks
    // at newlines alone.
    float width = rt ? rt->rect().width : 0.0f;
    return TextMetrics::breakLines(displayText(), static_cast<float>(m_fontSize), width,
                                   m_horizontalOverflow == HorizontalOverflow::Wrap);
}

float Text::preferredWidth() const { return preferredWidthOf(m_text); }

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    return preferredHeightOf(m_text, rt ? rt->rect().width : 0.0f);
}

void Text::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Width has to be set first: preferredHeight() reads the rect's width to wrap, so in the other
    // order the height would belong to the old width.
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

namespace {
const TemplateFields<Text> kTemplateFields = TemplateFields<Text>("Text")
                                                 .base<Graphic>()
                                                 .field("text", &Text::setText)
                                                 .field("fontName", &Text::setFontName)
                                                 .field("fontSize", &Text::setFontSize)
                                                 .field("fontStyle", &Text::setFontStyle)
                                                 .field("alignment", &Text::setAlignment)
                                                 .field("lineSpacing", &Text::setLineSpacing)
                                                 .field("richText", &Text::setRichText)
                                                 .field("horizontalOverflow", &Text::setHorizontalOverflow)
                                                 .field("verticalOverflow", &Text::setVerticalOverflow)
                                                 .field("bestFit", &Text::setResizeTextForBestFit)
                                                 .field("bestFitMinSize", &Text::setResizeTextMinSize)
                                                 .field("bestFitMaxSize", &Text::setResizeTextMaxSize);
}  // namespace

}  // namespace Engine
