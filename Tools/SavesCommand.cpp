// saves: shows what a player's save holds, one stored record a line as KEY<TAB>JSON, decrypted. The store
// is only read; nothing is written back.
#include <filesystem>
#include <ostream>

#include "Engine/Core/Paths.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/DataSerialize/DataSerializer.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Tools/ToolCommand.h"

namespace {

int runSaves(const ToolArgs& args, ToolIo& io) {
    std::optional<CipherKeyPair> keys;
    // A file named with --keys is the only one tried: if it cannot be read, the command stops and
    // does not fall back to the game's own pair.
    if (auto file = args.option("keys")) keys = GameCipherKey::readFile(*file);
    else keys = GameCipherKey::get();
    if (!keys || !keys->valid()) {
        io.err << "tidecrest-data saves: no usable save key pair (see --keys)\n";
        return 1;
    }

    const std::string path = Engine::Paths::combine(Engine::Paths::dataDir(), "prefs.db");
    std::error_code ec;
    // Tested before the store is opened, so that a player without a save gets a message of its
    // own, apart from a damaged one.
    if (!std::filesystem::is_regular_file(path, ec)) {
        io.err << "tidecrest-data saves: no save in " << Engine::Paths::dataDir() << "\n";
        return 1;
    }
    // Inspect mode: read only, and a damaged file is reported, never set aside or replaced.
    Engine::Preferences store(path, Engine::Preferences::Mode::Inspect);
    // The Memory state means the store is not working from the file, so its contents would say
    // nothing about the save; damaged() tells the two causes apart.
    if (store.state() == Engine::Preferences::State::Memory) {
        io.err << "tidecrest-data saves: " << path << (store.damaged() ? " is damaged" : " cannot be read")
               << "; it is left as it is\n";
        return 1;
    }

    std::vector<eUserDataKey> wanted;
    if (auto name = args.option("key")) {
        auto key = UserDataKeys::fromName(*name);
        if (!key) {
            io.err << "tidecrest-data saves: no record is called " << *name << "\n";
            return 1;
        }
        wanted.push_back(*key);
    } else {
        wanted.assign(UserDataKeys::all().begin(), UserDataKeys::all().end());
    }

    // Becomes 1 at the first bad record and stays so, while the loop goes on to print the records
    // that can still be read.
    int status = 0;
    for (auto key : wanted) {
        const std::string name(UserDataKeys::name(key));
        // In a full listing a record that was never stored is normal and is passed over silently;
        // when the user asked for it by name, its absence is an error.
        if (!store.hasKey(name)) {
            if (args.option("key")) {
                io.err << "tidecrest-data saves: " << name << " is not stored\n";
                status = 1;
            }
            continue;
        }
        std::string error;
        auto json = DataSerializer::decryptStored(store.getString(name), *keys, error);
        if (!json) {
            io.err << "tidecrest-data saves: " << name << " is damaged: " << error << "\n";
            status = 1;
            continue;
        }
        // A record that decrypts to an empty text is shown as null, so the JSON column is never
        // blank.
        io.out << name << '\t' << (json->empty() ? std::string("null") : *json) << '\n';
    }
    return status;
}

const ToolCommandRegistration kSaves{
    "saves", "[--key NAME] [--keys FILE]   each stored save record of --data-dir as KEY<TAB>JSON, decrypted",
    {"key", "keys"}, &runSaves};

}  // namespace
