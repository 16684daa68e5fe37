#include "Engine/Render/SpriteAtlasLoader.h"

#include <cmath>
#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Resources/Atlas.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

namespace {

std::set<std::string>& warned() {
    static std::set<std::string> w;
    return w;
}

std::vector<std::string>& loadedNames() {
    static std::vector<std::string> n;
    return n;
}

std::vector<std::shared_ptr<Texture2D>>& loadedPictures() {
    static std::vector<std::shared_ptr<Texture2D>> p;
    return p;
}

// Decodes started ahead; joined before the pictures are forgotten, and at the latest when the program ends.
struct Decoders {
    std::vector<std::thread> threads;
    void join() {
        for (std::thread& t : threads)
            if (t.joinable()) t.join();
        threads.clear();
    }
    ~Decoders() { join(); }
};

Decoders& decoders() {
    static Decoders d;
    return d;
}

float number(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return NAN;
    return it->get<float>();
}

}  // namespace

int SpriteAtlasLoader::loadAtlas(const std::string& name) {
    std::optional<std::string> picturePath = Resources::locate("Atlas/" + name + ".png");
    std::optional<std::string> rects = Resources::loadText("Atlas/" + name + ".json");
    if (!picturePath || !rects) {
        Log::error("SpriteAtlasLoader: the atlas " + name + " is missing its picture or its rects");
        return 0;
    }
    // Only the picture's header now: a headless run that never draws never decodes it, and a window decodes
    // each atlas the first time it draws from it.
    std::optional<Texture2D> picture = PngFile::readDeferred(*picturePath);
    nlohmann::json doc = nlohmann::json::parse(*rects, nullptr, false);
    if (!picture || doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Log::error("SpriteAtlasLoader: the atlas " + name + " is damaged");
        return 0;
    }
    auto texture = std::make_shared<Texture2D>(std::move(*picture));
    texture->setName(name);
    auto atlas = std::make_shared<Atlas<Sprite>>(name);
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    int count = 0;
    for (const nlohmann::json& s : doc["sprites"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
        float x = number(s, "x"), y = number(s, "y"), w = number(s, "w"), h = number(s, "h");
        // A rect outside the picture would draw from the wrong place: such a sprite is left out.
        if (!(x >= 0.0f && y >= 0.0f && w > 0.0f && h > 0.0f && x + w <= tw && y + h <= th)) {
            Log::error("SpriteAtlasLoader: " + name + " has a bad rect for " + s["name"].get<std::string>());
            continue;
        }
        Vector2 pivot{0.5f, 0.5f};
        if (auto p = s.find("pivot"); p != s.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() &&
                                      (*p)[1].is_number()) {
            pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        }
        auto sprite = std::make_shared<Sprite>(s["name"].get<std::string>(), Vector2{w, h}, texture, pivot);
        // The picture keeps its bottom row first.
        sprite->setTextureRect(Rect(x, th - y - h, w, h));
        atlas->add(sprite->name(), sprite);
        ++count;
    }
    Resources::registerAtlas(atlas);
    loadedNames().push_back(name);
    loadedPictures().push_back(texture);
    return count;
}

int SpriteAtlasLoader::loadAll() {
    clear();
    std::optional<std::string> index = Resources::loadText("Atlas/index.json");
    if (!index) {
        Log::warning("SpriteAtlasLoader: no generated atlases in the resource folder (run tidecrest-data art)");
        return 0;
    }
    nlohmann::json doc = nlohmann::json::parse(*index, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("atlases") || !doc["atlases"].is_array()) {
        Log::error("SpriteAtlasLoader: Atlas/index.json is damaged");
        return 0;
    }
    int total = 0;
    for (const nlohmann::json& n : doc["atlases"]) {
        if (n.is_string()) total += loadAtlas(n.get<std::string>());
    }
    return total;
}

std::shared_ptr<Sprite> SpriteAtlasLoader::find(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const std::string& atlasName : loadedNames()) {
        if (auto a = Resources::atlas<Sprite>(atlasName))
            if (auto s = a->get(name)) return s;
    }
    if (warned().insert(name).second) Log::warning("SpriteAtlasLoader: no atlas has the sprite " + name);
    return nullptr;
}

void SpriteAtlasLoader::decodeAhead() {
    waitForDecodes();
    for (const std::shared_ptr<Texture2D>& picture : loadedPictures()) {
        if (picture->pixelsReady()) continue;
        // The thread decodes through a copy that shares the one pending decode (no pixels yet, so it is cheap):
        // the texture the sprites hold is never touched from another thread, and a draw that comes first
        // waits inside pixels() for this decode.
        decoders().threads.emplace_back([copy = *picture] { (void)copy.pixels(); });
    }
}

void SpriteAtlasLoader::waitForDecodes() { decoders().join(); }

void SpriteAtlasLoader::clear() {
    waitForDecodes();
    Resources::clearAtlases<Sprite>();
    loadedPictures().clear();
    loadedNames().clear();
    warned().clear();
}

}  // namespace Engine
