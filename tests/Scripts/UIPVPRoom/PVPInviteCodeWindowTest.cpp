// Joining by number: what the field accepts, the pending invitation number, which links give one, and the
// refusals, one of them from a real tidecrest-server on a loopback port.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/Window/UIPVPInviteCodeWindow/UIPVPInviteCodeWindow.h"
#include "Server/MatchServer.h"
#include "tests/Scripts/UIPVPRoom/PVPRoomFixture.h"

namespace {

using namespace Kesh::Network::Tidecrest;

// The number under test lives in the DeepLinkManager singleton and not in the window, so tests set
// it there and watch the window take it over. Only the last test needs a real server; the others
// hand results straight to the window.
class PVPInviteCodeWindowTest : public PVPRoomTest::PVPRoomFixture {
protected:
    // The pending number is cleared before the fixture goes down, and only if the manager exists.
    // With a server running, the engine is reset while that server is still there, then the server
    // goes, then the address, which would otherwise point the next test at a dead port.
    void TearDown() override {
        if (DeepLinkManager::initialized()) DeepLinkManager::instance()->setRoomnumber({});
        PVPRoomFixture::TearDown();
        if (m_server) {
            TestSupport::resetEngine();
            m_server.reset();
            Engine::MatchRunner::setServerAddress("");
        }
    }
    UIPVPInviteCodeWindow* open() {
        UIGameWindowCreateData data;
        manager->openPVPInviteCodeWindow(data);
        frames(5);
        return window<UIPVPInviteCodeWindow>(eWindow::PVPInviteCodeWindow);
    }
    // Must run before the join. start() returns the port, which goes into the address, so no fixed
    // port is needed.
    void startServer() {
        m_server = std::make_unique<TidecrestServer::MatchServer>(TidecrestServer::MatchServer::Options{});
        Engine::MatchRunner::setServerAddress("127.0.0.1:" + std::to_string(m_server->start()));
    }
    std::string field(UIPVPInviteCodeWindow* w) const { return w->m_inputField ? w->m_inputField->text() : "<none>"; }

    // Null unless startServer() ran; TearDown uses that to decide whether there is a server to
    // undo.
    std::unique_ptr<TidecrestServer::MatchServer> m_server;
};

// 2147483647 is the largest int and still passes, while 99999999999 gives no number instead of a
// wrapped one. One sign may lead, so "+7" is 7 but "+-3" is refused.
TEST(PVPRoomNumberTest, OnlyASigned32BitDecimalNumberWithSpacesAroundIsARoomNumber) {
    struct Case { const char* text; std::optional<int> number; };
    for (const Case& c : {Case{"1234", 1234}, Case{"  1234 ", 1234}, Case{"-5", -5}, Case{"+7", 7},
                          Case{"2147483647", 2147483647}, Case{"12a4", std::nullopt}, Case{"99999999999", std::nullopt},
                          Case{"", std::nullopt}, Case{"   ", std::nullopt}, Case{"12 34", std::nullopt},
                          Case{"+-3", std::nullopt}, Case{"0x10", std::nullopt}}) {
        EXPECT_EQ(DeepLinkManager::parseRoomNumber(c.text), c.number) << "'" << c.text << "'";
    }
}

// The key's name does not matter: "any=1500" gives 1500 just as "rn" would. The value ends at the
// "&", so "rn=1234&x=5" gives 1234.
TEST(PVPRoomNumberTest, ALinkGivesItsFirstQueryValueAndOneWithoutQuestionOrEqualsIsIgnored) {
    struct Case { const char* url; std::optional<int> number; };
    for (const Case& c : {Case{"https://tidecrest.example/room?rn=1234", 1234},
                          Case{"https://tidecrest.example/room?rn=1234&x=5", 1234},
                          Case{"https://tidecrest.example/room?any=1500", 1500},
                          Case{"https://tidecrest.example/room/1234", std::nullopt},
                          Case{"https://tidecrest.example/room?1234", std::nullopt},
                          Case{"https://tidecrest.example/room?rn=abc", std::nullopt},
                          Case{"", std::nullopt}}) {
        EXPECT_EQ(DeepLinkManager::roomNumberOfLink(c.url), c.number) << c.url;
    }
}

TEST_F(PVPInviteCodeWindowTest, AnOpenedLinkPutsTheNumberOnTheClipboardAndFillsTheFieldOnce) {
    DeepLinkManager* links = DeepLinkManager::instance();
    links->onDeepLinkActivated("https://tidecrest.example/room");
    EXPECT_EQ(links->roomnumber(), "");
    EXPECT_EQ(Engine::Clipboard::getText(), "");
    links->onDeepLinkActivated("https://tidecrest.example/room?rn=1432");
    EXPECT_EQ(Engine::Clipboard::getText(), "1432");

    UIPVPInviteCodeWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(field(w), "1432");
    EXPECT_EQ(links->roomnumber(), "");
    shot("pvp_invite_code");
    // Consumed: paste afterwards changes nothing.
    w->m_inputField->setText("77");
    // The 1432 was put on the clipboard above, yet the typed 77 stays: a paste here follows the
    // pending number.
    w->onPaste();
    EXPECT_EQ(field(w), "77");
    // A number that arrives while the window is open comes in on paste, or when the app comes back.
    links->setRoomnumber("1555");
    w->onPaste();
    EXPECT_EQ(field(w), "1555");
    links->setRoomnumber("1666");
    // The pause makes the second call a real return to the app. The field is read without a frame
    // in between, so it has to be filled within that call.
    Engine::Application::setPaused(true);
    Engine::Application::setPaused(false);
    EXPECT_EQ(field(w), "1666");
}

TEST_F(PVPInviteCodeWindowTest, ATextThatIsNoNumberIsRefusedWithNothingSent) {
    UIPVPInviteCodeWindow* w = open();
    ASSERT_NE(w, nullptr);
    for (const char* text : {"12a4", "99999999999", ""}) {
        w->m_inputField->setText(text);
        w->onJoin();
        frames(1);
        EXPECT_EQ(toastText(), StringHelper::get(20040)) << text;
        // The toast is removed in each round, so the next text cannot pass on the message left by
        // the one before.
        manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow)->onCloseImmediate();
        frames(2);
    }
    // Still 0 after three refusals in the same window: the number is stored only for a text that
    // parses.
    EXPECT_EQ(w->roomNumber(), 0);
    EXPECT_TRUE(isOpen(eWindow::PVPInviteCodeWindow));
}

// Each refusal closes the window with its reason; the room is dropped and the pending number cleared.
TEST_F(PVPInviteCodeWindowTest, RefusalsCloseTheWindowWithTheirReason) {
    struct Case { std::shared_ptr<INetResult> result; int toast; };
    const std::vector<Case> cases = {
        {std::make_shared<ShutDownResult>(ErrorReason::GameIsFull), 30001},
        {std::make_shared<ShutDownResult>(ErrorReason::ConnectionTimeout), 30002},
        {std::make_shared<ShutDownResult>(ErrorReason::FriendRoomNotFound), 30003},
        {std::make_shared<ShutDownResult>(ErrorReason::RoomError), 30003},
        {std::make_shared<PlayerLeftResult>(false), 30003},
    };
    for (const Case& c : cases) {
        UIPVPInviteCodeWindow* w = open();
        ASSERT_NE(w, nullptr);
        // Set after opening, because opening consumes a pending number and the check for an empty
        // one below would then prove nothing.
        DeepLinkManager::instance()->setRoomnumber("1999");
        w->onNetworkResult(c.result);
        frames(2);
        EXPECT_FALSE(isOpen(eWindow::PVPInviteCodeWindow));
        EXPECT_EQ(toastText(), StringHelper::get(c.toast));
        EXPECT_EQ(DeepLinkManager::instance()->roomnumber(), "");
        manager->closeAllWindows();
        frames(2);
    }
    // An equipment change while waiting only hides the loading indicator.
    UIPVPInviteCodeWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->onNetworkResult(std::make_shared<EquipItemResult>(false, PlayerDataRef{}));
    frames(2);
    EXPECT_TRUE(isOpen(eWindow::PVPInviteCodeWindow));
}

// The spaces around " 1234 " are dropped on the way to 1234, which is readable right after the
// tap, before any answer. The refusal arrives over the network at no fixed frame, hence the pump
// until the window closes.
TEST_F(PVPInviteCodeWindowTest, JoiningARoomNobodyMadeIsRefusedByTheServer) {
    startServer();
    UIPVPInviteCodeWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->m_inputField->setText(" 1234 ");
    tap(w->object()->transform()->find("Panel/Join")->object());
    EXPECT_EQ(w->roomNumber(), 1234);
    ASSERT_TRUE(pump([this] { return !isOpen(eWindow::PVPInviteCodeWindow); }));
    frames(2);
    EXPECT_EQ(toastText(), StringHelper::get(30003));
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);
}

}  // namespace
