/*
 * Fills the aquarium with pooled fish from the player's slots, updates them each frame and handles
 * the first touch. initialize must come before setMap, because it works out the world area into
 * which addFish clamps decorations. The mode decides what is visible and what a touch does:
 * normally a touch opens the fish's window, while decoration mode hides the swimming fish, puts a
 * marker on each decoration and lets it be dragged. A touch is remembered from its beginning to
 * its end, when the fish's place is written to its slot.
 */
#include "Scripts/Map/AquariumFieldMap.h"

#include <algorithm>
#include <exception>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/EventSystem.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IAquariumTouch.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Map/AquariumMoveTool.h"
#include "Scripts/Fishing/FieldPools.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"

using Engine::Vector3;

namespace {
// Turns an exception from the table access into a logged null, so one failed lookup skips one fish
// and not the whole aquarium.
const FishRow* fishRow(int id) {
    try {
        return GameTableManager::instance().getRow<FishRow>(eTable::Fish, id);
    } catch (const std::exception& e) {
        Corvex::Console::error("AquariumFieldMap: Fish row {0}: {1}", id, e.what());
        return nullptr;
    }
}

// Limits x and y and leaves z alone. With an area from x -9 and width 18, an x of 12 becomes 9.
// Width and height must not be negative, since std::clamp needs its low bound below or equal to
// its high one.
Vector3 clampInto(Vector3 p, const Engine::Rect& area) {
    return {std::clamp(p.x, area.x, area.x + area.width), std::clamp(p.y, area.y, area.y + area.height), p.z};
}
}  // namespace

void AquariumFieldMap::initialize() {
    FieldMap::initialize();
    initializeScreenWordArea();
    setMode(eMode::None);
    m_mainCamera = Engine::Ref<Engine::Camera>(Engine::Camera::main());
}

void AquariumFieldMap::initializeScreenWordArea() {
    const Engine::Camera* cam = Engine::Camera::main();
    if (!cam) {
        Corvex::Console::error("AquariumFieldMap: no main camera for the screen area");
        m_screenWorldArea = {};
        return;
    }
    const Engine::Rect view = ExtensionHelper::getRectViewPortToWorld(cam);
    // Each edge is scaled toward the world origin: a view centred there, from x -10 to 10, gives
    // an area from -9 to 9, which keeps decorations off the screen's border.
    m_screenWorldArea = Engine::Rect::minMaxRect(0.9f * view.x, 0.9f * view.y, 0.9f * (view.x + view.width),
                                                 0.9f * (view.y + view.height));
}

void AquariumFieldMap::setMap(int aquariumId) {
    // A copy: a fish without a stored place writes its new place into the slot list while we walk it.
    const UserAquarium::Slots slots = User::instance().userAquarium().getSlotEnumerator(aquariumId);
    for (const auto& [id, slot] : slots) addFish(slot);
}

// Returns null for an empty slot, an unknown fish or an empty pool, and adds nothing to the list
// then.
Fish* AquariumFieldMap::addFish(const UserAquarium::Slot& slot) {
    if (slot.fishId <= 0) return nullptr;
    const FishRow* row = fishRow(slot.fishId);
    if (!row) return nullptr;
    Fish* fish = FieldPools::popByResId<Fish>(row->resId);
    if (!fish) {
        Corvex::Console::error("AquariumFieldMap: no fish from the pool of resource {0}", row->resId);
        return nullptr;
    }
    // A pooled fish may still have the rotation of its last use.
    fish->transform()->setRotation(Engine::Quaternion::identity());
    FishCreateData data;
    data.createType = eFishCreateType::Aquarium;
    data.slotUID = slot.uid;
    data.aquariumPos = slot.fishPos;
    // The fish gets a pointer back to this map, so the map must give its fish up before it goes;
    // Dispose does so.
    data.fieldMap = this;
    data.aquariumOrder = row->aquariumOrder;
    fish->initialize(data);
    fish->setStateCase(Fish::eState::Patrol);
    m_fishes.emplace_back(fish);
    // Done after initialize has received the stored place, which may lie outside the area of the
    // present screen.
    rePoseDeco(fish);
    return fish;
}

// Removes the first live fish with this slot id; an unknown id changes nothing.
void AquariumFieldMap::removeFish(int slotUID) {
    for (auto it = m_fishes.begin(); it != m_fishes.end(); ++it) {
        Fish* fish = it->get();
        if (!fish || fish->slotUID() != slotUID) continue;
        // The erase makes the iterator invalid, so the fish pointer was taken before it and the
        // loop is left by return.
        m_fishes.erase(it);
        // Otherwise the end of the touch would still write a place for the removed fish.
        if (m_touchedFish.get() == fish) m_touchedFish = {};
        fish->Dispose();
        return;
    }
}

void AquariumFieldMap::setMode(eMode mode) {
    m_mode = mode;
    setActiveFishes(mode == eMode::None);
}

// With false, swimming fish are hidden and decorations stay visible, each with a marker from the
// pool. With true, the fish are shown again and the markers go back.
void AquariumFieldMap::setActiveFishes(bool active) {
    for (Fish* fish : fishes()) {
        if (fish->fishType() == eFishType::Deco && !active) {
            auto* tool = FieldPools::pop<GameBasePool>(ePool::MoveTool, kMoveToolPath);
            if (!tool) continue;
            tool->transform()->setParent(fish->transform());
            const Engine::Transform* skeleton = fish->skeletonTransform();
            const Vector3 at = skeleton ? skeleton->position() : fish->transform()->position();
            // Set after the parent, as a world position: over the skeleton if there is one, else
            // over the fish's own origin, at a fixed z of -10.
            tool->transform()->setPosition({at.x, at.y, -10.0f});
            m_moveTools.emplace_back(tool);
        } else if (fish->fishType() == eFishType::Fish && fish->object()->activeSelf() != active) {
            fish->object()->setActive(active);
        }
    }
    if (active) clearMoveTools();
}

void AquariumFieldMap::clearMoveTools() {
    for (const auto& ref : m_moveTools)
        if (GameBasePool* tool = ref.get()) tool->Dispose();
    m_moveTools.clear();
}

void AquariumFieldMap::rePoseDeco(Fish* fish) {
    if (!fish || fish->fishType() != eFishType::Deco) return;
    // Moves only the object; the place stored in the slot stays as it was until a touch on the
    // fish ends.
    fish->transform()->setPosition(clampInto(fish->transform()->position(), m_screenWorldArea));
}

void AquariumFieldMap::reviveCoinAni() {
    // The fish's gold-collect animation is not part of the fish actor yet: nothing to re-arm.
}

Fish* AquariumFieldMap::touchedFish() const { return m_touchedFish.get(); }

// Builds a new list of the fish still alive, so a caller can loop over it while m_fishes itself
// changes.
std::vector<Fish*> AquariumFieldMap::fishes() const {
    std::vector<Fish*> out;
    for (const auto& ref : m_fishes)
        if (Fish* f = ref.get()) out.push_back(f);
    return out;
}

void AquariumFieldMap::frameUpdate() {
    for (Fish* fish : fishes()) fish->frameUpdate();
    updateTouchEvent();
}

// Goes from screen to viewport to world coordinates; without a camera the result is the origin.
Vector3 AquariumFieldMap::pointerWorld(Engine::Vector2 screen) const {
    const Engine::Camera* cam = m_mainCamera.get();
    if (!cam) return {};
    const Vector3 viewport = cam->screenToViewportPoint({screen.x, screen.y, 0.0f});
    return cam->viewportToWorldPoint(viewport);
}

void AquariumFieldMap::updateTouchEvent() {
    if (Engine::Input::touchCount() <= 0) return;
    const Engine::Touch touch = Engine::Input::getTouch(0);
    // A finger on the interface belongs to the interface, so it must not also reach the fish
    // behind it.
    if (Engine::EventSystem::isPointerOverGameObject(touch.fingerId)) return;
    switch (touch.phase) {
        case Engine::TouchPhase::Began: {
            Engine::Camera* cam = m_mainCamera.get();
            if (!cam) return;
            const Engine::Ray ray = cam->screenPointToRay({touch.position.x, touch.position.y, 0.0f});
            const auto hit = Engine::Collider::raycast(ray);
            if (!hit) return;
            Engine::Collider* collider = Engine::Collider::fromHit(*hit);
            Fish* fish = collider ? collider->object()->getComponent<Fish>() : nullptr;
            // Stored before the null check, so hitting a collider that is not a fish forgets the
            // last touched one.
            m_touchedFish = Engine::Ref<Fish>(fish);
            if (!fish) return;
            Corvex::Console::trace("Touched");
            // In decoration mode a touch may be the start of a drag, so it only plays a sound and
            // opens no window.
            if (m_mode == eMode::Deco) {
                GameServices::playSound({static_cast<int>(eResource::SeButton1)});
            } else if (IAquariumTouch* touched = GameServices::aquariumTouch()) {
                touched->openFishInfoWindow(fish->tableId());
            }
            if (IAquariumTouch* touched = GameServices::aquariumTouch()) touched->triggerSelectionHaptic();
            break;
        }
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary: {
            Fish* fish = m_touchedFish.get();
            if (m_mode != eMode::Deco || !fish || fish->fishType() != eFishType::Deco) return;
            const Vector3 p = clampInto(pointerWorld(touch.position), m_screenWorldArea);
            const Vector3 cur = fish->transform()->position();
            // The fish's origin goes to the finger's place, clamped into the area. Its own z is
            // kept, because the pointer only gives a useful x and y. The slot is not written
            // during the drag.
            fish->transform()->setPosition({p.x, p.y, cur.z});
            fish->updateShadow();
            break;
        }
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled: {
            // Runs in both modes and for a cancelled touch too, so a drag that is cut short keeps
            // the place it reached.
            if (Fish* fish = m_touchedFish.get()) {
                const Vector3 p = fish->transform()->position();
                User::instance().userAquarium().setSlotFishPos(kCurrentAquariumId, fish->slotUID(), p.x, p.y, p.z);
            }
            m_touchedFish = {};
            break;
        }
    }
}

void AquariumFieldMap::Dispose(bool disposing) {
    if (disposing) {
        clearMoveTools();
        for (Fish* fish : fishes()) {
            // Decoration mode may have left swimming fish inactive; they are switched on before
            // they go back, so the next user of the pool does not get a hidden one.
            fish->object()->setActive(true);
            fish->Dispose();
        }
        m_fishes.clear();
        m_touchedFish = {};
    }
    // The base comes last, after the fish and markers that depend on this map have been released.
    FieldMap::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<AquariumFieldMap> kAquariumFieldMapFields =
    Engine::TemplateFields<AquariumFieldMap>("AquariumFieldMap").base<FieldMap>();
// Registered here: nothing else names the marker's type, and the map is what shows it.
const Engine::TemplateFields<AquariumMoveTool> kAquariumMoveToolFields =
    Engine::TemplateFields<AquariumMoveTool>("AquariumMoveTool");
}  // namespace
