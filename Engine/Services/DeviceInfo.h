#pragma once
// What the device tells about itself: its language, locale and a stable identifier.
#include <optional>
#include <string>

namespace Engine {

enum class eSystemLanguage {
    Unknown, Korean, English, Japanese, Chinese, ChineseSimplified, ChineseTraditional, Vietnamese, Thai,
    Russian, Indonesian, Dutch, Italian, Portuguese, Turkish, German, Spanish, French, Polish, Arabic, Other
};

class DeviceInfo {
public:
    // From the process locale (LC_ALL, LC_MESSAGES, LANG), e.g. "ko_KR.UTF-8" -> Korean, "zh_TW" -> traditional.
    static eSystemLanguage systemLanguage();
    // The locale's two-letter language code ("ms", "hi", "en"); "en" when the locale says nothing.
    static std::string localeLanguageCode();
    // The locale's country code in upper case ("KR" for "ko_KR.UTF-8"); "" when the locale names none.
    static std::string localeCountryCode();
    // A stable anonymous identifier of this machine: a hash of the machine id, or one made and kept in
    // the data folder when the machine has none.
    static std::string deviceUniqueIdentifier();

    // Tests pin the answers; an empty optional goes back to the real ones.
    static void overrideLocale(std::optional<std::string> locale);
    static void overrideDeviceIdentifier(std::optional<std::string> id);

    static eSystemLanguage languageFromLocale(const std::string& locale);
};

}  // namespace Engine
