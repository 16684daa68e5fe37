// notifications: lists the local notifications a player's data folder keeps, one a line as
// TIME<TAB>TITLE<TAB>TEXT, by fire time. Nothing is changed.
#include <filesystem>
#include <ostream>

#include "Engine/Core/Paths.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Time/DateTimeText.h"
#include "Tools/ToolCommand.h"

namespace {

// A missing file and an empty list are both ordinary: they print the same line and return 0. Only
// a file that readFile cannot turn into a list returns 1, so a script can tell damage from having
// nothing scheduled.
int runNotifications(const ToolArgs& args, ToolIo& io) {
    (void)args;
    const std::string path = Engine::Paths::combine(Engine::Paths::dataDir(), Engine::LocalNotifications::kFile);
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        io.out << "no notifications scheduled\n";
        return 0;
    }
    auto notifications = Engine::LocalNotifications::readFile(path);
    if (!notifications) {
        io.err << "tidecrest-data notifications: " << path << " is damaged\n";
        return 1;
    }
    if (notifications->empty()) io.out << "no notifications scheduled\n";
    // Lines come out in the order readFile hands them over; nothing is sorted here.
    for (const auto& n : *notifications)
        io.out << Engine::DateTimeText::format(n.fireTime, "yyyy-MM-dd HH:mm:ss") << '\t' << n.title << '\t' << n.text
               << '\n';
    return 0;
}

const ToolCommandRegistration kNotifications{"notifications",
                                             "  the local notifications kept in --data-dir as TIME<TAB>TITLE<TAB>TEXT",
                                             {}, &runNotifications};

}  // namespace
