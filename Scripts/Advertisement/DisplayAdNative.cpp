/*
 * Carries a native ad from request to display as an object in the scene. A request drops the
 * current ad object, and a successful load creates a new hidden one and places it from the stored
 * placement, so showing it only has to activate it. The placement setters just store values: for
 * an ad that is already loaded, they take effect at the next applyTransform. Setup and placement
 * belong after initialize, which resets both.
 */
#include "Scripts/Advertisement/DisplayAdNative.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Transform.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/UI/RectTransform.h"

using Corvex::Console;

void DisplayAdNative::initialize(int _uuid, const std::string& _appId, const std::string& _unitId) {
    AdsUnit::initialize(_uuid, _appId, _unitId);
    m_setupData = SetupData{};
    m_setupData.aspectRatios.push_back({1, 1});
    m_transformData = TransformData{};
    m_rectTransformData = RectTransformData{};
}

// From here isLoaded is false until a load succeeds; after a failed load there is no ad to show.
void DisplayAdNative::request() {
    AdsUnit::request();
    unload();
    // Copied so that a setSetupData during the load cannot change the ratio onLoaded works with.
    m_requestedRatios = m_setupData.aspectRatios;
    if (m_requestedRatios.empty()) m_requestedRatios.push_back({1, 1});
    // The answer may come after this unit is gone; the reference then gives null and the answer is
    // dropped.
    Engine::Ref<DisplayAdNative> self(this);
    Engine::AdNetwork::instance().load(unitId(), [self](bool loaded, const std::string& error) {
        DisplayAdNative* unit = self.get();
        if (!unit) return;
        if (loaded) unit->onLoaded();
        else Console::warning("Native ad failed to load: {0}", error);
    });
}

void DisplayAdNative::onLoaded() {
    Console::trace("Native ad loaded");
    const Vector2Int ratio = m_requestedRatios.empty() ? Vector2Int{1, 1} : m_requestedRatios.front();
    // Only the first requested ratio counts: 16:9 gives about 1.78, where integer division would
    // give 1. A zero height falls back to 1.
    m_aspectRatio = ratio.y != 0 ? static_cast<float>(ratio.x) / static_cast<float>(ratio.y) : 1.0f;
    auto* ad = Engine::Object::create("InGameAd");
    ad->setActive(false);
    m_inGameAd = Engine::Ref<Engine::Object>(ad);
    applyTransform();
}

// Without a loaded ad this returns false and the callback is dropped uncalled.
bool DisplayAdNative::show(Callback callback) {
    Engine::Object* ad = m_inGameAd.get();
    if (!ad) return false;
    AdsUnit::show(std::move(callback));
    ad->setActive(true);
    return true;
}

void DisplayAdNative::unload() {
    if (Engine::Object* ad = m_inGameAd.get()) Engine::Object::destroy(ad);
    m_inGameAd = {};
}

void DisplayAdNative::setTransformData(float px, float py, float pz, float rx, float ry, float rz, float rw,
                                       float scale, Engine::Object* parent) {
    m_transformData.position = {px, py, pz};
    m_transformData.rotation = {rx, ry, rz, rw};
    m_transformData.scale = scale;
    m_transformData.parentObject = Engine::Ref<Engine::Object>(parent);
}

void DisplayAdNative::setRectTransformData(Engine::Object* parent, float anchorMaxX, float anchorMaxY,
                                           float anchorMinX, float anchorMinY, float pivotX, float pivotY,
                                           Engine::Vector3 anchoredPosition3D, float scale) {
    m_rectTransformData.parentObject = Engine::Ref<Engine::Object>(parent);
    m_rectTransformData.anchorMax = {anchorMaxX, anchorMaxY};
    m_rectTransformData.anchorMin = {anchorMinX, anchorMinY};
    m_rectTransformData.pivot = {pivotX, pivotY};
    m_rectTransformData.anchoredPosition3D = anchoredPosition3D;
    m_rectTransformData.scale = scale;
}

// Does nothing before an ad is loaded; a display type other than 0 or 1 leaves the ad unplaced.
void DisplayAdNative::applyTransform() {
    Engine::Object* ad = m_inGameAd.get();
    if (!ad) return;
    if (m_setupData.displayType == 1) {
        const auto& data = m_rectTransformData;
        ad->setParent(data.parentObject.get(), false);
        auto* rect = ad->getComponent<Engine::RectTransform>();
        if (!rect) rect = ad->addComponent<Engine::RectTransform>();
        rect->setAnchorMax(data.anchorMax);
        rect->setAnchorMin(data.anchorMin);
        rect->setPivot(data.pivot);
        rect->setAnchoredPosition3D(data.anchoredPosition3D);
        ad->transform()->setLocalScale({data.scale, data.scale, data.scale});
    } else if (m_setupData.displayType == 0) {
        const auto& data = m_transformData;
        Engine::Transform* t = ad->transform();
        // With a parent the stored position is relative: (0, 2, 0) under an unrotated, unscaled
        // parent at (5, 0, 0) lands at (5, 2, 0). Without one it is a world position.
        if (Engine::Object* parent = data.parentObject.get()) {
            ad->setParent(parent, false);
            t->setLocalPosition(data.position);
            t->setLocalRotation(data.rotation);
        } else {
            t->setPosition(data.position);
            t->setRotation(data.rotation);
        }
        t->setLocalScale({data.scale, data.scale, data.scale});
    }
}
