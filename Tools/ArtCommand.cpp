// art: draws every sprite and synthesizes every sound the data and the game name, into the resource folder.
#include <filesystem>
#include <ostream>

#include "Engine/Core/Paths.h"
#include "Tools/Art/ArtBuilder.h"
#include "Tools/ToolCommand.h"

namespace fs = std::filesystem;

namespace {

// SRC is tested through its Table folder before the build starts, so a mistyped path returns 1
// without reaching OUT. Both folders are read by position, so OUT can only be given after SRC.
int runArt(const ToolArgs& args, ToolIo& io) {
    fs::path source = args.positionals().empty() ? fs::path("Content/Data") : fs::path(args.positionals()[0]);
    fs::path out = args.positionals().size() > 1 ? fs::path(args.positionals()[1]) : fs::path(Engine::Paths::resourceDir());
    if (!fs::is_directory(source / "Table")) {
        io.err << "tidecrest-data art: " << (source / "Table").string() << " is not a folder\n";
        return 1;
    }
    ArtReport report = ArtBuilder::build(source, out);
    // A name without a painter is listed on the error stream but leaves the exit code alone; only
    // an entry in report.problems turns it into 1.
    for (const std::string& m : report.missing) io.err << "tidecrest-data art: no painter draws " << m << "\n";
    for (const std::string& p : report.problems) io.err << "tidecrest-data art: " << p << "\n";
    io.out << "tidecrest-data art: " << report.sprites << " sprites in " << report.atlases << " atlases, "
           << report.sounds << " sounds in " << out.string() << "\n";
    return report.problems.empty() ? 0 : 1;
}

const ToolCommandRegistration kArt{"art", "[SRC] [OUT]   draw the sprites and synthesize the sounds the data names into OUT",
                                   {}, &runArt};

}  // namespace
