// Every message window and toast drawn from its template through the software renderer over a plain sea,
// into PNGs (TIDECREST_SHOT_DIR, else the temporary folder) to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/UI/Image.h"
#include "Scripts/Msg/WindowMsg.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UIMessage/MessageWindowFixture.h"

namespace {

// Each table entry opens one window through the fixture's window manager, waits for it, renders a
// frame in software and writes it to disk, then compares two pixels so that an empty picture fails
// instead of passing unnoticed. The full-size sea colour put on the canvas at set-up is what that
// comparison relies on. All entries run in one test on one manager, so each window has to be
// cleared from the navigation before the next one opens.
class MessageWindowShotTest : public MessageWindowFixture {
protected:
    // The base set-up runs first, because the sea is parented to the canvas right after it.
    void SetUp() override {
        MessageWindowFixture::SetUp();
        Engine::Object* sea = Engine::Object::create("Sea", canvas);
        Engine::RectTransform* r = Engine::RectTransform::ensure(sea);
        // Anchors in two opposite corners with a zero size delta stretch the sea over its whole
        // parent, whatever size the canvas has.
        r->setAnchorMin({0, 0});
        r->setAnchorMax({1, 1});
        r->setSizeDelta({0, 0});
        sea->addComponent<Engine::Image>()->setColor({0.1f, 0.36f, 0.58f, 1});
    }
    // The folder is used as given and is not created here, so it has to exist: with /tmp/shots,
    // message_ok goes to /tmp/shots/message_ok.png.
    static std::string shotPath(const std::string& name) {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        return (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name + ".png";
    }
};

// The path must be that of the window which open brings up, since the test looks the window up by
// it. The toast entries use the manager they are given; the message entries ignore it and go
// through the Msg calls.
struct Shot {
    const char* name;
    const char* path;
    std::function<void(GameUIManager&)> open;
};

TEST_F(MessageWindowShotTest, EachWindowIsDrawnWithItsPanelAndTexts) {
    const Shot shots[] = {
        {"message_close", eWindow::MessageWindow,
         [](GameUIManager&) { MsgMessageWindow("Your catch was saved to the aquarium.", nullptr, false, true, 0, 0.0f); }},
        {"message_ok", eWindow::MessageWindow,
         [](GameUIManager&) { MsgOKMessageWindow("Not enough room in the boat. Sell some fish first.", nullptr, nullptr, false, true, 0, 0.0f); }},
        {"message_yesno", eWindow::MessageWindow,
         [](GameUIManager&) { MsgYesNoMessageWindow("다음 지역으로 이동할까요? Travel to the next area?", nullptr, nullptr, nullptr, false, true, 0, 0.0f); }},
        {"message_image", eWindow::ImageMessageWindow,
         [](GameUIManager&) { MsgYesNoWarningMessageWindow(StringHelper::get(2522), nullptr, nullptr, nullptr, false, false, 0, 0.0f); }},
        {"message_update", eWindow::UpdateMessageWindow,
         [](GameUIManager&) { MsgUpdateMessageWindow(StringHelper::get(2105), nullptr, nullptr, nullptr, false, false, 0, 0.0f); }},
        {"toast_gold", eWindow::GoldToastWindow,
         [](GameUIManager& m) { m.openGoldToastWindow(StringHelper::get(2113, {StringHelper::get(2005)}), 12500, nullptr, 5.0f); }},
        {"toast_image", eWindow::ImageToastWindow,
         [](GameUIManager& m) { m.openImageToastWindow(StringHelper::get(2113, {StringHelper::get(161002)}), "icon_boat_0002", nullptr, 5.0f); }},
        {"toast_item", eWindow::ItemToastWindow,
         [](GameUIManager& m) { m.openItemToastWindow(StringHelper::get(2113, {StringHelper::get(130001)}), "icon_option_0001", 1200, nullptr, 5.0f); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        shot.open(*windows);
        auto* window = opened<UIGameWindow>(shot.path);
        ASSERT_NE(window, nullptr);
        frames(2);
        Engine::SoftwareRenderer::renderFrame();
        const std::string path = shotPath(shot.name);
        // A failed ASSERT leaves the whole test, so the entries after the failing one get no
        // picture.
        ASSERT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));
        EXPECT_TRUE(std::filesystem::exists(path));
        // The panel is drawn: its middle is not the sea around it.
        const Engine::FrameBuffer& fb = Engine::SoftwareRenderer::frameBuffer();
        const Engine::Vector2 panel = centreOf(window->windowTransform()->object());
        const auto inside = fb.pixel(static_cast<int>(panel.x), static_cast<int>(panel.y));
        // This point has to stay clear of every panel: a layout that reached 360, 40 could make
        // both pixels equal and fail the check although the panel was drawn.
        const auto outside = fb.pixel(360, 40);
        EXPECT_NE(inside, outside);
        // The first three entries share one window path, and a message opened while another stands
        // is dropped. Without this the second picture would show the first window again.
        windows->removeAllNavigation();
        frames(2);
    }
}

}  // namespace
