#pragma once
// Fills the 3D text mesh of its own object from the string table once, when it first runs.
#include "Engine/Core/Component.h"

class TextMeshStringTableApplyer : public Engine::Component {
public:
    void start() override { applyString(); }
    void applyString();

    int stringId() const { return m_stringId; }
    // Layout.
    void setStringId(int stringId) { m_stringId = stringId; }

private:
    int m_stringId = 0;
};
