#pragma once
// Owns the ad units (components on child objects of the manager) and packages, hands out their ids from one
// counter, shows a package with a single result callback and keeps the player's no-ads flag.
#include <map>
#include <memory>
#include <string>

#include "Corvex/Advertise/AdsPackage.h"
#include "Corvex/Advertise/AdsUnit.h"
#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/Table/TableErrors.h"
#include "Corvex/Util/UUID.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeInfo.h"

namespace Corvex {

template <class T>
class AdsManager : public MonoSingleton<T> {
public:
    virtual void Dispose() { Dispose(true); }

    // Restarts the id counter, then sets the flag.
    virtual void initialize(bool _isNoAds) {
        m_uuid.initialize();
        setNoAds(_isNoAds);
    }
    virtual void setNoAds(bool _isNoAds) { m_isNoAds = _isNoAds; }
    bool isNoAds() const { return m_isNoAds; }

    // No network: (InternetNotRechable, None); unknown package: (InvalidPackage, None); no unit ready:
    // (Exhausted, None). A unit that starts reports through the same callback when its advert ends.
    void show(int packageUuid, AdsUnit::Callback callback) {
        auto answer = [&callback](eAdsShowResult result) {
            if (callback) callback(result, eAdsPlayResult::None);
        };
        if (!SystemHelper::isInternetReachable()) return answer(eAdsShowResult::InternetNotRechable);
        AdsPackage* package = getPackage(packageUuid);
        if (!package) return answer(eAdsShowResult::InvalidPackage);
        auto passed = callback;
        if (!package->show([this](int uuid) { return getUnit(uuid); }, std::move(passed)))
            answer(eAdsShowResult::Exhausted);
    }

    void request(int unitUuid) {
        if (AdsUnit* unit = getUnit(unitUuid)) unit->request();
    }

    void onDestroyed() override {
        Dispose(true);
        MonoSingleton<T>::onDestroyed();
    }

protected:
    template <class P>
    int addPackage() {
        auto package = std::make_unique<P>();
        int uuid = m_uuid.make();
        package->initialize(uuid);
        if (m_packages.count(uuid)) throw DuplicateKeyError(uuid);
        m_packages.emplace(uuid, std::move(package));
        return uuid;
    }

    // A new child object named after U carrying a U.
    template <class U>
    int addUnit(int packageUuid, const std::string& appId, const std::string& unitId) {
        auto* object = Engine::Object::create(std::string(Engine::shortTypeName<U>()), this->object());
        return addUnit<U>(object->template addComponent<U>(), packageUuid, appId, unitId);
    }

    template <class U>
    int addUnit(U* adsUnit, int packageUuid, const std::string& appId, const std::string& unitId) {
        Engine::Object* object = adsUnit->object();
        object->setName(std::string(Engine::shortTypeName<U>()));
        object->setParent(this->object(), false);
        object->transform()->setLocalPosition(Engine::Vector3::zero());
        int uuid = m_uuid.make();
        adsUnit->initialize(uuid, appId, unitId);
        if (m_units.count(uuid)) throw DuplicateKeyError(uuid);
        m_units.emplace(uuid, Engine::Ref<AdsUnit>(adsUnit));
        if (AdsPackage* package = getPackage(packageUuid)) package->addUnit(uuid);
        Console::trace("addUnit packageUuid {0}, appId {1}, unitId {2}, name {3}", packageUuid, appId, unitId,
                       object->name());
        return uuid;
    }

    // None when absent (or its object is gone).
    AdsUnit* getUnit(int uuid) const {
        auto it = m_units.find(uuid);
        return it == m_units.end() ? nullptr : it->second.get();
    }
    AdsPackage* getPackage(int uuid) const {
        auto it = m_packages.find(uuid);
        return it == m_packages.end() ? nullptr : it->second.get();
    }
    template <class U>
    U* getUnit(AdsUnit::eCom comType, AdsUnit::eUnit unitType) const {
        for (const auto& [uuid, ref] : m_units) {
            AdsUnit* unit = ref.get();
            if (unit && unit->comType() == comType && unit->unitType() == unitType) return dynamic_cast<U*>(unit);
        }
        return nullptr;
    }

    bool isShowing() const {
        for (const auto& [uuid, ref] : m_units)
            if (AdsUnit* unit = ref.get(); unit && unit->isShowing()) return true;
        return false;
    }

    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        for (auto& [uuid, ref] : m_units)
            if (AdsUnit* unit = ref.get()) unit->Dispose();
        m_units.clear();
        for (auto& [uuid, package] : m_packages) package->Dispose();
        m_packages.clear();
    }

    std::map<int, Engine::Ref<AdsUnit>> m_units;
    std::map<int, std::unique_ptr<AdsPackage>> m_packages;
    UUID m_uuid;
    bool m_isNoAds = false;
};

}  // namespace Corvex
