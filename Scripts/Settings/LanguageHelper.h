#pragma once
// Picks the app language from the device at every start.
#include "Scripts/Constant/eLanguage.h"

class LanguageHelper {
public:
    static eLanguage getDeviceLanguage();
    // True when the device language is simplified Chinese or the app language is Cn.
    static bool isCheckChineseSimplified();
};
