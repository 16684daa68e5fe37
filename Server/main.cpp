// tidecrest-server [--port P] [--bind ADDR] [--max-connections N] [--max-per-address N] [--frame-deadline S]
// [--silence-timeout S]: the match service.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <pthread.h>

#include "Server/MatchServer.h"

namespace {

// The whole text must be a number from 1 to 1000000. "12x" stops at the x and fails, an empty text
// leaves `end` at its start, and an overflow saturates to a value the range test turns away. On
// failure `out` keeps its old value.
bool parseCount(const char* text, size_t& out) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (!end || end == text || *end != '\0' || v < 1 || v > 1000000) return false;
    out = static_cast<size_t>(v);
    return true;
}

bool parseSeconds(const char* text, double& out) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // Written as !(v > 0.0) so that NaN, which compares false with everything, is refused too;
    // infinity fails the upper limit.
    if (!end || end == text || *end != '\0' || !(v > 0.0) || v > 3600.0) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    TidecrestServer::MatchServer::Options options;
    options.port = 7780;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A flag that comes last without its value fails the i + 1 test and falls through to the
        // usage text and exit code 2.
        if (a == "--port" && i + 1 < argc) {
            char* end = nullptr;
            const long p = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || p < 0 || p > 65535) {
                std::fprintf(stderr, "tidecrest-server: bad port %s\n", argv[i]);
                return 2;
            }
            options.port = static_cast<uint16_t>(p);
        } else if (a == "--bind" && i + 1 < argc) {
            options.bind = argv[++i];
        } else if ((a == "--max-connections" || a == "--max-per-address") && i + 1 < argc) {
            // The reference lets parseCount write straight into the option the flag names.
            size_t& target = a == "--max-connections" ? options.maxConnections : options.maxPerAddress;
            if (!parseCount(argv[++i], target)) {
                std::fprintf(stderr, "tidecrest-server: bad count %s for %s\n", argv[i], a.c_str());
                return 2;
            }
        } else if ((a == "--frame-deadline" || a == "--silence-timeout") && i + 1 < argc) {
            double& target = a == "--frame-deadline" ? options.frameDeadline : options.silenceTimeout;
            if (!parseSeconds(argv[++i], target)) {
                std::fprintf(stderr, "tidecrest-server: bad seconds %s for %s\n", argv[i], a.c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr,
                         "usage: tidecrest-server [--port P] [--bind ADDR] [--max-connections N] "
                         "[--max-per-address N] [--frame-deadline S] [--silence-timeout S]\n");
            return 2;
        }
    }
    try {
        // Signals are taken here only, never by the io thread.
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        // New threads inherit this mask, so it must be set before the server starts any. sigwait
        // needs it as well: an unblocked SIGTERM would end the process by its default action, and
        // stop() would not run.
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
        TidecrestServer::MatchServer server(options);
        const uint16_t port = server.start();
        std::printf("tidecrest-server listening on %s:%u\n", options.bind.c_str(), static_cast<unsigned>(port));
        // A piped stdout is fully buffered, so without the flush a reader would not see the line
        // while the main thread sleeps in sigwait.
        std::fflush(stdout);
        int sig = 0;
        sigwait(&set, &sig);
        server.stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tidecrest-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
