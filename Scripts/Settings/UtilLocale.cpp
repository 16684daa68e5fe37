/*
 * Reads the locale's country and language codes from the device and logs each, handing the text on
 * unchanged.
 */
#include "Scripts/Settings/UtilLocale.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Services/DeviceInfo.h"

std::string UtilLocale::GetCountryCode() {
    std::string code = Engine::DeviceInfo::localeCountryCode();
    // An empty country gets its own log message and is still returned as an empty string, so
    // callers test for that.
    if (code.empty()) {
        Corvex::Console::info("locale null");
        return std::string();
    }
    Corvex::Console::info("Android country: " + code);
    return code;
}

std::string UtilLocale::GetLanguageCode() {
    std::string code = Engine::DeviceInfo::localeLanguageCode();
    Corvex::Console::info("Android lang: " + code);
    return code;
}
