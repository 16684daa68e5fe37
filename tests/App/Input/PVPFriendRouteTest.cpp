// A friend match between two game processes on one tidecrest-server, headless: the creator
// (tests/Input/pvp-friend-host.txt) opens a room and copies its number to a clipboard file the two runs share;
// the friend (tests/Input/pvp-friend-guest.txt) is opened from the invitation link with that number, joins,
// and both play the match to their result windows and come back to the lobby. Each run waits for the buttons
// the other side's moves light up, so neither relies on how fast the other's frames go.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Engine/Net/HttpClient.h"
#include "Scripts/Social/DeepLinkManager.h"
#include "tests/App/Input/GameProgramFixture.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A process of the test's own, its output in files; killed if the test leaves it running.
class Process {
public:
    Process() = default;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    // `command` runs under /bin/sh in `dir`, its output to OUT and ERR there.
    bool start(const std::string& dir, const std::string& command, const std::string& out, const std::string& err) {
        const std::string line = "cd \"$1\" && exec " + command + " >\"$2\" 2>\"$3\"";
        std::vector<std::string> args = {"/bin/sh", "-c", line, "sh", dir, out, err};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return ::posix_spawn(&m_pid, "/bin/sh", nullptr, nullptr, argv.data(), environ) == 0;
    }
    // The exit code once it has ended within `seconds`; -1 when it did not (it is then killed) or crashed.
    int wait(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (m_pid > 0) {
            int status = 0;
            const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
            if (r == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (Clock::now() > until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    void stop() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        if (wait(10) < 0 && m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls until `read` gives something non-empty, at most `seconds`.
template <class F>
std::string pollFor(F read, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        if (std::string v = read(); !v.empty()) return v;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return read();
}

class PVPFriendRouteTest : public TestSupport::GameProgramFixture {
protected:
    static std::string input(const std::string& name) { return TestSupport::sourceDir() + "/tests/Input/" + name; }
    nlohmann::json record(const std::string& dataDir, const std::string& key) {
        auto run = TestSupport::runTool(m_data, {"saves", "--data-dir", dataDir, "--key", key}, m_dir);
        const auto tab = run.out.find('\t');
        if (run.status != 0 || tab == std::string::npos) return nlohmann::json::object();
        return nlohmann::json::parse(run.out.substr(tab + 1), nullptr, false);
    }
    static int ticketCount(const nlohmann::json& tickets, int id) {
        for (const auto& t : tickets.value("ticketDatas", nlohmann::json::array()))
            if (t.value("ticketId", 0) == id) return t.value("count", -1);
        return 0;
    }
};

TEST_F(PVPFriendRouteTest, TwoGamesOnOneServerPlayAFriendMatchToBothResultWindows) {
    // The lobby's create and join need a network beyond this machine's loopback to be up.
    if (Engine::Network::reachability() == Engine::eNetworkReachability::NotReachable)
        GTEST_SKIP() << "no network interface is up; the lobby refuses to make rooms";
    const std::string host = m_dir + "/host", guest = m_dir + "/guest";
    for (const std::string& data : {host, guest}) {
        auto first = game({"--headless", "--input", input("first-session.txt"), "--data-dir", data});
        ASSERT_EQ(first.status, 0) << first.err;
    }
    const int hostTickets = ticketCount(record(host, "Ticket"), 1);

    // The match service on a free port, as it says when it listens.
    Process server;
    ASSERT_TRUE(server.start(m_dir, "\"" + TestSupport::binaryDir() + "/tidecrest-server\" --port 0", "server.out", "server.err"));
    const std::string listening = pollFor(
        [this] {
            const std::string out = readFile(m_dir + "/server.out");
            return out.find('\n') == std::string::npos ? std::string() : out;
        },
        20);
    const size_t colon = listening.rfind(':');
    ASSERT_NE(colon, std::string::npos) << listening;
    const std::string address = "127.0.0.1:" + std::to_string(std::stoi(listening.substr(colon + 1)));
    const std::string game = "env TIDECREST_MATCH_SERVER=" + address + " \"" + m_game + "\" --headless";

    // The creator's room number reaches the clipboard file when its copy button is pressed.
    const std::string clipboard = m_dir + "/clipboard.txt";
    Process creator;
    ASSERT_TRUE(creator.start(m_dir,
                              game + " --input \"" + input("pvp-friend-host.txt") + "\" --data-dir \"" + host +
                                  "\" --clipboard \"" + clipboard + "\"",
                              "host.out", "host.err"));
    const std::string number = pollFor([&] { return readFile(clipboard); }, 120);
    ASSERT_TRUE(DeepLinkManager::parseRoomNumber(number).has_value()) << "clipboard: '" << number << "'\n" << readFile(m_dir + "/host.err");

    // The friend opens the invitation link.
    Process friendGame;
    ASSERT_TRUE(friendGame.start(m_dir,
                                 game + " --input \"" + input("pvp-friend-guest.txt") + "\" --data-dir \"" + guest +
                                     "\" --link \"https://tidecrest.example/pvp?rn=" + number + "\"",
                                 "guest.out", "guest.err"));
    const int creatorExit = creator.wait(600);
    const int friendExit = friendGame.wait(120);
    server.stop();
    EXPECT_EQ(creatorExit, 0) << readFile(m_dir + "/host.err");
    EXPECT_EQ(friendExit, 0) << readFile(m_dir + "/guest.err");

    // Every step was played: both result windows and both lobbies afterwards were shot.
    for (const char* shot : {"pvp-friend-host-room.png", "pvp-friend-host-play.png", "pvp-friend-host-result.png",
                             "pvp-friend-host-lobby.png", "pvp-friend-guest-number.png", "pvp-friend-guest-setup.png",
                             "pvp-friend-guest-play.png", "pvp-friend-guest-result.png", "pvp-friend-guest-lobby.png"})
        EXPECT_TRUE(std::filesystem::exists(m_dir + "/" + shot)) << shot;
    // The creator spent a free creation (saved at once); the friend none. Both got the first tickets' gift.
    EXPECT_EQ(record(host, "PVPSettings").value("roomCreateableCount", -1), 4);
    EXPECT_EQ(record(guest, "PVPSettings").value("roomCreateableCount", -1), 5);
    EXPECT_GT(ticketCount(record(host, "Ticket"), 1), hostTickets);
    // Neither caught a fish: a draw, no win and no loss on either side.
    for (const std::string& data : {host, guest}) {
        const nlohmann::json profile = record(data, "Profile");
        EXPECT_EQ(profile.value("userPVPWin", -1), 0) << data;
        EXPECT_EQ(profile.value("userPVPLose", -1), 0) << data;
    }
}

}  // namespace
