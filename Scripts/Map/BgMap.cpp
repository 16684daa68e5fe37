/*
 * Runs a map's parallax layers: initialize gathers them and hands each one the main camera,
 * frameUpdate steps those still alive, and Dispose releases them before it destroys the map's own
 * object.
 */
#include "Scripts/Map/BgMap.h"

#include "Engine/Core/Object.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Parallax/ParallaxObject.h"

void BgMap::initialize() {
    m_parallaxObjs.clear();
    Engine::Camera* camera = Engine::Camera::main();
    for (ParallaxObject* layer : object()->getComponentsInChildren<ParallaxObject>(false)) {
        layer->initialize(camera);
        m_parallaxObjs.emplace_back(layer);
    }
}

void BgMap::frameUpdate() {
    for (const auto& ref : m_parallaxObjs)
        if (ParallaxObject* layer = ref.get()) layer->frameUpdate();
}

void BgMap::Dispose() {
    for (const auto& ref : m_parallaxObjs)
        if (ParallaxObject* layer = ref.get()) layer->Dispose();
    m_parallaxObjs.clear();
    // The isDestroying test keeps this from asking for a second destroy when the object is already
    // going down.
    if (Engine::Object* o = object(); o && !o->isDestroying()) Engine::Object::destroy(o);
}

namespace {
const Engine::TemplateFields<BgMap> kBgMapFields("BgMap");
}  // namespace
