/*
 * Turns UTF-8 text into measured lines and 8-bit coverage bitmaps through FreeType. Text is
 * decoded to codepoints, layout() sums their advances to break it into lines, and those advances
 * come from the same glyph cache that drawing reads. Work that needs a face goes through
 * ensureLoaded() first, which opens the fonts once and keeps them in Faces. The faces share one
 * current pixel size, so it must be set before a glyph is loaded or a metric is read.
 */
#include "Engine/Render/FontRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Log.h"

namespace Engine {

struct FontRasterizer::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;  // the first is the main face
    // 0 means no size set yet; callers pass clamped sizes of at least 1, so the first setSize() is
    // never skipped.
    int sizedAt = 0;

    ~Faces() {
        // Faces go before the library: FT_Done_FreeType also frees the faces still open, so the
        // other order would free them twice.
        for (FT_Face f : faces) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }

    void setSize(int pixelSize) {
        if (sizedAt == pixelSize) return;
        for (FT_Face f : faces) FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
        sizedAt = pixelSize;
    }
};

namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

int clampSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

}  // namespace

FontRasterizer::FontRasterizer(bool bold) : m_bold(bold) {}
// Defined here because unique_ptr needs the complete Faces type to delete it, and the header only
// declares it.
FontRasterizer::~FontRasterizer() = default;

FontRasterizer& FontRasterizer::shared() {
    static FontRasterizer instance;
    return instance;
}

FontRasterizer& FontRasterizer::sharedBold() {
    static FontRasterizer instance(true);
    return instance;
}

// Order is priority: the first file that opens becomes the main face. For bold, TIDECREST_FONT
// comes after the bold files, so it leads only when none of them opens.
std::vector<std::string> FontRasterizer::candidatePaths(bool bold) {
    std::vector<std::string> paths;
    if (bold) {
        for (const char* p : {"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
                              "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
            paths.emplace_back(p);
        }
    }
    if (const char* own = std::getenv("TIDECREST_FONT"); own && *own) paths.emplace_back(own);
    for (const char* p : {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                          "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        paths.emplace_back(p);
    }
    return paths;
}

// Bad input never fails the call: a byte that starts no complete sequence becomes one U+FFFD. The
// bytes E2 82 41 give U+FFFD, U+FFFD, 'A'.
std::u32string FontRasterizer::decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        size_t extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k <= extra; ++k) {
            if (i + k >= text.size()) {
                ok = false;
                break;
            }
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: EC 95 88 goes 0xC, 0x315, 0xC548.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Step over the lead byte alone, so a valid character that cut the sequence short is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool FontRasterizer::ensureLoaded() {
    if (m_faces) return true;
    if (m_tried) return false;
    // Set before the attempt, so a failure is not repeated with disk checks and log lines for
    // every glyph asked for.
    m_tried = true;
    auto faces = std::make_unique<Faces>();
    if (FT_Init_FreeType(&faces->library) != 0) {
        faces->library = nullptr;
        Log::error("FontRasterizer: FreeType could not start");
        return false;
    }
    std::error_code ec;
    for (const std::string& path : candidatePaths(m_bold)) {
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        FT_Face face = nullptr;
        if (FT_New_Face(faces->library, path.c_str(), 0, &face) != 0) {
            Log::warning("FontRasterizer: cannot open font " + path);
            continue;
        }
        if (faces->faces.empty()) m_fontPath = path;
        faces->faces.push_back(face);
    }
    if (faces->faces.empty()) {
        Log::error("FontRasterizer: no font file found (install fonts-nanum or set TIDECREST_FONT); texts are not drawn");
        return false;
    }
    m_faces = std::move(faces);
    return true;
}

const GlyphBitmap* FontRasterizer::glyph(char32_t codepoint, int pixelSize) {
    if (!ensureLoaded()) return nullptr;
    pixelSize = clampSize(pixelSize);
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(codepoint);
    // A hit may hold null: codepoints without a glyph are cached too, which saves searching all
    // the faces again.
    if (auto it = m_cache.find(key); it != m_cache.end()) return it->second.get();

    m_faces->setSize(pixelSize);
    std::unique_ptr<GlyphBitmap> out;
    for (FT_Face face : m_faces->faces) {
        FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(codepoint));
        // Index 0 is the font's missing-glyph box; skipping it lets the next face try.
        if (index == 0) continue;
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) continue;
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        out = std::make_unique<GlyphBitmap>();
        out->width = static_cast<int>(bm.width);
        out->rows = static_cast<int>(bm.rows);
        out->left = face->glyph->bitmap_left;
        out->top = face->glyph->bitmap_top;
        // FreeType advances are in 1/64 pixel: 640 >> 6 is 10 pixels.
        out->advance = static_cast<int>(face->glyph->advance.x >> 6);
        out->coverage.resize(static_cast<size_t>(out->width) * static_cast<size_t>(out->rows));
        for (int r = 0; r < out->rows; ++r) {
            // The pitch is the byte step between rows and can differ from the width, so rows are
            // copied singly into a packed array. The copy is needed because the face's next glyph
            // load reuses its slot.
            const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
            std::copy(row, row + out->width, out->coverage.begin() + static_cast<ptrdiff_t>(r) * out->width);
        }
        break;
    }
    const GlyphBitmap* result = out.get();
    // The map owns the bitmap on the heap, so pointers handed out survive a rehash.
    m_cache.emplace(key, std::move(out));
    return result;
}

int FontRasterizer::ascender(int pixelSize) {
    if (!ensureLoaded()) return 0;
    pixelSize = clampSize(pixelSize);
    m_faces->setSize(pixelSize);
    // Line metrics come from the main face alone, so a fallback glyph does not shift the baseline.
    return static_cast<int>(m_faces->faces.front()->size->metrics.ascender >> 6);
}

int FontRasterizer::lineHeight(int pixelSize) {
    if (!ensureLoaded()) return 0;
    pixelSize = clampSize(pixelSize);
    m_faces->setSize(pixelSize);
    return static_cast<int>(m_faces->faces.front()->size->metrics.height >> 6);
}

int FontRasterizer::advanceOf(char32_t codepoint, int pixelSize) {
    if (const GlyphBitmap* g = glyph(codepoint, pixelSize)) return g->advance;
    // A missing glyph still takes room so the text keeps its shape.
    return std::max(1, clampSize(pixelSize) / 3);
}

// Greedy wrapping: with 10-pixel characters and a wrapWidth of 35, "ab cd" reaches 30 after the
// space, "cd" would make it 50, so the space is trimmed and the lines are "ab" and "cd".
std::vector<TextLine> FontRasterizer::layout(std::string_view utf8, int pixelSize, int wrapWidth) {
    std::vector<TextLine> lines;
    std::u32string text = decodeUtf8(utf8);
    TextLine current;
    auto flush = [&] {
        lines.push_back(std::move(current));
        current = TextLine{};
    };
    size_t i = 0;
    // The index runs one past the end to flush the last line: empty text gives one empty line, and
    // "a\n" gives "a" and an empty one.
    while (i <= text.size()) {
        if (i == text.size()) {
            flush();
            break;
        }
        char32_t c = text[i];
        if (c == U'\n') {
            flush();
            ++i;
            continue;
        }
        // Dropped, so that "\r\n" breaks the line once.
        if (c == U'\r') {
            ++i;
            continue;
        }
        // One word (or one space) at a time so wrapping can break between words.
        size_t end = i + 1;
        if (c != U' ') {
            while (end < text.size() && text[end] != U' ' && text[end] != U'\n' && text[end] != U'\r') ++end;
        }
        int wordWidth = 0;
        for (size_t k = i; k < end; ++k) wordWidth += advanceOf(text[k], pixelSize);
        // A space never forces a break; it may overhang the width until the next word wraps and
        // trims it.
        if (wrapWidth > 0 && current.width + wordWidth > wrapWidth && c != U' ') {
            if (current.width > 0) {
                // Trailing spaces do not count toward the line's width.
                while (!current.text.empty() && current.text.back() == U' ') {
                    current.width -= advanceOf(U' ', pixelSize);
                    current.text.pop_back();
                }
                flush();
            }
            if (wordWidth > wrapWidth) {
                // A word wider than the rectangle breaks between characters.
                for (size_t k = i; k < end; ++k) {
                    int w = advanceOf(text[k], pixelSize);
                    // A line takes at least one character, even one wider than wrapWidth, so no
                    // empty lines are made here. Five 10-pixel characters at width 25 split 2, 2,
                    // 1.
                    if (current.width > 0 && current.width + w > wrapWidth) flush();
                    current.text.push_back(text[k]);
                    current.width += w;
                }
                // The last piece stays in current, so the next word can follow it on the same
                // line.
                i = end;
                continue;
            }
        }
        // This also holds after a '\n', so indents there are dropped when wrapping; the very first
        // line keeps its spaces.
        if (c == U' ' && current.text.empty() && !lines.empty() && wrapWidth > 0) {
            ++i;  // a wrapped line does not start with a space
            continue;
        }
        current.text.append(text, i, end - i);
        current.width += wordWidth;
        i = end;
    }
    return lines;
}

Vector2 FontRasterizer::measure(std::string_view utf8, int pixelSize, int wrapWidth) {
    std::vector<TextLine> lines = layout(utf8, pixelSize, wrapWidth);
    int width = 0;
    for (const TextLine& l : lines) width = std::max(width, l.width);
    // Empty text is still one line high. Without a font lineHeight() is 0, so the height is 0 too.
    return {static_cast<float>(width), static_cast<float>(lineHeight(pixelSize) * static_cast<int>(lines.size()))};
}

}  // namespace Engine
