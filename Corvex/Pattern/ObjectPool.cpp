/*
 * Loads one template and hands its copies out and back, each live copy being held in the free list
 * m_instance or in the taken map m_pops under its pool id. initialize comes first and ends in
 * instantiatePool, at once or when the asynchronous load completes; that method stocks the pool
 * through push, the same path a returned copy takes. Both containers refer to objects that other
 * code may destroy, so forgetDestroyed runs before they are counted or popped.
 */
#include "Corvex/Pattern/ObjectPool.h"

#include <algorithm>
#include <memory>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Resources.h"

namespace Corvex {

namespace {
std::string fileName(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void ObjectPool::initialize(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync) {
    Console::check(!resPath.empty());
    Console::check(initCount >= 0, "initCount {0}", initCount);
    m_poolName = fileName(resPath);
    m_maxCount = maxCount;
    m_isUi = isUi;

    if (isAsync) {
        auto request = Engine::Resources::loadTemplateAsync(resPath);
        // Stored before the callback is registered: were the callback to run at once, a later
        // store would undo its reset and isAsyncLoading would stay true.
        m_resourceRequest = request;
        // A pool destroyed before the load ends is skipped.
        Engine::Ref<ObjectPool> self(this);
        request.onCompleted([self, initCount](const Engine::AsyncOperation& done) {
            if (ObjectPool* pool = self.get())
                pool->onTemplateLoaded(Engine::ResourceRequest<Engine::Template>(done), initCount);
        });
        return;
    }
    m_object = Engine::Resources::loadTemplate(resPath);
    Console::check(m_object.has_value(), "Failed load resource {0}", resPath);
    instantiatePool(initCount);
}

void ObjectPool::onTemplateLoaded(const Engine::ResourceRequest<Engine::Template>& request, int initCount) {
    if (auto loaded = request.asset()) m_object = *loaded;
    else m_object.reset();
    // Cleared after a failed load too, so popInstance stops refusing because of loading;
    // instantiatePool then warns that there is no template.
    m_resourceRequest.reset();
    instantiatePool(initCount);
}

void ObjectPool::instantiatePool(int count) {
    if (!m_object || !m_object->valid()) {
        Console::warning("failed instantiatePool, m_object is null");
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Asked again for every copy, as each push raises the total: with 4 of 5 in existence, a
        // growth of 2 makes one copy and then warns.
        if (isMaxCount()) {
            Console::warning("pool is maxcount, pool name {0}, max count {1}", m_poolName, m_maxCount);
            return;
        }
        Engine::Object* copy = Engine::instantiate(*m_object, object());
        if (!copy) return;
        copy->setName(m_poolName);
        auto* basePool = copy->getComponent<BasePool>();
        if (!basePool) {
            // A copy the pool cannot track would leak on every growth.
            Console::error("failed instantiatePool, {0} has no BasePool", m_poolName);
            Engine::Object::destroyImmediate(copy);
            return;
        }
        // The id must be set before push, which uses it as the key into m_pops.
        basePool->initializePool(m_uuid.make(), m_poolName);
        push(basePool);
    }
}

BasePool* ObjectPool::popInstance() {
    if (isAsyncLoading()) {
        Console::warning("failed pop, isAsyncLoading");
        return nullptr;
    }
    forgetDestroyed();
    // Growth may add nothing, at the maximum or without a template, hence the second test.
    if (m_instance.empty()) reallocatePool();
    if (m_instance.empty()) return nullptr;
    BasePool* instance = m_instance.back().get();
    m_instance.pop_back();
    instance->object()->setActive(true);
    m_pops[instance->poolUuid()] = instance;
    return instance;
}

void ObjectPool::push(BasePool* basePool) {
    Console::check(basePool != nullptr, "basePool is null");
    if (!basePool) return;
    if (isDebug) {
        const bool alreadyFree = std::any_of(m_instance.begin(), m_instance.end(), [&](const auto& r) {
            const BasePool* p = r.get();
            return p && p->poolUuid() == basePool->poolUuid();
        });
        if (alreadyFree) Console::error("Failed push, exist instance pool uuid {0}", basePool->poolUuid());
    }
    Engine::Object* o = basePool->object();
    o->setParent(object(), !m_isUi);
    // Undoes moves and scaling made while the instance was taken; rotation is left as it is.
    o->transform()->setLocalPosition(Engine::Vector3::zero());
    o->transform()->setLocalScale(Engine::Vector3::one());
    o->setActive(false);
    m_instance.emplace_back(basePool);
    m_pops.erase(basePool->poolUuid());
}

// Free and taken copies both count, so a maximum of 0 is full from the start.
bool ObjectPool::isMaxCount() const {
    if (m_maxCount < 0) return false;
    forgetDestroyed();
    return static_cast<long long>(m_instance.size()) + static_cast<long long>(m_pops.size()) >= m_maxCount;
}

std::vector<BasePool*> ObjectPool::getPopsList() const {
    forgetDestroyed();
    std::vector<BasePool*> out;
    out.reserve(m_pops.size());
    for (auto& [id, r] : m_pops) out.push_back(r.get());
    return out;
}

int ObjectPool::freeCount() const {
    forgetDestroyed();
    return static_cast<int>(m_instance.size());
}

int ObjectPool::popCount() const {
    forgetDestroyed();
    return static_cast<int>(m_pops.size());
}

void ObjectPool::forgetDestroyed() const {
    auto gone = [](const Engine::Ref<BasePool>& r) {
        const BasePool* p = r.get();
        // An object already being destroyed may still resolve through its reference but must not
        // be handed out again.
        return !p || p->isDestroying();
    };
    std::erase_if(m_instance, gone);
    std::erase_if(m_pops, [&](const auto& entry) { return gone(entry.second); });
}

void ObjectPool::Dispose(bool disposing) {
    if (disposing) {
        forgetDestroyed();
        std::vector<int> ids;
        // The ids are copied first because push erases from m_pops, which would invalidate the
        // iterator of a loop over the map itself.
        for (auto& [id, r] : m_pops) ids.push_back(id);
        for (int id : ids) {
            auto it = m_pops.find(id);
            if (it != m_pops.end()) push(it->second.get());
        }
        Console::check(m_pops.empty(), "count is {0}", static_cast<int>(m_pops.size()));
    }
    DisposableBehaviour::Dispose(disposing);
}

}  // namespace Corvex
