#pragma once
// Colours from and to hex texts, random colours, sprites from pictures or colour arrays, screenshots to
// PNG files in the data folder, and sharing a fresh screenshot through the phone's share sheet.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Color.h"

namespace Engine {
class Texture2D;
class Sprite;
}  // namespace Engine

namespace Corvex {

class GraphicHelper {
public:
    static constexpr const char* hexDigits = "0123456789ABCDEF";
    enum class eTextureFormat : int { RGB24 = 0, RGBA32 = 1 };

    // Six hex digits RRGGBB (a leading '#' is allowed); alpha 1. Unreadable text gives black with an error.
    static Engine::Color hexToColor(const std::string& hex);
    // RRGGBB, each channel x 255 truncated (clamped to a byte); alpha is not written.
    static std::string colorToHex(const Engine::Color& color);
    static Engine::Color randColor();
    // The whole picture with the pivot in its centre; none for none.
    static std::shared_ptr<Engine::Sprite> texture2DToSprite(const std::shared_ptr<Engine::Texture2D>& texture);
    // A new picture of the colours (bottom row first) and a sprite of all of it, pivot (0, 0). RGB24 drops the
    // alpha. A colour count other than width x height gives none with an error.
    static std::shared_ptr<Engine::Sprite> colorToSprite(int width, int height, const std::vector<Engine::Color>& colors,
                                                         eTextureFormat format, bool mipmap, bool linear);

    // The screen as PNG at the path; a failure is logged and nothing else happens.
    static void captureScreenShot(const std::string& path);
    // The data folder + "/" + name, after writing the screenshot there.
    static std::string screenCapture(const std::string& fileName);

    // What an Android share sheet is asked to send.
    struct ShareRequest {
        std::string path;
        std::string title;
        std::string description;
        std::string authority;  // the app's identifier + ".fileprovider"
        std::string mimeType;   // "image/png"
    };
    using AndroidSharer = std::function<void(const ShareRequest&)>;
    // The platform installs its share sheet; until then requests are recorded (tests read them).
    static void setAndroidSharer(AndroidSharer sharer);
    static std::vector<ShareRequest> sharedRequests();
    static void clearSharedRequests();

    using ShareFunc = std::function<void(const std::string& path, const std::string& title)>;
    static void shareScreenShotAndroid(Engine::Component* host, std::string title, std::string description,
                                       std::string fileName, std::function<void()> callback);
    static void shareScreenShotIos(Engine::Component* host, std::string title, std::string description,
                                   std::string fileName, ShareFunc shareFunc, std::function<void()> callback);
    static Engine::Routine coShareScreenShotAndroid(std::string title, std::string description, std::string fileName,
                                                    std::function<void()> callback);
    static Engine::Routine coShareScreenShotIos(std::string title, std::string fileName, ShareFunc shareFunc,
                                                std::function<void()> callback);
};

}  // namespace Corvex
