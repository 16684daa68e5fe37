#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

// The match server runs on machines with no display, sound or cloud services: it links the wire format,
// logging and asio and nothing that brings in a window, sound, HTTP or Redis library.
TEST(ServerExecutable, LinksNoWindowSoundHttpOrRedisLibrary) {
    const std::string exe = TIDECREST_SERVER_EXECUTABLE;
    FILE* pipe = ::popen(("ldd '" + exe + "' 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string listing;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) listing.append(buffer, n);
    const int status = ::pclose(pipe);
    ASSERT_EQ(status, 0) << listing;
    // ldd really listed the executable's libraries (all of them, also those the libraries need).
    ASSERT_NE(listing.find("libc.so"), std::string::npos) << listing;
    std::string lower = listing;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* unwanted : {"libsdl", "libcurl", "libhiredis", "libfreetype", "libssl", "libcrypto"})
        EXPECT_EQ(lower.find(unwanted), std::string::npos) << exe << " links " << unwanted << ":\n" << listing;
}
