#pragma once
// The pool of one template: free instances lie inactive under the pool's object and are taken last freed,
// first taken; a dry pool grows by reallocatedPoolCount up to its maximum. Every instance carries a BasePool.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Corvex/Pattern/BasePool.h"
#include "Corvex/Util/UUID.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Template.h"

namespace Corvex {

class ObjectPool : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // When true, push reports an instance that is already free.
    static inline bool isDebug = false;

    // maxCount < 0: unlimited. isUi keeps the UI placement when instances are re-parented.
    void initialize(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync);

    bool isAsyncLoading() const { return m_resourceRequest.has_value(); }

    // The T of an instance taken out of the pool, or nullptr (loading, at its maximum, no template, no T).
    template <class T>
    T* pop() {
        BasePool* instance = popInstance();
        return instance ? instance->object()->getComponent<T>() : nullptr;
    }
    void push(BasePool* basePool);

    bool isMaxCount() const;
    void reallocatePool() { instantiatePool(reallocatedPoolCount()); }
    void instantiatePool(int count);
    // The taken instances, in id order.
    std::vector<BasePool*> getPopsList() const;

    const std::string& poolName() const { return m_poolName; }
    int maxCount() const { return m_maxCount; }
    int freeCount() const;
    int popCount() const;

protected:
    virtual int reallocatedPoolCount() const { return 2; }
    void Dispose(bool disposing) override;

private:
    void onTemplateLoaded(const Engine::ResourceRequest<Engine::Template>& request, int initCount);
    BasePool* popInstance();
    // Drops free and taken entries whose instances were destroyed elsewhere.
    void forgetDestroyed() const;

    std::optional<Engine::Template> m_object;
    mutable std::vector<Engine::Ref<BasePool>> m_instance;  // free, the top is the last element
    mutable std::map<int, Engine::Ref<BasePool>> m_pops;
    UUID m_uuid;
    std::string m_poolName;
    int m_maxCount = -1;
    bool m_isUi = false;
    std::optional<Engine::ResourceRequest<Engine::Template>> m_resourceRequest;
};

}  // namespace Corvex
