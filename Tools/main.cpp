// tidecrest-data: the content tool. Its verbs register themselves (Tools/ToolCommand.h).
#include <iostream>

#include "Tools/ToolCommand.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    ToolIo io{std::cin, std::cout, std::cerr};
    int status = ToolCommands::dispatch(argc, argv, io);
    std::cout.flush();
    return status;
}
