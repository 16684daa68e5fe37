#pragma once
// A settings asset: a JSON resource read into T on first use and cached. Members the asset lacks keep the
// class's code defaults; a missing asset gives the defaults. A damaged asset logs an error and also gives
// the defaults, so a bad build file never stops the game. Main thread only.
#include <memory>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Codec/Json.h"
#include "Engine/Resources/Resources.h"
#include "Scripts/Settings/SettingsJson.h"

template <class T>
class SettingsAsset {
public:
    static T& instance() {
        if (!s_instance) s_instance = std::make_unique<T>(load(T::kPath));
        return *s_instance;
    }
    // Forgets the cached object; the next instance() reads the asset again.
    static void unload() { s_instance.reset(); }
    // Replaces the cached object (tests, tools).
    static void setInstance(const T& value) { s_instance = std::make_unique<T>(value); }

    // The asset at the path over the code defaults.
    static T load(const std::string& path) {
        T value{};
        if (!Engine::Resources::exists(path)) return value;
        auto text = Engine::Resources::loadText(path);
        if (!text) return value;
        if (auto read = Engine::Json::readLenient(*text, value); !read) {
            Corvex::Console::error("Settings {0} are damaged, code defaults used: {1}", path, read.error);
            return T{};
        }
        return value;
    }

private:
    static inline std::unique_ptr<T> s_instance;
};
