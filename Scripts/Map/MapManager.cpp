/*
 * Holds at most one field map and one background map and swaps them as a pair. Each setter that
 * builds a map first disposes the old ones, then instantiates under this object, stores the
 * reference and initializes. Fishing, event and PVP maps share setFishingMap and differ in the
 * table that supplies the two resource ids. Quest markers are popped from a pool, hang on the fish
 * and so have to be cleared before a field goes. The field runs in frameUpdate and the background
 * in frameLateUpdate.
 */
#include "Scripts/Map/MapManager.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Effect/UIFishMarkerEffect.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Map/AquariumFieldMap.h"
#include "Scripts/Map/BgMap.h"
#include "Scripts/Map/HatcheryFieldMap.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserMapQuest.h"

namespace {
// Logs a failed lookup and returns null, so callers must test the result before they read ids from
// it.
template <class R>
const R* row(eTable table, int id) {
    try {
        return GameTableManager::instance().getRow<R>(table, id);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
        return nullptr;
    }
}
}  // namespace

void MapManager::disposeMaps() {
    // The markers ride on the fish: back to their pool before the fish go.
    clearFishMarkers();
    if (FieldMap* field = m_fieldMap.get()) field->Dispose();
    m_fieldMap = {};
    if (BgMap* bg = m_bgMap.get()) bg->Dispose();
    m_bgMap = {};
}

void MapManager::setFishingMap(int fishMapResId, int bgMapResId) {
    disposeMaps();
    FishingFieldMap* field = ResourceManager::instance()->instantiate<FishingFieldMap>(fishMapResId, object());
    // One failed map does not stop the other: with a bad field id the reference stays null and the
    // background is still built.
    if (!field) Corvex::Console::error("MapManager: field map {0} is not a fishing field", fishMapResId);
    m_fieldMap = Engine::Ref<FieldMap>(field);
    BgMap* bg = ResourceManager::instance()->instantiate<BgMap>(bgMapResId, object());
    if (!bg) Corvex::Console::error("MapManager: background map {0} is not a background map", bgMapResId);
    m_bgMap = Engine::Ref<BgMap>(bg);
    if (field) {
        // The key has to be in place before initialize, which builds the respawn work keys from
        // it. With the key still 0, pending works would not be found and, in a single game, fish
        // due to respawn would patrol at once.
        field->setMapKey(fishMapResId);
        field->initialize();
    }
    if (bg) bg->initialize();
}

void MapManager::setAquariumMap(int aquariumId) {
    disposeMaps();
    auto* field = ResourceManager::instance()->instantiate<AquariumFieldMap>(AquariumFieldMap::kResPath, object());
    if (!field) {
        Corvex::Console::error("MapManager: {0} is not an aquarium field", AquariumFieldMap::kResPath);
        return;
    }
    m_fieldMap = Engine::Ref<FieldMap>(field);
    field->initialize();
    field->setMap(aquariumId);
}

void MapManager::setHatcheryMap() {
    disposeMaps();
    auto* field = ResourceManager::instance()->instantiate<HatcheryFieldMap>(HatcheryFieldMap::kResPath, object());
    if (!field) {
        Corvex::Console::error("MapManager: {0} is not a hatchery field", HatcheryFieldMap::kResPath);
        return;
    }
    m_fieldMap = Engine::Ref<FieldMap>(field);
    field->initialize();
    field->setMap();
}

// This and removeHatcheryCreature do nothing unless the current field is of the kind they ask for.
void MapManager::removeAquariumFish(int slotUID) {
    if (auto* field = getFieldMap<AquariumFieldMap>()) field->removeFish(slotUID);
}

void MapManager::removeHatcheryCreature(int creatureUID) {
    if (auto* field = getFieldMap<HatcheryFieldMap>()) field->removeCreature(creatureUID);
}

void MapManager::setMap(int mapId) {
    const MapRow* r = row<MapRow>(eTable::Map, mapId);
    // An unknown id returns before anything is disposed, so the map already on screen stays;
    // setEventMap and setPVPMap behave the same way.
    if (!r) return;
    setFishingMap(r->fishMapResId, r->bgMapResId);
    // Markers attach to the fish of the new field, so this must follow setFishingMap. Event and
    // PVP maps skip the step and start without markers.
    checkAndShowFishMarkers();
}

void MapManager::setEventMap(int eventMapId) {
    if (const EventMapRow* r = row<EventMapRow>(eTable::EventMap, eventMapId)) setFishingMap(r->fishMapResId, r->bgMapResId);
}

void MapManager::setPVPMap(int pvpMapId) {
    if (const PVPMapRow* r = row<PVPMapRow>(eTable::PVPMap, pvpMapId)) setFishingMap(r->fishMapResId, r->bgMapResId);
}

Engine::Rect MapManager::getFieldArea() const {
    const FieldMap* field = m_fieldMap.get();
    // Without a field the area is empty, so callers need not test for a map first but must cope
    // with zero width and height.
    return field ? field->fieldArea() : Engine::Rect(0.0f, 0.0f, 0.0f, 0.0f);
}

void MapManager::clearFishMarkers() {
    for (const auto& ref : m_fishMarkers)
        if (UIFishMarkerEffect* marker = ref.get()) marker->Dispose();
    m_fishMarkers.clear();
}

void MapManager::checkAndShowFishMarkers() {
    // The quest comes from the user's current map id, not from the map built here, so that id has
    // to be up to date when this runs.
    const int mapId = User::instance().userMap().curMapId();
    const UserMapQuest::Quest* quest = User::instance().userMapQuest().getQuest(mapId);
    // Clearing comes before the quest test, so a call after the quest is completed removes the old
    // markers and adds none; repeated calls do not stack them.
    clearFishMarkers();
    if (!quest || quest->completed) return;
    const MapQuestRow* questRow = row<MapQuestRow>(eTable::MapQuest, quest->questId);
    const auto* field = getFieldMap<FishingFieldMap>();
    if (!questRow || !field) return;
    for (const auto& [uid, ref] : field->fishes()) {
        Fish* fish = ref.get();
        if (!fish || fish->tableId() != questRow->questFishId) continue;
        auto* marker = GamePoolManager::instance()->pop<UIFishMarkerEffect>(kFishMarkerPool);
        // A pool that yields nothing costs this fish its marker, and the loop goes on with the
        // others.
        if (!marker) continue;
        marker->transform()->setPosition(fish->transform()->position());
        marker->transform()->setParent(fish->transform());
        m_fishMarkers.emplace_back(marker);
    }
}

void MapManager::frameUpdate() {
    if (FieldMap* field = m_fieldMap.get()) field->frameUpdate();
}

// The background waits for the late step so that its layers move after the camera has settled for
// the frame.
void MapManager::frameLateUpdate() {
    if (BgMap* bg = m_bgMap.get()) bg->frameUpdate();
}

void MapManager::Dispose(bool disposing) {
    if (disposing) {
        clearFishMarkers();
        disposeMaps();
    }
    DisposableBehaviour::Dispose(disposing);
}
