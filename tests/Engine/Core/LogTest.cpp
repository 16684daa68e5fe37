/*
 * Checks that LogCapture records messages from the Log channels and nothing sent while logging is
 * disabled.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"

using namespace Engine;

TEST(Log, CaptureSeesEveryChannelAndSwitchSilences) {
    LogCapture cap;
    Log::info("plain");
    Log::warning("careful");
    Log::error("broken");
    Log::exception("thrown");
    EXPECT_EQ(cap.count(LogType::Warning), 1);
    EXPECT_TRUE(cap.contains(LogType::Error, "broken"));
    EXPECT_TRUE(cap.contains(LogType::Exception, "thrown"));
    Log::setEnabled(false);
    Log::error("hidden");
    // Switched on again because the setting outlives the capture.
    Log::setEnabled(true);
    EXPECT_FALSE(cap.contains("hidden"));
}
