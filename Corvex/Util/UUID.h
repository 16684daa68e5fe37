#pragma once
// A plain counter of member numbers: make() gives 1, 2, 3, ... until initialize() starts over.
namespace Corvex {

class UUID {
public:
    int make();
    void initialize() { m_uuid = 0; }

private:
    int m_uuid = 0;
};

}  // namespace Corvex
