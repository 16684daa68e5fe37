#pragma once
// Base of the save records.
namespace Corvex {

class SerializeData {
public:
    virtual ~SerializeData() = default;
};

}  // namespace Corvex
