/*
 * Reads the device's language code, logs it and returns it unchanged, even when empty.
 */
#include "Scripts/Local/UtilLocale.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Services/DeviceInfo.h"

std::string UtilLocale::GetLanguageCode() {
    std::string code = Engine::DeviceInfo::localeLanguageCode();
    Corvex::Console::info("Android lang: " + code);
    return code;
}
