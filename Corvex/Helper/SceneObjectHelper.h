#pragma once
// Plain scene objects: re-parenting with resets, a layer over a whole hierarchy, a named child component and
// a tall-screen test.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Corvex/Debug/Console.h"
#include "Engine/Codec/Bytes.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace Engine {
class Camera;
class Component;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Corvex {

class SceneObjectHelper {
public:
    // A null parent moves the child to the scene root.
    static void setParent(Engine::Transform* parent, Engine::Transform* child, bool isResetLocalPosition = true,
                          bool isResetLocalScale = true, bool isResetLocalRotation = true);
    static void setParent(Engine::Object* parent, Engine::Object* child, bool isResetLocalPosition = true,
                          bool isResetLocalScale = true, bool isResetLocalRotation = true) {
        setParent(parent ? parent->transform() : nullptr, child ? child->transform() : nullptr, isResetLocalPosition,
                  isResetLocalScale, isResetLocalRotation);
    }
    // Local position zero, scale one, no rotation, where the parent is.
    static void resetLocal(Engine::Object* object);
    // The object and, depth first in child order, every descendant.
    static void setLayer(Engine::Object* object, int layer);

    // The first T on the object or below it, inactive ones included, whose object's name is exactly goName.
    template <class T>
    static T* GetComponentInChildren(const Engine::Object* object, std::string_view goName) {
        Console::check(object != nullptr, "obj is null");
        if (!object) return nullptr;
        for (T* c : object->getComponentsInChildren<T>(true))
            if (c->object()->name() == goName) return c;
        return nullptr;
    }

    // Vertical field of view times the aspect ratio (a plain product, in degrees).
    static float getHorizontalFov(const Engine::Camera* camera);
    // Width / height < 0.5: a portrait screen taller than 2:1.
    static bool isIphoneX();

    // A PNG picture as a texture named `name` (rows turned bottom first); null when it does not decode, with the
    // reason in *error when asked.
    static std::shared_ptr<Engine::Texture2D> textureFromPng(Engine::ByteView png, const std::string& name,
                                                             std::string* error = nullptr);

    // Fetches a PNG picture on a routine of `host` and calls back with a sprite of the whole picture (pivot at
    // its centre), or null after logging the request's error. An empty url calls back with null at once.
    using SpriteCallback = std::function<void(std::shared_ptr<Engine::Sprite>)>;
    static void downloadTexture(Engine::Component* host, const std::string& url, SpriteCallback callback);
};

}  // namespace Corvex
