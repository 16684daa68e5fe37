#pragma once
// Log lines of the payments test screen: pure red means an error.
#include <string>

#include "Engine/Math/Color.h"

class TossLogger {
public:
    static void createLog(const std::string& message, Engine::Color colour);
};
