/*
 * Builds a star flight between two world points on the root canvas and supplies its stars from a
 * pool. create() turns both points into canvas places, fills the data for the base ItemGainEvent
 * and hands it over. The two overrides provide the curve angle and the star objects, with their
 * values taken from the game settings.
 */
#include "Scripts/UI/UISurvival/UISurvivalGainEvent.h"

#include "Corvex/Helper/CanvasHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Pool/GameBasePool.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
const GameSettings::Survival::GainStarEvent& settings() { return GameSettings::instance().survival().gainStarEvent; }

// The canvas place of a world point: through the canvas's camera, or, for an overlay canvas, the point itself
// in the canvas's space.
void place(Engine::Canvas* canvas, Engine::RectTransform* canvasRect, Engine::Vector3 world, Engine::RectTransform* rect) {
    Engine::Camera* camera = canvas->worldCamera();
    if (camera) {
        Corvex::CanvasHelper::worldToCanvasPosition(camera, canvasRect, world, rect);
        return;
    }
    // The depth is dropped; only x and y in the canvas's space matter for the anchored position.
    const Engine::Vector3 local = canvas->transform()->inverseTransformPoint(world);
    rect->setAnchoredPosition({local.x, local.y});
}
}  // namespace

UISurvivalGainEvent* UISurvivalGainEvent::create(Engine::Vector3 startPos, Engine::Vector3 destPos, int stars,
                                                 Engine::Transform* parent, std::function<void()> destroyCallback) {
    GameUIManager* ui = HudSupport::ui();
    Engine::Canvas* canvas = ui ? ui->getRootCanvas() : nullptr;
    // Without a canvas no stars can fly, but the callback still has to run: the survival button
    // does its round-clear check there.
    if (!canvas) {
        if (destroyCallback) destroyCallback();
        return nullptr;
    }
    Engine::RectTransform* canvasRect = Engine::RectTransform::ensure(canvas->object());
    // These two temporary rects only carry the start and end places into the event, and are
    // destroyed once it has been created.
    Engine::Object* start = Engine::Object::create("rect", canvas->object());
    Engine::Object* dest = Engine::Object::create("rect", canvas->object());
    place(canvas, canvasRect, startPos, Engine::RectTransform::ensure(start));
    place(canvas, canvasRect, destPos, Engine::RectTransform::ensure(dest));

    Data data;
    data.startObject = Engine::Ref<Engine::Object>(start);
    data.destObject = Engine::Ref<Engine::Object>(dest);
    data.parent = Engine::Ref<Engine::Transform>(parent);
    // The speed in settings is per world unit, while the flight runs in canvas units: a speed of 5
    // at 100 canvas units per world unit becomes 500.
    data.moveSpeed = settings().moveSpeed * HudSupport::canvasUnitsPerWorldUnit(canvas);
    data.eventCount = stars;
    data.itemType = 0;
    data.poolName = std::string(ePool::UISurvivalGainStar);
    data.isRotation = false;
    data.rotationSpeed = 0.0f;
    data.destroyCallback = std::move(destroyCallback);
    UISurvivalGainEvent* event = ItemGainEvent::create<UISurvivalGainEvent>(data, {});
    Engine::Object::destroy(start);
    Engine::Object::destroy(dest);
    return event;
}

float UISurvivalGainEvent::getCenterPositionAngle() {
    const auto& angle = settings().centerPositionAngle;
    // Picks between the two configured angles at random, x when the draw is 1 and y otherwise, so
    // stars do not all bend the same way.
    return static_cast<float>(Engine::Random::range(0, 2) == 1 ? angle.x : angle.y);
}

Corvex::BasePool* UISurvivalGainEvent::createItemObject(int, const std::string& poolName, Engine::Transform* parent) {
    // The ranges are set again for each star, before the checks that can end the call early with
    // null.
    m_centerScaleRange = {settings().centerScaleRange.x, settings().centerScaleRange.y};
    m_centerTRange = {settings().centerTRange.x, settings().centerTRange.y};
    if (!GamePoolManager::initialized()) return nullptr;
    auto* star = GamePoolManager::instance()->pop<GameBasePool>(poolName);
    if (!star) return nullptr;
    // Position and scale are reset after the parent is set, so that a reused star starts at the
    // parent's origin at normal size, whatever its last flight left.
    if (parent) star->transform()->setParent(parent, false);
    star->transform()->setLocalPosition(Engine::Vector3::zero());
    star->transform()->setLocalScale(Engine::Vector3::one());
    return star;
}
