#pragma once
// The two arrows that show a new player which way the boat can go, until the main tutorial is done.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

class UIMoveGuide : public Corvex::UIPanel {
public:
    void awake() override;
    void refresh() override;

    Engine::Ref<Engine::Object> m_objRight;
    Engine::Ref<Engine::Object> m_objLeft;
};
