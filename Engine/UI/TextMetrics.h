#pragma once
// A simple font metric for laying out texts without a font file: Latin glyphs half the font size wide,
// wide (Hangul, CJK, full-width) glyphs a whole font size, lines 1.15 font sizes apart. Preferred sizes
// and line breaking of UI texts use it, so headless runs and tests see stable sizes.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TextMetrics {
public:
    static constexpr float kLineHeight = 1.15f;

    // Code points of UTF-8 text; a broken sequence counts as one replacement character.
    static std::vector<char32_t> decode(std::string_view utf8);
    static std::string encode(std::u32string_view codePoints);
    // The text without rich-text tags (<b>, <i>, <color=...>, <size=...> and their ends).
    static std::string stripRichText(std::string_view text);
    static float advance(char32_t c, float fontSize);
    static float lineWidth(std::string_view utf8, float fontSize);
    // Lines after breaking at newlines and, when `wrap`, at the last space before `width` (a word longer than
    // the width breaks between glyphs).
    static std::vector<std::string> breakLines(std::string_view utf8, float fontSize, float width, bool wrap);
    // Width of the longest line without wrapping.
    static float preferredWidth(std::string_view utf8, float fontSize);
    static float preferredHeight(std::string_view utf8, float fontSize, float width, bool wrap, float lineSpacing = 1.0f);
};

}  // namespace Engine
