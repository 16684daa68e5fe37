#pragma once
// The device locale's language code as the system gives it ("hi", "ms"); "" when it cannot be read.
#include <string>

class UtilLocale {
public:
    static std::string GetLanguageCode();
};
