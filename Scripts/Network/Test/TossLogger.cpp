/*
 * Chooses the log level from the colour alone.
 */
#include "Scripts/Network/Test/TossLogger.h"

#include "Corvex/Debug/Console.h"

void TossLogger::createLog(const std::string& message, Engine::Color colour) {
    // Exact match, alpha included: half-transparent red logs as info.
    const bool red = colour.r == 1.0f && colour.g == 0.0f && colour.b == 0.0f && colour.a == 1.0f;
    if (red) Corvex::Console::error(message);
    else Corvex::Console::info(message);
}
