/*
 * Translates the device's language into the app's own enum in two stages: the system language
 * first and, when the switch has no case for it, the locale's language code. GameSettings stores
 * the result as the app language, which the simplified Chinese check reads back beside the live
 * system language.
 */
#include "Scripts/Settings/LanguageHelper.h"

#include "Engine/Services/DeviceInfo.h"
#include "Scripts/Settings/UtilLocale.h"
#include "Scripts/Settings/GameSettings.h"

eLanguage LanguageHelper::getDeviceLanguage() {
    using L = Engine::eSystemLanguage;
    switch (Engine::DeviceInfo::systemLanguage()) {
        case L::Korean: return eLanguage::Kr;
        case L::English: return eLanguage::En;
        case L::Japanese: return eLanguage::Jp;
        case L::ChineseSimplified: return eLanguage::Cn;
        case L::ChineseTraditional: return eLanguage::Tw;
        case L::Vietnamese: return eLanguage::Vn;
        case L::Thai: return eLanguage::Th;
        case L::Russian: return eLanguage::Ru;
        case L::Indonesian: return eLanguage::Id;
        case L::Dutch: return eLanguage::Ni;
        case L::Italian: return eLanguage::It;
        case L::Portuguese: return eLanguage::Pt;
        case L::Turkish: return eLanguage::Tr;
        case L::German: return eLanguage::De;
        case L::Spanish: return eLanguage::Es;
        case L::French: return eLanguage::Fr;
        // Leaves only the switch, so the locale test below gets its turn.
        default: break;
    }
    // Languages the system does not name (a plain Chinese included) go by the locale's code.
    const std::string code = UtilLocale::GetLanguageCode();
    // The comparison is exact and in lower case: "hi" is the ISO code for Hindi and "ms" for
    // Malay. Any other code, or an empty one, ends in English.
    if (code == "hi") return eLanguage::Hi;
    if (code == "ms") return eLanguage::My;
    return eLanguage::En;
}

// The settings are consulted only when the device test fails, so an English device with the app
// language set to Cn still gives true.
bool LanguageHelper::isCheckChineseSimplified() {
    return Engine::DeviceInfo::systemLanguage() == Engine::eSystemLanguage::ChineseSimplified ||
           GameSettings::instance().app().language == eLanguage::Cn;
}
