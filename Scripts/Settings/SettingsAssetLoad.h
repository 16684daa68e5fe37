#pragma once
// How a settings asset reads its resource; included where settings kinds are instantiated.
#include "Corvex/Debug/Console.h"
#include "Engine/Codec/Json.h"
#include "Engine/Resources/Resources.h"
#include "Scripts/Settings/SettingsAsset.h"
#include "Scripts/Settings/SettingsJson.h"

template <class T>
T SettingsAsset<T>::load(const std::string& path) {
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
