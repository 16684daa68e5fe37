// tidecrest-server [--port P] [--bind ADDR]: the match service.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <pthread.h>

#include "Server/MatchServer.h"

int main(int argc, char** argv) {
    TidecrestServer::MatchServer::Options options;
    options.port = 7780;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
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
        } else {
            std::fprintf(stderr, "usage: tidecrest-server [--port P] [--bind ADDR]\n");
            return 2;
        }
    }
    try {
        // Signals are taken here only, never by the io thread.
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
        TidecrestServer::MatchServer server(options);
        const uint16_t port = server.start();
        std::printf("tidecrest-server listening on %s:%u\n", options.bind.c_str(), static_cast<unsigned>(port));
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
