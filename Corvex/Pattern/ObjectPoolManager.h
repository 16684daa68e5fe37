#pragma once
// The manager singleton that creates pools under its own object and finds them by name (the file name of the
// template path). TPool derives from ObjectPool.
#include <map>
#include <string>
#include <type_traits>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/BasePool.h"
#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/Pattern/ObjectPool.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Corvex {

template <class TSelf, class TPool>
class ObjectPoolManager : public MonoSingleton<TSelf> {
    static_assert(std::is_base_of_v<ObjectPool, TPool>, "pools derive from Corvex::ObjectPool");

public:
    virtual void Dispose() { Dispose(true); }
    // The game's manager creates its pools here.
    virtual void initialize() {}

    // A new pool on a child object named `resPath`; nullptr when a pool of that file name exists already.
    TPool* createPool(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync) {
        const std::string name = fileNameOf(resPath);
        if (getPool(name)) {
            Console::error("Failed createPool, {0} is already exist", name);
            return nullptr;
        }
        Engine::Object* o = Engine::Object::create(resPath, this->object());
        o->transform()->setLocalPosition(Engine::Vector3::zero());
        TPool* pool = o->template addComponent<TPool>();
        pool->initialize(resPath, initCount, maxCount, isUi, isAsync);
        m_pools[name] = pool;
        return pool;
    }

    TPool* getPool(const std::string& poolName) const {
        auto it = m_pools.find(poolName);
        return it == m_pools.end() ? nullptr : it->second.get();
    }
    bool existPool(const std::string& poolName) const { return getPool(poolName) != nullptr; }
    bool isAsyncLoading(const std::string& poolName) const {
        TPool* pool = getPool(poolName);
        return pool && pool->isAsyncLoading();
    }
    bool isMaxCount(const std::string& poolName) const {
        TPool* pool = getPool(poolName);
        return !pool || pool->isMaxCount();
    }
    template <class T>
    T* pop(const std::string& poolName) {
        TPool* pool = getPool(poolName);
        return pool ? pool->template pop<T>() : nullptr;
    }
    void push(BasePool* basePool) {
        if (!basePool) return;
        if (TPool* pool = getPool(basePool->poolName())) pool->push(basePool);
    }
    size_t poolCount() const { return m_pools.size(); }

protected:
    // Takes back every taken instance; the pools stay registered and usable.
    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        for (auto& [name, pool] : m_pools)
            if (TPool* p = pool.get()) p->Dispose();
    }

private:
    static std::string fileNameOf(const std::string& path) {
        auto slash = path.find_last_of("/\\");
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    std::map<std::string, Engine::Ref<TPool>> m_pools;
};

}  // namespace Corvex
