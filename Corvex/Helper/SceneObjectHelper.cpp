/*
 * Resets transforms, spreads layers over hierarchies and turns PNG bytes into textures and
 * sprites. For a download, downloadTexture starts coDownloadTexture on the host, which waits for
 * the HTTP operation and passes the body through spriteFromPng to textureFromPng. A failed request
 * or an undecodable picture is logged and reaches the callback as a null sprite.
 */
#include "Corvex/Helper/SceneObjectHelper.h"

#include "Engine/Codec/Png.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Screen.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"

namespace Corvex {
namespace {

std::shared_ptr<Engine::Sprite> spriteFromPng(const std::string& url, const std::string& body, std::string& error) {
    auto texture = SceneObjectHelper::textureFromPng(Engine::asBytes(body), url, &error);
    if (!texture) return nullptr;
    return Engine::Sprite::fromTexture(url, texture, {0.5f, 0.5f});
}

// The url and callback are taken by value because the routine outlives the call that started it; a
// reference to the caller's string could dangle after the first wait.
Engine::Routine coDownloadTexture(std::string url, SceneObjectHelper::SpriteCallback callback) {
    Engine::HttpOperationRef op = Engine::HttpClient::instance().download(url);
    std::function<bool()> done = [op] { return op->isDone(); };
    co_await Engine::waitUntil(done);
    std::shared_ptr<Engine::Sprite> sprite;
    const Engine::HttpResponse& response = op->response();
    if (response.ok()) {
        std::string error;
        sprite = spriteFromPng(url, response.body, error);
        if (!sprite) Console::error("downloadTexture: {0}: {1}", url, error);
    } else {
        // A response that carries no error text is logged by its status number, such as "status
        // 404".
        Console::error("downloadTexture: {0}: {1}", url,
                       response.error.empty() ? "status " + std::to_string(response.status) : response.error);
    }
    if (callback) callback(sprite);
}

}  // namespace

void SceneObjectHelper::setParent(Engine::Transform* parent, Engine::Transform* child, bool isResetLocalPosition,
                                  bool isResetLocalScale, bool isResetLocalRotation) {
    Console::check(child != nullptr, "child is null");
    if (!child) return;
    child->setParent(parent, true);
    // Local values are relative to the parent, so the resets come after the re-parenting; done
    // earlier, they would be measured against the old parent.
    if (isResetLocalPosition) child->setLocalPosition(Engine::Vector3::zero());
    if (isResetLocalScale) child->setLocalScale(Engine::Vector3::one());
    if (isResetLocalRotation) child->setLocalRotation(Engine::Quaternion::identity());
}

void SceneObjectHelper::resetLocal(Engine::Object* object) {
    Console::check(object != nullptr, "obj is null");
    if (!object) return;
    Engine::Transform* t = object->transform();
    t->setLocalPosition(Engine::Vector3::zero());
    t->setLocalScale(Engine::Vector3::one());
    t->setLocalRotation(Engine::Quaternion::identity());
}

void SceneObjectHelper::setLayer(Engine::Object* object, int layer) {
    Console::check(object != nullptr, "obj is null");
    if (!object) return;
    object->setLayer(layer);
    // Recurses once per level, so the call depth equals the depth of the hierarchy.
    for (int i = 0; i < object->childCount(); ++i) setLayer(object->child(i), layer);
}

float SceneObjectHelper::getHorizontalFov(const Engine::Camera* camera) {
    Console::check(camera != nullptr, "camera is null");
    if (!camera) return 0;
    // A field of view of 60 at an aspect of 1.5 gives 90.
    return camera->fieldOfView() * camera->aspect();
}

std::shared_ptr<Engine::Texture2D> SceneObjectHelper::textureFromPng(Engine::ByteView png, const std::string& name,
                                                                     std::string* error) {
    // The 4 is the number of bytes per pixel that the row offset and the src indexes below count
    // on; change them together.
    std::optional<Engine::PngImage> image = Engine::Png::decode(png, 4, error);
    if (!image) return nullptr;
    const int w = image->width, h = image->height;
    // Both sides are widened before multiplying so that a large picture cannot overflow int.
    std::vector<Engine::Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    // With a height of 3, texture row 0 is filled from decoded row 2, row 1 from row 1 and row 2
    // from row 0.
    for (int y = 0; y < h; ++y) {
        // The codec's rows run from the top, a texture's from the bottom.
        const uint8_t* src = image->pixels.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                Engine::Color32{src[x * 4], src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]};
    }
    auto texture = std::make_shared<Engine::Texture2D>(w, h);
    texture->setPixels(std::move(pixels));
    texture->setName(name);
    return texture;
}

// The empty url is answered before the host is looked at, so it calls back even without a host.
// With a url but a null host, the method returns without calling back.
void SceneObjectHelper::downloadTexture(Engine::Component* host, const std::string& url, SpriteCallback callback) {
    Console::check(host != nullptr, "host is null");
    Console::check(static_cast<bool>(callback), "callback is null");
    if (url.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    if (!host) return;
    // A host that cannot run routines still answers, with nothing.
    SpriteCallback copy = callback;
    // The callback has been moved into the routine by the time the handle is tested, so the answer
    // for a refused start goes through the copy.
    if (host->startRoutine(coDownloadTexture(url, std::move(callback))).empty() && copy) copy(nullptr);
}

bool SceneObjectHelper::isIphoneX() {
    int h = Engine::Screen::height();
    if (h <= 0) return false;
    // 1125 x 2436 gives about 0.46 and answers true; 1080 x 1920 gives 0.5625 and answers false,
    // as does exactly 0.5. The height test above keeps the division from zero.
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(h) < 0.5f;
}

}  // namespace Corvex
