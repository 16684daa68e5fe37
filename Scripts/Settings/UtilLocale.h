#pragma once
// The device locale's codes as the system gives them: the language ("hi", "ms") and the country ("KR");
// "" when they cannot be read.
#include <string>

class UtilLocale {
public:
    static std::string GetCountryCode();
    static std::string GetLanguageCode();
};
