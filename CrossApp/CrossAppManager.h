#pragma once
// The cross-promotion model and loader: the list of the maker's other apps, their install state and their
// icons (built in for the Local build, else downloaded from the file host and cached in the data folder
// under the list version that fetched them).
//
// Everything from the list is outside input: an icon id becomes a file name only when it is a plain safe
// name, a package is used only when it is an Android package name, and an address is opened only when it
// is a store or web address. A cached icon that no longer decodes is fetched again.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CrossApp/AppData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Texture2D.h"

namespace CrossApp {

class CrossAppManager : public Engine::Component {
public:
    static constexpr const char* VersionSaveKey = "appversion1234";
    static constexpr const char* VerstionIconPrefix = "ca_icon_";

    using BoolCallback = std::function<void(bool ok)>;
    using ImageCallback = std::function<void(bool ok, std::shared_ptr<Engine::Texture2D> picture)>;

    // The manager in the loaded scenes, found on first use and kept; none when the scenes hold none.
    static CrossAppManager* instance();

    void awake() override;
    void onDestroy() override;

    BuildType buildType() const { return m_buildType; }
    void setBuildType(BuildType type) { m_buildType = type; }

    // Settings: the file host's direct-download address and the list's file id.
    std::string UrlPrefix;
    std::string InfoFieldId;
    std::optional<AppData> appData;

    void RequestAppData(BoolCallback callback);
    void CheckAppData(BoolCallback callback);
    bool IsAppInstalled(const std::string& package);

    Engine::Routine CoRequestImage(std::string fileId, ImageCallback callback);
    void RequestImage(const std::string& fileId, ImageCallback callback);
    void RequestLocalImage(const std::string& fileName, ImageCallback callback);
    bool IsExistImage(const std::string& fileId) const;
    bool SaveImage(const Engine::Texture2D& picture, const std::string& fileName) const;
    std::shared_ptr<Engine::Texture2D> LoadImage(const std::string& fileName) const;

    void StartApp(const std::string& package, bool& installed);
    void StartStore(const std::string& package);
    // Opens a store or web address from the list; anything else is refused (logged).
    void OpenUrl(const std::string& url);
    NormalData* GetAppData(const std::string& package);

    void SetRawJson(const std::string& text);
    std::string GetRawJson() const;

    bool recvSuccess() const { return m_recvSuccess; }

    // Letters, digits, '_' and '-', 1 to 128 characters: the only icon ids that name a cache file.
    static bool isSafeIconId(std::string_view fileId);
    // market, http and https addresses the Android bridge opens.
    static bool isStoreOrWebAddress(std::string_view url);

private:
    static Engine::Routine coRequestAppData(Engine::Ref<CrossAppManager> self, BoolCallback callback);
    static std::string cacheFileName(const std::string& fileId) { return fileId + ".png"; }
    int32_t listVersion() const { return appData ? appData->ver : 0; }

    BuildType m_buildType = BuildType::NetworkLive;
    bool m_recvSuccess = false;
};

}  // namespace CrossApp
