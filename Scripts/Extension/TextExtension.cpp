/*
 * Picks the font that stands in for a Korean one from the language and the widget's present font,
 * and reads the app language from the game settings.
 */
#include "Scripts/Extension/TextExtension.h"

#include "Scripts/Settings/GameSettings.h"

eLanguage TextExtension::appLanguage() { return GameSettings::instance().app().language; }

std::string_view TextExtension::replacementFont(eLanguage language, std::string_view current) {
    std::string_view regular, thin;
    if (language == eLanguage::Jp) {
        regular = eFont::SpoqaHanSansJP_R;
        thin = eFont::SpoqaHanSansJP_T;
    } else if (language == eLanguage::Th) {
        regular = eFont::NotoSansThai_R;
        thin = eFont::NotoSansThai_T;
    } else {
        return {};
    }
    // The weight is kept: in Thai, SpoqaHanSansKR_T gives NotoSansThai_T. Other fonts, a swapped
    // one included, fall through to empty.
    if (current == eFont::SpoqaHanSansKR_R) return regular;
    if (current == eFont::SpoqaHanSansKR_T) return thin;
    return {};
}
