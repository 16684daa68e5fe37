#pragma once
// The one way the game puts text into a UI text widget: for Japanese and Thai it first swaps the widget's
// Korean CJK font for the language's own. A widget is any text with fontName(), setFontName() and
// setText(); a widget already switched keeps its font on later calls.
#include <string>
#include <string_view>

#include "Scripts/Font/FontManager.h"
#include "Scripts/Font/eFont.h"
#include "Scripts/Constant/eLanguage.h"

class TextExtension {
public:
    // The font that replaces `current` in the language, or "" when the widget keeps its font.
    static std::string_view replacementFont(eLanguage language, std::string_view current);
    // The app language (GameSettings).
    static eLanguage appLanguage();

    template <class TText>
    static void setText(TText& _text, const std::string& text) {
        setText(_text, text, appLanguage());
    }

    template <class TText>
    static void setText(TText& _text, const std::string& text, eLanguage language) {
        std::string_view target = replacementFont(language, _text.fontName());
        if (!target.empty()) {
            if (auto font = FontManager::instance().getFont(std::string(target))) _text.setFontName(font->name);
        }
        _text.setText(text);
    }
};
