#pragma once
// The cross-promotion list: the featured app and the further apps, as the list record on the file host
// holds them. `installed` and `texture` are filled at run time and are not part of the record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Engine/Render/Texture2D.h"

namespace CrossApp {

struct MainData {
    std::string package;
    std::string title;
    std::string desc;
    std::string icon;
    std::string iconLocalFileName;
    bool useCustomUrl = false;
    std::string customUrl;
    bool installed = false;
    TIDECREST_JSON_FIELDS(MainData, package, title, desc, icon, iconLocalFileName, useCustomUrl, customUrl)
};

struct NormalData {
    std::string package;
    std::string title;
    std::string icon;
    std::string iconLocalFileName;
    bool newUpdate = false;
    bool useCustomUrl = false;
    std::string customUrl;
    bool installed = false;
    std::shared_ptr<Engine::Texture2D> texture;
    TIDECREST_JSON_FIELDS(NormalData, package, title, icon, iconLocalFileName, newUpdate, useCustomUrl, customUrl)
};

struct AppData {
    int32_t ver = 0;
    MainData mainData;
    std::vector<NormalData> normalDatas;
    TIDECREST_JSON_FIELDS(AppData, ver, mainData, normalDatas)
};

enum class BuildType : int32_t { Local = 0, NetworkTest = 1, NetworkLive = 2 };

// List events for analytics; the text is "success"/"fail" for Request and the package for the clicks.
enum class Log : int32_t { Request = 0, ClickMI = 1, ClickMG = 2, ClickNI = 3, ClickNG = 4 };

}  // namespace CrossApp
