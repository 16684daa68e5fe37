/*
 * Converts colours to and from hex text, builds sprites, writes screenshots and passes a fresh
 * screenshot to a share function. Both share paths start a routine on the host component and meet
 * in coShareScreenShot, which waits for the end of the frame, saves the picture, shares it if the
 * file exists and then calls the callback. They differ in the function they hand over: Android
 * goes through the installed sharer or the recorded list, iOS through the caller's ShareFunc. The
 * sharer and the list are static state shared by all callers, guarded by one mutex.
 */
#include "Corvex/Helper/GraphicHelper.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"

namespace Corvex {

namespace {
// Guards both sharer() and shared(). Those accessors take no lock themselves, so a caller must
// hold this one while using the references they return.
std::mutex s_shareLock;
GraphicHelper::AndroidSharer& sharer() {
    static GraphicHelper::AndroidSharer s;
    return s;
}
std::vector<GraphicHelper::ShareRequest>& shared() {
    static std::vector<GraphicHelper::ShareRequest> list;
    return list;
}

// Truncates rather than rounds: 0.5 gives 127.5 and so 127. The negated test also sends NaN to 0,
// and the upper bound is checked before the cast, because casting NaN or an out-of-range float to
// uint8_t is undefined.
uint8_t toByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    const float scaled = channel * 255.0f;
    return scaled >= 255.0f ? 255 : static_cast<uint8_t>(scaled);
}

std::string persistentPath(const std::string& fileName) { return Engine::Paths::dataDir() + "/" + fileName; }

void shareAndroid(const std::string& path, const std::string& title, const std::string& description) {
    GraphicHelper::ShareRequest request{path, title, description, Engine::Application::identifier() + ".fileprovider",
                                        "image/png"};
    GraphicHelper::AndroidSharer installed;
    {
        // The choice between sending and recording is made under the lock, but the sharer is
        // copied and called after the lock is released. The mutex is not recursive, so a sharer
        // that called sharedRequests or setAndroidSharer while it was held would lock it twice on
        // the same thread. Recorded requests stay in the list when a sharer is installed later.
        std::lock_guard lock(s_shareLock);
        installed = sharer();
        if (!installed) shared().push_back(request);
    }
    if (installed) installed(request);
}

// Captures the screen at the end of the frame and hands the saved picture to `share`; the callback runs either way.
Engine::Routine coShareScreenShot(std::string fileName, std::function<void(const std::string& path)> share,
                                  std::function<void()> callback) {
    co_await Engine::endOfFrame();
    const std::string path = persistentPath(fileName);
    GraphicHelper::captureScreenShot(path);
    std::error_code ec;
    // captureScreenShot returns nothing and keeps its failures in the log, so the file on disk
    // decides whether share is called.
    if (std::filesystem::exists(path, ec)) {
        Console::trace("share exist file {0}", path);
        // A std::exception from share is logged here so that the routine still reaches the
        // callback below.
        try {
            share(path);
        } catch (const std::exception& e) {
            Console::exception(e);
        }
    } else {
        Console::trace("Not exist screen shopt {0}", path);
    }
    if (callback) callback();
    co_await Engine::nextFrame();
}

}  // namespace

Engine::Color GraphicHelper::hexToColor(const std::string& hex) {
    std::string digits = hex;
    if (!digits.empty() && digits.front() == '#') digits.erase(0, 1);
    unsigned value = 0;
    // Seven or more digits are refused, which also keeps value within 24 bits.
    bool ok = !digits.empty() && digits.size() <= 6;
    for (char c : digits) {
        const char* at = std::strchr(hexDigits, std::toupper(static_cast<unsigned char>(c)));
        // strchr also finds the terminating zero of hexDigits, so a zero character inside the text
        // has to be refused separately.
        if (!at || c == '\0') {
            ok = false;
            break;
        }
        value = value * 16 + static_cast<unsigned>(at - hexDigits);
    }
    if (!ok) {
        Console::error("Not a hex colour: {0}", hex);
        return Engine::Color::black();
    }
    // Red sits in the top byte, blue in the lowest. "#FF8000" becomes 0xFF8000, which gives
    // 255/255 = 1, 128/255 = about 0.502, and 0.
    return Engine::Color{((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f, 1.0f};
}

std::string GraphicHelper::colorToHex(const Engine::Color& color) {
    std::string text;
    for (float channel : {color.r, color.g, color.b}) {
        const uint8_t b = toByte(channel);
        // High half first: a channel of 0.5 becomes byte 127, 0x7F, written as "7F".
        text += hexDigits[b >> 4];
        text += hexDigits[b & 0xF];
    }
    return text;
}

Engine::Color GraphicHelper::randColor() {
    const float r = Engine::Random::range(0.0f, 1.0f);
    const float g = Engine::Random::range(0.0f, 1.0f);
    const float b = Engine::Random::range(0.0f, 1.0f);
    return Engine::Color{r, g, b, 1.0f};
}

std::shared_ptr<Engine::Sprite> GraphicHelper::texture2DToSprite(const std::shared_ptr<Engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    return Engine::Sprite::fromTexture(texture->name(), texture, {0.5f, 0.5f});
}

std::shared_ptr<Engine::Sprite> GraphicHelper::colorToSprite(int width, int height, const std::vector<Engine::Color>& colors,
                                                             eTextureFormat format, bool mipmap, bool linear) {
    (void)mipmap;  // the engine keeps one level and no colour-space flag
    (void)linear;
    // The signs are tested first because a negative int cast to size_t turns into a huge number.
    // Casting before multiplying keeps a large width times height from overflowing int.
    if (width <= 0 || height <= 0 || colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Console::error("colorToSprite: {0} colours for {1} x {2}", colors.size(), width, height);
        return nullptr;
    }
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    std::vector<Engine::Color32> pixels;
    pixels.reserve(colors.size());
    for (const auto& c : colors)
        pixels.push_back({toByte(c.r), toByte(c.g), toByte(c.b), format == eTextureFormat::RGB24 ? uint8_t{255} : toByte(c.a)});
    texture->setPixels(std::move(pixels));
    return Engine::Sprite::fromTexture(texture->name(), texture, {0.0f, 0.0f});
}

void GraphicHelper::captureScreenShot(const std::string& path) {
    // Both a false result and a std::exception end up in the log, so a routine waiting to run its
    // callback is not cut short by them.
    try {
        if (!Engine::SoftwareRenderer::captureScreenshot(path)) {
            Console::error("Fail CaptureScreenShot " + path);
            return;
        }
        Console::trace("Screenshot to: {0}", path);
    } catch (const std::exception& e) {
        Console::error(std::string("Fail CaptureScreenShot ") + Console::describe(e));
    }
}

std::string GraphicHelper::screenCapture(const std::string& fileName) {
    const std::string path = persistentPath(fileName);
    Engine::SoftwareRenderer::captureScreenshot(path);
    Console::trace("Screenshot location=" + path);
    return path;
}

void GraphicHelper::setAndroidSharer(AndroidSharer s) {
    std::lock_guard lock(s_shareLock);
    sharer() = std::move(s);
}

// Returns a copy made under the lock, so the caller can read it while other threads go on
// recording.
std::vector<GraphicHelper::ShareRequest> GraphicHelper::sharedRequests() {
    std::lock_guard lock(s_shareLock);
    return shared();
}

void GraphicHelper::clearSharedRequests() {
    std::lock_guard lock(s_shareLock);
    shared().clear();
}

void GraphicHelper::shareScreenShotAndroid(Engine::Component* host, std::string title, std::string description,
                                           std::string fileName, std::function<void()> callback) {
    // Without a host no routine starts, so the callback is not called either.
    if (!host) {
        Console::check(false, "host is null");
        return;
    }
    host->startRoutine(coShareScreenShotAndroid(std::move(title), std::move(description), std::move(fileName),
                                                std::move(callback)));
}

void GraphicHelper::shareScreenShotIos(Engine::Component* host, std::string title, std::string description,
                                       std::string fileName, ShareFunc shareFunc, std::function<void()> callback) {
    (void)description;  // the iOS sheet takes a title only
    if (!host) {
        Console::check(false, "host is null");
        return;
    }
    host->startRoutine(coShareScreenShotIos(std::move(title), std::move(fileName), std::move(shareFunc), std::move(callback)));
}

// Not a coroutine itself: it builds the share step and returns the routine of coShareScreenShot.
// The lambda owns the title and description, because it runs at the end of a frame, long after the
// caller's strings may be gone.
Engine::Routine GraphicHelper::coShareScreenShotAndroid(std::string title, std::string description, std::string fileName,
                                                        std::function<void()> callback) {
    return coShareScreenShot(
        std::move(fileName),
        [title = std::move(title), description = std::move(description)](const std::string& path) {
            shareAndroid(path, title, description);
        },
        std::move(callback));
}

Engine::Routine GraphicHelper::coShareScreenShotIos(std::string title, std::string fileName, ShareFunc shareFunc,
                                                    std::function<void()> callback) {
    return coShareScreenShot(
        std::move(fileName),
        [title = std::move(title), shareFunc = std::move(shareFunc)](const std::string& path) {
            // An empty shareFunc is allowed: the picture is still saved and the callback still
            // runs.
            if (shareFunc) shareFunc(path, title);
        },
        std::move(callback));
}

}  // namespace Corvex
