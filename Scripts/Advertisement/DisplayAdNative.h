#pragma once
// The display network's in-scene ad: an ad object placed in the 3D scene (on the aquarium's and hatchery's
// ad board) or in a UI rectangle. Requests go to the device's ad network; the loaded ad is an object of the
// scene, placed at once with the stored placement.
#include <vector>

#include "Corvex/Advertise/AdsUnit.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Corvex {
class DisplayAd : public AdsUnit {
public:
    eCom comType() const override { return eCom::DisplayAd; }
};
}  // namespace Corvex

struct Vector2Int {
    int x = 0;
    int y = 0;
};

class DisplayAdNative : public Corvex::DisplayAd {
public:
    struct SetupData {
        int displayType = 0;  // 0: in the 3D scene (TransformData), 1: in a UI rectangle (RectTransformData)
        bool disableAdBadge = false;
        bool disableAdClick = false;
        std::vector<Vector2Int> aspectRatios;
        std::vector<Engine::Ref<Engine::Object>> friendlyObstructions;
    };
    struct TransformData {
        Engine::Ref<Engine::Object> parentObject;
        Engine::Vector3 position;
        Engine::Quaternion rotation = Engine::Quaternion::identity();
        float scale = 1.0f;
    };
    struct RectTransformData {
        Engine::Ref<Engine::Object> parentObject;
        Engine::Vector2 anchorMax;
        Engine::Vector2 anchorMin;
        Engine::Vector2 pivot;
        Engine::Vector3 anchoredPosition3D;
        float scale = 1.0f;
    };

    void initialize(int _uuid, const std::string& _appId, const std::string& _unitId) override;
    void request() override;
    bool show(Callback callback) override;
    void hide() override {}
    bool isLoaded() const override { return m_inGameAd.get() != nullptr; }
    void unload();

    void setMeasurementCamera(Engine::Camera* camera) { m_camera = camera; }
    void setSetupData(const SetupData& setupData) { m_setupData = setupData; }
    void setTransformData(float px, float py, float pz, float rx, float ry, float rz, float rw, float scale,
                          Engine::Object* parent);
    void setRectTransformData(Engine::Object* parent, float anchorMaxX, float anchorMaxY, float anchorMinX,
                              float anchorMinY, float pivotX, float pivotY, Engine::Vector3 anchoredPosition3D,
                              float scale);
    void applyTransform();

    float aspectRatio() const { return m_aspectRatio; }
    const SetupData& setupData() const { return m_setupData; }
    // The aspect ratios of the last request (1:1 when the setup listed none).
    const std::vector<Vector2Int>& requestedAspectRatios() const { return m_requestedRatios; }
    Engine::Object* inGameAd() const { return m_inGameAd.get(); }

private:
    void onLoaded();

    SetupData m_setupData;
    TransformData m_transformData;
    RectTransformData m_rectTransformData;
    Engine::Ref<Engine::Object> m_inGameAd;
    std::vector<Vector2Int> m_requestedRatios;
    Engine::Camera* m_camera = nullptr;  // used inside the network's measurement only
    float m_aspectRatio = 1.0f;
};
