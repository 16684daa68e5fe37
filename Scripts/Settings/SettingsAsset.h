#pragma once
// A settings asset: a JSON resource read into T on first use and cached. Members the asset lacks keep the
// class's code defaults; a missing asset gives the defaults. A damaged asset logs an error and also gives
// the defaults, so a bad build file never stops the game. Main thread only.
#include <memory>
#include <string>

#include "Engine/Codec/JsonFields.h"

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

    // The asset at the path over the code defaults. Reading needs the JSON library:
    // Scripts/Settings/SettingsAssetLoad.h defines it and SettingsAssets.cpp instantiates every settings kind.
    static T load(const std::string& path);

private:
    static inline std::unique_ptr<T> s_instance;
};
