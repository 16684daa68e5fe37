// Runs the built tidecrest-data as a separate process, as the build and the developers do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "Engine/Codec/Aes.h"
#include "Engine/Codec/Base64.h"
#include "Engine/Core/Paths.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace fs = std::filesystem;

namespace {

using TestSupport::ToolRun;

// Runs encrypt, decrypt and help of the built tidecrest-data, hands over the input text and checks
// exit status, output and error text. The expected cipher text is computed inside the test program
// by Engine::Aes with the same key pair, which holds tool and engine to one format. Each test has
// its own temporary folder and a key pair built from fixed bytes, so results do not change between
// runs.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_tool = (fs::path(TestSupport::binaryDir()) / "tidecrest-data").string();
        ASSERT_TRUE(fs::exists(m_tool)) << m_tool << " is not built";
        m_dir = TestSupport::makeTempDir("tool");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    ToolRun run(std::vector<std::string> args, const std::string& input) {
        return TestSupport::runTool(m_tool, std::move(args), m_dir, input);
    }

    std::string m_tool;
    std::string m_dir;
    // A pair made for this test: 44 and 24 Base64 characters.
    const std::string m_key = Engine::Base64::encode(std::string("0123456789abcdef0123456789ABCDEF"));
    // Base64 turns each started group of three bytes into four characters: 32 key bytes make 11
    // groups and 44 characters, 16 IV bytes make 6 groups and 24 characters.
    const std::string m_iv = Engine::Base64::encode(std::string("fedcba9876543210"));
};

TEST_F(ToolTest, EncryptThenDecryptGivesTheTextBack) {
    ASSERT_EQ(m_key.size(), 44u);
    ASSERT_EQ(m_iv.size(), 24u);
    // The second text holds characters outside ASCII and ends in a newline, so decrypt must
    // neither strip nor add one.
    for (std::string text : {std::string("Tidecrest"), std::string("[{\"id\":1,\"value\":\"낚시\"}]\n")}) {
        ToolRun encrypted = run({"encrypt", "--key", m_key, "--iv", m_iv}, text);
        ASSERT_EQ(encrypted.status, 0) << encrypted.err;
        ASSERT_FALSE(encrypted.out.empty());
        EXPECT_EQ(encrypted.out.back(), '\n');
        // encrypt ends its output with a newline that is not part of the cipher text; it is cut
        // off for the comparison.
        std::string cipher = encrypted.out.substr(0, encrypted.out.size() - 1);
        // The same cipher text the game's own cipher makes.
        EXPECT_EQ(cipher, Engine::Aes::encryptText(text, m_iv, m_key));
        // Passes the output with its newline still on, which decrypt has to accept, and uses the
        // --key=VALUE form beside the form with a space.
        ToolRun decrypted = run({"decrypt", "--key=" + m_key, "--iv", m_iv}, encrypted.out);
        ASSERT_EQ(decrypted.status, 0) << decrypted.err;
        EXPECT_EQ(decrypted.out, text);
    }
}

TEST_F(ToolTest, TheKeyPairCanComeFromAKeyFile) {
    std::string keys = m_dir + "/keys.json";
    // Joins raw strings into a JSON object with the members key and iv, the form --keys reads.
    std::ofstream(keys) << R"({"key":")" << m_key << R"(","iv":")" << m_iv << R"("})";
    ToolRun encrypted = run({"encrypt", "--keys", keys}, "Tidecrest");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    EXPECT_EQ(encrypted.out, Engine::Aes::encryptText("Tidecrest", m_iv, m_key) + "\n");
    ToolRun missing = run({"decrypt", "--keys", m_dir + "/none.json"}, encrypted.out);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
}

TEST_F(ToolTest, FailuresPrintNothingAndExitWithOne) {
    std::string cipher = Engine::Aes::encryptText("Tidecrest", m_iv, m_key);
    // Has the same 32 bytes as the real key, so decrypt cannot refuse it for its length.
    std::string otherKey = Engine::Base64::encode(std::string(32, 'z'));
    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    // In turn: a wrong key, input that is not Base64, a key that is too short, an unreadable IV,
    // and no key at all.
    for (const auto& c : {Case{{"decrypt", "--key", otherKey, "--iv", m_iv}, cipher},
                          Case{{"decrypt", "--key", m_key, "--iv", m_iv}, "this is not base64"},
                          Case{{"encrypt", "--key", "short", "--iv", m_iv}, "Tidecrest"},
                          Case{{"encrypt", "--key", m_key, "--iv", "@@"}, "Tidecrest"},
                          Case{{"encrypt", "--iv", m_iv}, "Tidecrest"}}) {
        ToolRun r = run(c.args, c.input);
        EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.input;
        EXPECT_EQ(r.out, "");
        // The error text has to name the verb that failed.
        EXPECT_NE(r.err.find(c.args[0]), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(m_key), std::string::npos) << "the key must not be echoed";
    }
}

TEST_F(ToolTest, DispatcherListsVerbsAndRefusesUnknownOnes) {
    ToolRun help = run({"help"}, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("encrypt"), std::string::npos);
    EXPECT_NE(help.out.find("decrypt"), std::string::npos);
    ToolRun unknown = run({"nonsense"}, "");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command"), std::string::npos);
    // An option without its value is a usage error and exits with 2, while leaving --key out
    // altogether exits with 1, as the test above expects.
    ToolRun missingValue = run({"encrypt", "--key"}, "x");
    EXPECT_EQ(missingValue.status, 2);
    EXPECT_NE(missingValue.err.find("--key needs a value"), std::string::npos);
    // An empty argument list counts as a usage error too.
    EXPECT_EQ(run({}, "").status, 2);
    ToolRun verbHelp = run({"encrypt", "--help"}, "");
    EXPECT_EQ(verbHelp.status, 0);
    EXPECT_NE(verbHelp.out.find("--key K --iv IV"), std::string::npos);
}

}  // namespace
