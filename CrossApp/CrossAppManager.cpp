/*
 * Loads the app list into appData and serves install states, icons and app launches from it. For
 * the two network builds a successful request ends in CheckAppData, which records the list
 * version, marks installed apps and sets the flag that lets later requests answer at once. Icons
 * are cached by list version, so the list should be loaded before icons are requested: without it
 * the version counts as 0 and older cached icons pass as current. Both coroutines look the manager
 * up again after their wait, because it may have been destroyed meanwhile.
 */
#include "CrossApp/CrossAppManager.h"

#include <exception>

#include "Corvex/Debug/Console.h"
#include "Engine/Codec/Json.h"
#include "Engine/Codec/Png.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Services/AndroidBridge.h"
#include "Engine/Services/AndroidPackages.h"
#include "Engine/Storage/DataFiles.h"
#include "Engine/Storage/Preferences.h"

namespace CrossApp {

namespace {

// Held as a Ref so that a destroyed manager reads as null and instance() searches again.
Engine::Ref<CrossAppManager> s_instance;

// Pixels bottom row first (the engine's order) to a PNG's top-first rows and back.
std::optional<Engine::Bytes> encodePng(const Engine::Texture2D& picture) {
    Engine::PngImage image;
    image.width = picture.width();
    image.height = picture.height();
    image.channels = 4;
    image.pixels.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    // The engine's row 0 is the bottom one, so a picture 3 high is written in the order 2, 1, 0.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Engine::Color32 c = picture.getPixel(x, y);
            image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Engine::Png::encode(image);
}

std::shared_ptr<Engine::Texture2D> decodePng(Engine::ByteView bytes, const std::string& name) {
    // Four channels are requested whatever the file holds, because the index below steps four
    // bytes per pixel.
    auto image = Engine::Png::decode(bytes, 4);
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(image->width, image->height);
    texture->setName(name);
    for (int row = 0; row < image->height; ++row) {
        for (int x = 0; x < image->width; ++x) {
            // With width 10, row 2 and x 3 the pixel starts at byte (2 * 10 + 3) * 4 = 92; in a
            // picture 8 high it lands on texture row 8 - 1 - 2 = 5. The factors are widened before
            // multiplying so that a large picture does not overflow int.
            const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(image->width) + static_cast<size_t>(x)) * 4;
            texture->setPixel(x, image->height - 1 - row,
                              Engine::Color32{image->pixels[at], image->pixels[at + 1], image->pixels[at + 2],
                                              image->pixels[at + 3]});
        }
    }
    return texture;
}

// Only the text is folded to lower case, so the prefix must be passed in lower case; a capital
// letter in it would never match.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

// Nothing is kept when the search finds no manager, so the next call searches again. A found one
// is marked to outlive scene changes, which keeps the loaded list with it.
CrossAppManager* CrossAppManager::instance() {
    if (auto* kept = s_instance.get()) return kept;
    auto* found = Engine::Object::findFirstObjectOfType<CrossAppManager>();
    if (found) {
        s_instance = Engine::Ref<CrossAppManager>(found);
        Engine::Object::dontDestroyOnLoad(found->object());
    }
    return found;
}

void CrossAppManager::awake() {}

void CrossAppManager::onDestroy() {
    // Clears the reference only for the kept manager, so destroying a second one does not affect
    // it.
    if (s_instance.get() == this) s_instance = Engine::Ref<CrossAppManager>();
}

// The id becomes part of a file name, a preferences key and a download address. Dots and slashes
// do not pass, so "icon_1" is accepted while "a/b" is refused at the slash.
bool CrossAppManager::isSafeIconId(std::string_view fileId) {
    if (fileId.empty() || fileId.size() > 128) return false;
    for (char c : fileId) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool CrossAppManager::isStoreOrWebAddress(std::string_view url) {
    if (!Engine::AndroidBridge::isOpenableAddress(url)) return false;
    return startsWithNoCase(url, "market://") || startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
}

void CrossAppManager::RequestAppData(BoolCallback callback) {
    // Nothing in this class resets the flag, so after one success the list is not requested again
    // by this manager.
    if (m_recvSuccess) {
        if (callback) callback(true);
        return;
    }
    switch (m_buildType) {
        case BuildType::NetworkTest: {
            // Through the mapper, as a downloaded list would come.
            AppData copy;
            if (appData) Engine::Json::readLenient(Engine::Json::write(*appData), copy);
            if (appData) appData = std::move(copy);
            CheckAppData(std::move(callback));
            return;
        }
        case BuildType::NetworkLive: {
            // The callback is copied into the routine, not moved, because the branch below still
            // needs it when the routine does not start.
            auto handle = startRoutine(coRequestAppData(Engine::Ref<CrossAppManager>(this), callback));
            if (handle.empty()) {
                // An inactive host cannot run the download; say so rather than never answering.
                Corvex::Console::error("CrossAppManager: the list cannot be requested on an inactive object");
                if (callback) callback(false);
            }
            return;
        }
        // Leaves m_recvSuccess unset, so each Local request works out the install states anew. It
        // answers true even when no list is set; the receiver has to check appData itself.
        case BuildType::Local:
            if (appData)
                for (auto& app : appData->normalDatas) app.installed = IsAppInstalled(app.package);
            if (callback) callback(true);
            return;
    }
}

Engine::Routine CrossAppManager::coRequestAppData(Engine::Ref<CrossAppManager> self, BoolCallback callback) {
    std::string url;
    if (auto* manager = self.get()) url = manager->UrlPrefix + manager->InfoFieldId;
    Engine::HttpOperationRef operation = Engine::HttpClient::instance().getText(url);
    auto finished = [operation] { return operation->isDone(); };
    co_await Engine::waitUntil(finished);
    auto* manager = self.get();
    // With the manager gone the routine ends without calling back, so a caller must not rely on an
    // answer after destroying it.
    if (!manager) co_return;
    const Engine::HttpResponse& response = operation->response();
    if (!response.ok()) {
        Corvex::Console::error("CrossAppManager list request failed: " + response.error);
        if (callback) callback(false);
        co_return;
    }
    // Read into a local first, so an unreadable reply leaves the present appData as it was.
    AppData parsed;
    if (auto read = Engine::Json::readLenient(response.body, parsed); !read) {
        Corvex::Console::error("CrossAppManager list is not readable: " + read.error);
        if (callback) callback(false);
        co_return;
    }
    manager->appData = std::move(parsed);
    manager->CheckAppData(callback);
}

void CrossAppManager::CheckAppData(BoolCallback callback) {
    if (!appData) {
        if (callback) callback(false);
        return;
    }
    auto& prefs = Engine::Preferences::shared();
    // The stored number only rises: with 5 stored, a list of version 4 or 5 writes nothing. A
    // missing entry counts as 0.
    if (prefs.getInt(VersionSaveKey, 0) < appData->ver) {
        prefs.setInt(VersionSaveKey, appData->ver);
        prefs.flush();
    }
    for (auto& app : appData->normalDatas) app.installed = IsAppInstalled(app.package);
    m_recvSuccess = true;
    if (callback) callback(true);
}

bool CrossAppManager::IsAppInstalled(const std::string& package) {
    if (!Engine::AndroidPackages::isValidPackageName(package)) return false;
    // An exception counts as not installed, so one failing package does not stop the loops that
    // mark the whole list.
    try {
        return Engine::AndroidPackages::hasLaunchIntent(package);
    } catch (const std::exception& e) {
        Corvex::Console::error(std::string("exception ") + e.what());
        return false;
    }
}

Engine::Routine CrossAppManager::CoRequestImage(std::string fileId, ImageCallback callback) {
    if (!isSafeIconId(fileId)) {
        Corvex::Console::error("CrossAppManager: icon id refused: " + fileId);
        if (callback) callback(false, nullptr);
        co_return;
    }
    const std::string key = std::string(VerstionIconPrefix) + fileId;
    const int32_t version = listVersion();
    const int32_t cachedVer = Engine::Preferences::shared().getInt(key, 0);
    // An icon stored under version 3 is fetched again once the list is at 5, then served from the
    // file until the list goes above 5. The file is checked too, because the preferences entry can
    // outlast it.
    if (cachedVer >= version && IsExistImage(fileId)) {
        if (auto picture = LoadImage(cacheFileName(fileId))) {
            if (callback) callback(true, picture);
            co_return;
        }
        // A damaged cache file would otherwise hide the icon for good.
        Corvex::Console::error("CrossAppManager: cached icon " + fileId + " does not decode; fetching it again");
    }
    // Taken before the wait; afterwards the manager is reached only through this reference, and
    // the id, key and callback are the routine's own copies.
    Engine::Ref<CrossAppManager> self(this);
    const std::string url = UrlPrefix + fileId;
    Engine::HttpOperationRef operation = Engine::HttpClient::instance().download(url);
    auto finished = [operation] { return operation->isDone(); };
    co_await Engine::waitUntil(finished);
    auto* manager = self.get();
    if (!manager) co_return;
    const Engine::HttpResponse& response = operation->response();
    if (!response.ok()) {
        Corvex::Console::error("CrossAppManager icon request failed: " + response.error);
        if (callback) callback(false, nullptr);
        co_return;
    }
    // Decoded before anything is stored, so a reply that is not a picture never reaches the cache.
    auto picture = decodePng(Engine::asBytes(response.body), fileId);
    if (!picture) {
        Corvex::Console::error("CrossAppManager: downloaded icon " + fileId + " is not a picture");
        if (callback) callback(false, nullptr);
        co_return;
    }
    // The version is recorded only after the file was written; otherwise a failed save could let
    // an older file pass as current. The caller gets the picture even when saving fails.
    if (manager->SaveImage(*picture, cacheFileName(fileId))) {
        auto& prefs = Engine::Preferences::shared();
        prefs.setInt(key, manager->listVersion());
        prefs.flush();
    }
    if (callback) callback(true, picture);
}

void CrossAppManager::RequestImage(const std::string& fileId, ImageCallback callback) {
    auto handle = startRoutine(CoRequestImage(fileId, callback));
    // As in RequestAppData, an empty handle is taken to mean the routine did not start, so the
    // failure is answered here.
    if (handle.empty() && callback) callback(false, nullptr);
}

void CrossAppManager::RequestLocalImage(const std::string& fileName, ImageCallback callback) {
    // An empty name skips the load and is answered like a missing resource, with false and no
    // picture.
    auto texture = fileName.empty() ? nullptr : Engine::Resources::load<Engine::Texture2D>("CrossApp/" + fileName);
    if (callback) callback(texture != nullptr, texture);
}

bool CrossAppManager::IsExistImage(const std::string& fileId) const {
    return isSafeIconId(fileId) && Engine::DataFiles::exists(cacheFileName(fileId));
}

// Encodes the decoded picture anew instead of keeping the downloaded bytes. The file name is used
// as given, so pass one built by cacheFileName from a checked id.
bool CrossAppManager::SaveImage(const Engine::Texture2D& picture, const std::string& fileName) const {
    auto png = encodePng(picture);
    if (!png) {
        Corvex::Console::error("CrossAppManager: icon " + fileName + " cannot be encoded");
        return false;
    }
    return Engine::DataFiles::writeBytes(fileName, Engine::ByteView(png->data(), png->size()));
}

std::shared_ptr<Engine::Texture2D> CrossAppManager::LoadImage(const std::string& fileName) const {
    auto bytes = Engine::DataFiles::readBytes(fileName);
    if (!bytes) return nullptr;
    return decodePng(Engine::ByteView(bytes->data(), bytes->size()), fileName);
}

// Sets installed to true only when the launch call returns without an exception; it stays false
// when the store or a custom address is opened instead. A package that GetAppData does not find
// goes straight to the launch attempt.
void CrossAppManager::StartApp(const std::string& package, bool& installed) {
    installed = false;
    if (NormalData* app = GetAppData(package); app && !app->installed) {
        if (app->useCustomUrl) OpenUrl(app->customUrl);
        else StartStore(package);
        return;
    }
    if (!Engine::AndroidPackages::isValidPackageName(package)) {
        Corvex::Console::error("CrossAppManager: package refused: " + package);
        return;
    }
    try {
        Engine::AndroidPackages::startLaunchIntent(package);
        installed = true;
    } catch (const std::exception& e) {
        Corvex::Console::error(std::string("exception ") + e.what());
    }
}

void CrossAppManager::StartStore(const std::string& package) {
    // The name is joined into the store address as it stands, so nothing but a package name may
    // get past this point.
    if (!Engine::AndroidPackages::isValidPackageName(package)) {
        Corvex::Console::error("CrossAppManager: package refused: " + package);
        return;
    }
    Engine::AndroidBridge::openUrl("market://details?id=" + package);
}

void CrossAppManager::OpenUrl(const std::string& url) {
    if (!isStoreOrWebAddress(url)) {
        Corvex::Console::error("CrossAppManager: address refused: " + url);
        return;
    }
    Engine::AndroidBridge::openUrl(url);
}

// Returns the first match as a pointer into normalDatas. It dangles once appData is replaced, by
// SetRawJson or a finished request, so use it at once and do not keep it.
NormalData* CrossAppManager::GetAppData(const std::string& package) {
    if (!appData) return nullptr;
    for (auto& app : appData->normalDatas)
        if (app.package == package) return &app;
    return nullptr;
}

// Replaces the list only when the text can be read. Install states are not part of the text and
// m_recvSuccess is not touched, so call CheckAppData afterwards where those matter.
void CrossAppManager::SetRawJson(const std::string& text) {
    AppData parsed;
    if (auto read = Engine::Json::readLenient(text, parsed); !read) {
        Corvex::Console::error("CrossAppManager SetRawJson: " + read.error);
        return;
    }
    appData = std::move(parsed);
}

std::string CrossAppManager::GetRawJson() const { return appData ? Engine::Json::write(*appData) : std::string(); }

}  // namespace CrossApp
