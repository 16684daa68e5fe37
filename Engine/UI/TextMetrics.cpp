/*
 * Measures and breaks UTF-8 text with fixed glyph widths. Text is decoded to code points, each
 * gets an advance from its range, and breakLines() gathers them into lines that are encoded again;
 * the preferred sizes are built on those lines. No state is kept between calls, so equal input
 * gives equal sizes. Rich-text tags are measured like other characters unless the caller strips
 * them first.
 */
#include "Engine/UI/TextMetrics.h"

#include <algorithm>

namespace Engine {
namespace {

// The full-width range stops at U+FF60, so the half-width katakana that follow count as narrow.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The lead byte carries the length and top bits, each later byte six more: U+20AC becomes E2 82
// AC.
void appendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Accepts the inside of a tag, without brackets: "/color" and "color=red" both reduce to "color".
// The match is exact and case-sensitive, so "B" is not a tag.
bool isTag(std::string_view t) {
    static constexpr std::string_view kTags[] = {"b", "i", "color", "size", "material", "quad"};
    if (!t.empty() && t.front() == '/') t.remove_prefix(1);
    auto eq = t.find('=');
    std::string_view name = t.substr(0, eq);
    return std::find(std::begin(kTags), std::end(kTags), name) != std::end(kTags);
}

}  // namespace

std::vector<char32_t> TextMetrics::decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length; 0 marks a stray continuation byte or an
        // invalid lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Stepping one byte rather than the whole length keeps a good character after a bad
            // lead: C3 41 gives U+FFFD, then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string TextMetrics::encode(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) appendUtf8(c, out);
    return out;
}

std::string TextMetrics::stripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            auto close = text.find('>', i + 1);
            // An unclosed "<" or an unknown name stays as text. Tags are not paired, so a lone
            // "</b>" is removed too.
            if (close != std::string_view::npos && isTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// At size 14 a Latin letter advances 7, a Hangul syllable 14, a tab 28 and a line break 0.
float TextMetrics::advance(char32_t c, float fontSize) {
    if (c == U'\n' || c == U'\r') return 0.0f;
    if (c == U'\t') return fontSize * 2.0f;
    return fontSize * (isWide(c) ? 1.0f : 0.5f);
}

float TextMetrics::lineWidth(std::string_view s, float fontSize) {
    float w = 0.0f;
    for (char32_t c : decode(s)) w += advance(c, fontSize);
    return w;
}

std::vector<std::string> TextMetrics::breakLines(std::string_view s, float fontSize, float width, bool wrap) {
    std::vector<std::string> lines;
    std::vector<char32_t> cps = decode(s);
    std::vector<char32_t> line;
    float w = 0.0f;
    // Emits the first `count` glyphs as a line and keeps the rest as the start of the next, so the
    // width has to be summed again.
    auto flush = [&](size_t count) {
        std::string text;
        for (size_t k = 0; k < count; ++k) appendUtf8(line[k], text);
        lines.push_back(std::move(text));
        line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(count));
        // A break at a space swallows it.
        while (!line.empty() && line.front() == U' ') line.erase(line.begin());
        w = 0.0f;
        for (char32_t c : line) w += advance(c, fontSize);
    };
    for (char32_t c : cps) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            flush(line.size());
            continue;
        }
        float a = advance(c, fontSize);
        // A space never triggers a break, so spaces may hang past the width. The check for an
        // empty line lets a glyph wider than the width still be placed.
        if (wrap && width > 0.0f && w + a > width && !line.empty() && c != U' ') {
            auto sp = std::find(line.rbegin(), line.rend(), U' ');
            // Index of the last space, or the whole line if there is none. At size 10 and width
            // 30, "ab cdefg" overflows at "f": the cut is 2, "ab" is emitted and "cde" carries on.
            size_t cut = sp == line.rend() ? line.size() : static_cast<size_t>(line.rend() - sp - 1);
            // A cut at a leading space would emit an empty line, so the whole line goes out
            // instead.
            if (cut == 0) cut = line.size();
            flush(cut);
        }
        line.push_back(c);
        w += a;
    }
    // Runs even when nothing is pending, so the result has at least one line and a final newline
    // adds an empty one.
    flush(line.size());
    return lines;
}

float TextMetrics::preferredWidth(std::string_view s, float fontSize) {
    float best = 0.0f;
    for (const std::string& l : breakLines(s, fontSize, 0.0f, false)) best = std::max(best, lineWidth(l, fontSize));
    return best;
}

float TextMetrics::preferredHeight(std::string_view s, float fontSize, float width, bool wrap, float lineSpacing) {
    // breakLines() returns one line for empty text, which would otherwise give it a line's height.
    if (s.empty()) return 0.0f;
    auto n = static_cast<float>(breakLines(s, fontSize, width, wrap).size());
    // Spacing scales the steps after the first line: 3 lines at size 20 and spacing 1.5 give 20 *
    // 1.15 * (1 + 2 * 1.5) = 92.
    return fontSize * kLineHeight * (1.0f + (n - 1.0f) * lineSpacing);
}

}  // namespace Engine
