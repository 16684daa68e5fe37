#pragma once
// Carried by every pooled instance: the name of its pool and its id within it. Disposing the instance hands
// it back to its pool when the subclass's pushPool does so.
#include <string>

#include "Engine/Core/Component.h"

namespace Corvex {

class BasePool : public Engine::Component {
public:
    virtual void Dispose() { Dispose(true); }
    virtual void initializePool(int uuid, std::string poolName);

    const std::string& poolName() const { return m_poolName; }
    int poolUuid() const { return m_poolUuid; }

protected:
    virtual void Dispose(bool disposing);
    // Where the subclass returns the instance to its pool; the base does nothing.
    virtual void pushPool() {}

private:
    std::string m_poolName;
    int m_poolUuid = 0;
};

}  // namespace Corvex
