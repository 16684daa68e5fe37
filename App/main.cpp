/*
 * Parses the arguments after the program name and runs the game; refused arguments print the error
 * and usage and return 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "App/GameHost.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = GameHost::parseArgs(args, error);
    if (!options) {
        std::fprintf(stderr, "tidecrest: %s\n%s\n", error.c_str(), GameHost::usage().c_str());
        return 2;
    }
    return GameHost::run(*options);
}
