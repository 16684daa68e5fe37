/*
 * Checks that a panel's anchors are fitted to the screen's safe area on the chosen axes.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/SafeArea/SafeAreaApplyer.h"
#include "tests/support/EngineFixture.h"

namespace {

class SafeAreaApplyerTest : public TestSupport::EngineFixture {};

TEST_F(SafeAreaApplyerTest, ANotchMovesTheAnchorsInsideTheSafeAreaOnTheAxesAsked) {
    Engine::Screen::setSize(1080, 2400);
    Engine::Screen::setSafeArea({0, 0, 1080, 2300});  // a 100-pixel notch on top
    struct Case {
        bool width;
        bool height;
        float maxY;
    };
    // With height on, the top anchor becomes 2300 / 2400, about 0.958; with height off it keeps
    // its 0.9. Width is on in both cases, and the safe area spans the full width, so x goes from
    // 0.1 and 0.9 to 0 and 1.
    for (Case c : {Case{true, true, 2300.0f / 2400.0f}, Case{true, false, 0.9f}}) {
        Engine::Object* o = Engine::Object::create("Panel");
        auto* rect = Engine::RectTransform::ensure(o);
        rect->setAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
        // Set up as a template does: fields first, then the component wakes.
        o->setActive(false);
        auto* applyer = o->addComponent<SafeAreaApplyer>();
        applyer->m_isHeight = c.height;
        applyer->m_isWidth = c.width;
        o->setActive(true);
        EXPECT_FLOAT_EQ(rect->anchorMax().y, c.maxY);  // applied when created
        Engine::Driver::step();
        // Checked again after a step, since a later update must not shift the anchors further.
        EXPECT_FLOAT_EQ(rect->anchorMax().y, c.maxY);
        EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.0f);
        EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);
    }
}

}  // namespace
