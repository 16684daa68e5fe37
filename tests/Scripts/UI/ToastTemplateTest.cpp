/*
 * Checks the toast window as the template files under Content/Templates describe it, instead of
 * the windows the shared fixture builds in code, and pins the size and both ends of the window
 * path list. Setup loads the directory on top of the fixture, and teardown takes the toast and its
 * frame out again before the engine goes down.
 */
#include <gtest/gtest.h>

#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UI/UIWindowFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace UIWindowTest;

class ToastTemplateTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Engine::TemplateLoader::loadDirectory(TestSupport::sourceDir() + "/Content/Templates");
    }
    void TearDown() override {
        // These two names came in through the directory load and not through addTemplate, so the
        // fixture's own list of paths does not cover them.
        Engine::Templates::unregisterTemplate(eWindow::ToastWindow);
        Engine::Templates::unregisterTemplate("UI/Window/UIGameWindowFrame");
        Fixture::TearDown();
    }
};

TEST_F(ToastTemplateTest, TheToastFileOpensAToastThatShowsItsTextAndCountsDown) {
    int closed = 0;
    manager->openToastWindow("잡았다!", [&] { ++closed; }, 0.5f);
    auto* toast = manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->m_desc.get(), nullptr);
    EXPECT_EQ(toast->m_desc.get()->text(), "잡았다!");
    ASSERT_NE(toast->windowTransform(), nullptr);
    EXPECT_EQ(toast->windowTransform()->object()->name(), "Panel");
    EXPECT_TRUE(toast->isScreenBlocked());
    // The toast's outside is see-through: its colour replaces the frame's dim.
    ASSERT_NE(toast->m_windowBlock.get(), nullptr);
    EXPECT_FLOAT_EQ(toast->m_windowBlock.get()->object()->getComponent<Engine::Image>()->color().a, 0.0f);
    EXPECT_EQ(toast->object()->parent(), manager->getRootCanvas()->object());
    // Covers the 0.5 second delay and leaves a further second of frames for the close to finish.
    run(1.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->windowCount(), 0);
}

TEST_F(ToastTemplateTest, EveryWindowPathIsKnownToTheTemplateCheck) {
    EXPECT_EQ(eWindow::all().size(), 71u);
    EXPECT_STREQ(eWindow::all().front(), eWindow::MessageWindow);
    EXPECT_STREQ(eWindow::all().back(), eWindow::PVPGuideWindow);
}

}  // namespace

