#pragma once
// Glyphs from a system font through FreeType. The font must cover Latin and Korean; the first file found of a
// short list is used (TIDECREST_FONT names another), with the others as per-glyph fallbacks. Bold texts
// take the bold files of the same families first.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Math/Vector2.h"

namespace Engine {

enum class eTextHAlign { Left, Center, Right };
enum class eTextVAlign { Top, Middle, Bottom };

struct GlyphBitmap {
    int width = 0;
    int rows = 0;
    int left = 0;     // pen to the bitmap's left edge
    int top = 0;      // baseline to the bitmap's top row (up)
    int advance = 0;  // pixels to the next pen position
    std::vector<uint8_t> coverage;  // rows top-down, `width` bytes each
};

struct TextLine {
    std::u32string text;
    int width = 0;
};

class FontRasterizer {
public:
    explicit FontRasterizer(bool bold = false);
    ~FontRasterizer();
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;

    static FontRasterizer& shared();
    // The bold faces (the regular ones where no bold file exists).
    static FontRasterizer& sharedBold();
    static std::vector<std::string> candidatePaths(bool bold = false);
    static std::u32string decodeUtf8(std::string_view text);

    // Loads the faces on first use; false (logged once) when no font file can be opened.
    bool ensureLoaded();
    const std::string& fontPath() const { return m_fontPath; }

    // None for a codepoint no face has (drawn as nothing, advancing like a space).
    const GlyphBitmap* glyph(char32_t codepoint, int pixelSize);
    int ascender(int pixelSize);
    int lineHeight(int pixelSize);

    // Lines of the text; `wrapWidth` > 0 breaks at spaces, or inside a word longer than the width.
    std::vector<TextLine> layout(std::string_view utf8, int pixelSize, int wrapWidth);
    Vector2 measure(std::string_view utf8, int pixelSize, int wrapWidth = 0);

private:
    struct Faces;
    int advanceOf(char32_t codepoint, int pixelSize);

    std::unique_ptr<Faces> m_faces;
    bool m_bold = false;
    bool m_tried = false;
    std::string m_fontPath;
    std::unordered_map<uint64_t, std::unique_ptr<GlyphBitmap>> m_cache;
};

}  // namespace Engine
