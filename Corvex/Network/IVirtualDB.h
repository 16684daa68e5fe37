#pragma once
// A database of the virtual server: one record stored under its name as pretty-printed JSON. Concrete
// databases derive from VirtualDB<Self> and list their fields with TIDECREST_JSON_FIELDS.
#include <string>

#include "Engine/Codec/Json.h"

namespace Corvex {

class IVirtualDB {
public:
    virtual ~IVirtualDB() = default;
    // The store key.
    virtual std::string getName() const = 0;
    // Fills the defaults of a new database.
    virtual void initialize() {}
    // Repairs or completes a database loaded from the store.
    virtual void checkMembers() {}
    // Brings a cached database up to date before it is written.
    virtual void updateLazy() {}
    virtual std::string toPrettyJson() const = 0;
};

template <class T>
class VirtualDB : public IVirtualDB {
public:
    std::string toPrettyJson() const override { return Engine::Json::writeIndented(static_cast<const T&>(*this)); }
};

}  // namespace Corvex
