#pragma once
// Fills the UI text of its own object from the string table once, when it first runs (the font is swapped
// for Japanese and Thai first).
#include "Engine/Core/Component.h"

class UIStringTableApplyer : public Engine::Component {
public:
    void start() override { applyString(); }
    void applyString();

    int stringId() const { return m_stringId; }
    // Layout.
    void setStringId(int stringId) { m_stringId = stringId; }

private:
    int m_stringId = 0;
};
