/*
 * Sends chest items flying from a place in the game world to a place in the UI. create converts
 * both positions to the root canvas, using two temporary rects, and hands them with speed, count
 * and pool name to ItemGainEvent. The overrides below supply what is particular to chests: the
 * angle of the path's centre and the pooled item. The done callback also runs when there is no
 * canvas to fly on.
 */
#include "Scripts/UI/UIPlayChestNotificator/UIChestGainEvent.h"

#include "Corvex/Helper/CanvasHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/UI/UIPlayChestNotificator/UIChestGainItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

UIChestGainEvent* UIChestGainEvent::create(Engine::Vector3 startPos, Engine::Vector3 destPos, int itemType,
                                           int eventCount, Engine::Transform* parent,
                                           std::function<void()> doneMoveCallback) {
    GameUIManager* ui = HudSupport::ui();
    Engine::Canvas* canvas = ui ? ui->getRootCanvas() : nullptr;
    if (!canvas) {
        // Nothing flies; the chest still counts as arrived.
        if (doneMoveCallback) doneMoveCallback();
        return nullptr;
    }
    Engine::RectTransform* canvasRect = Engine::RectTransform::ensure(canvas->object());
    // Both rects are children of the root canvas, so start and destination are expressed in the
    // same space whatever they were measured in.
    Engine::Object* start = Engine::Object::create("rect", canvas->object());
    Engine::RectTransform* startRect = Engine::RectTransform::ensure(start);
    Engine::Object* dest = Engine::Object::create("rect", canvas->object());
    Engine::RectTransform* destRect = Engine::RectTransform::ensure(dest);
    // The start is a point seen by the main camera, so it goes from world to viewport to canvas.
    // Without a main camera the rect keeps the position it was created with.
    if (Engine::Camera* main = Engine::Camera::main()) {
        const Engine::Vector3 viewport = main->worldToViewportPoint(startPos);
        const Engine::Vector3 p = Corvex::CanvasHelper::viewportToCanvasPosition(canvasRect, viewport);
        startRect->setAnchoredPosition({p.x, p.y});
    }
    // The destination is converted with the canvas's own camera, not the main one.
    if (Engine::Camera* canvasCamera = canvas->worldCamera()) {
        Corvex::CanvasHelper::worldToCanvasPosition(canvasCamera, canvasRect, destPos, destRect);
    } else {
        // An overlay canvas: its world space is the canvas itself.
        const Engine::Vector3 local = canvas->transform()->inverseTransformPoint(destPos);
        destRect->setAnchoredPosition({local.x, local.y});
    }

    Data data;
    data.startObject = Engine::Ref<Engine::Object>(start);
    data.destObject = Engine::Ref<Engine::Object>(dest);
    data.parent = Engine::Ref<Engine::Transform>(parent);
    // The path is measured in canvas units, so the speed is scaled to match: at 100 canvas units
    // per world unit it becomes 100 times kMoveSpeed.
    data.moveSpeed = kMoveSpeed * HudSupport::canvasUnitsPerWorldUnit(canvas);
    data.eventCount = eventCount;
    data.itemType = itemType;
    data.poolName = std::string(ePool::UIChestGainItem);
    data.isRotation = false;
    data.rotationSpeed = 0.0f;
    // The callback is moved into the event and must not be used here afterwards.
    UIChestGainEvent* event = ItemGainEvent::create<UIChestGainEvent>(data, std::move(doneMoveCallback));
    // The event has taken both places already.
    Engine::Object::destroy(start);
    Engine::Object::destroy(dest);
    return event;
}

// Picks one of two mirrored angles at random, so items bend to either side.
float UIChestGainEvent::getCenterPositionAngle() { return Engine::Random::range(0, 2) == 1 ? -160.0f : 160.0f; }

Corvex::BasePool* UIChestGainEvent::createItemObject(int itemType, const std::string& poolName,
                                                      Engine::Transform* parent) {
    // Set before the pool is asked, so the ranges hold even if no item comes back. The scale range
    // has equal ends, which fixes it at 9.
    m_centerTRange = {0.2f, 0.3f};
    m_centerScaleRange = {9.0f, 9.0f};
    if (!GamePoolManager::initialized()) return nullptr;
    auto* item = GamePoolManager::instance()->pop<UIChestGainItem>(poolName);
    // Null tells the caller that there is no item to move, either because the pool manager is not
    // ready or because the pool gave none.
    if (!item) return nullptr;
    if (parent) item->transform()->setParent(parent, false);
    // A pooled item may keep the place and scale of its last flight, so both are reset under the
    // new parent before initialize sets it up for itemType.
    item->transform()->setLocalPosition(Engine::Vector3::zero());
    item->transform()->setLocalScale(Engine::Vector3::one());
    item->initialize(itemType);
    return item;
}
