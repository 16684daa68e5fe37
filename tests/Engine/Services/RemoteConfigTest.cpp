/*
 * Checks how a config value's text is read as a truth value, a whole number and a decimal, and
 * which source answers for a key before anything has been fetched. The config is one shared
 * instance that answers through the service dispatcher, so the second test resets it before and
 * after use and drains after each request.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Services/RemoteConfig.h"
#include "Engine/Services/ServiceDispatcher.h"

namespace {

using Engine::RemoteConfig;

TEST(RemoteConfigTest, ValuesReadTheirTextAsEachKindAndBadTextAsZero) {
    struct Case {
        const char* text;
        bool b;
        long long l;
        double d;
    };
    // The readings are independent: `true` is true but 0 as a number, and `0.01` is true although
    // its whole part is 0. `1e300` fits a double but no 64-bit integer, so only its whole-number
    // reading is 0.
    const Case cases[] = {{"true", true, 0, 0.0},   {"false", false, 0, 0.0}, {"2", true, 2, 2.0},
                          {"0.01", true, 0, 0.01},  {"0", false, 0, 0.0},     {"", false, 0, 0.0},
                          {"1e300", true, 0, 1e300}, {"nan", false, 0, 0.0},   {"-7", true, -7, -7.0},
                          {"{\"a\":1}", false, 0, 0.0}};
    for (const auto& c : cases) {
        RemoteConfig::Value value{c.text, RemoteConfig::eValueSource::Remote};
        EXPECT_EQ(value.boolValue(), c.b) << c.text;
        EXPECT_EQ(value.longValue(), c.l) << c.text;
        EXPECT_DOUBLE_EQ(value.doubleValue(), c.d) << c.text;
    }
}

TEST(RemoteConfigTest, DefaultsAnswerUntilADocumentIsActivated) {
    auto& config = RemoteConfig::instance();
    config.reset();
    Engine::ServiceDispatcher::clear();
    bool registered = false;
    config.setDefaults({{"HatcheryEvent", "false"}}, [&registered] { registered = true; });
    EXPECT_FALSE(registered);  // the answer comes with the next drain
    Engine::ServiceDispatcher::drain();
    EXPECT_TRUE(registered);
    EXPECT_EQ(config.getValue("HatcheryEvent").source, RemoteConfig::eValueSource::Default);
    EXPECT_EQ(config.getValue("Unknown").source, RemoteConfig::eValueSource::Static);
    // Starts as true to prove that the callback ran and set it to false.
    bool activated = true;
    config.activate([&activated](bool a) { activated = a; });  // nothing fetched yet
    Engine::ServiceDispatcher::drain();
    EXPECT_FALSE(activated);
    config.reset();
}

}  // namespace
