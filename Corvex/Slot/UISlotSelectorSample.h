#pragma once
// Shows the reel in use: the button starts a spin that lands on a fresh item and comes back on landing.
#include "Corvex/Slot/UISlotSelector.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Button.h"

namespace Corvex {

class UISlotSelectorSample : public Engine::Component {
public:
    void start() override;
    void onChange();

    // Set by the scene.
    Engine::Ref<UISlotSelector> m_selector;
    Engine::Ref<Engine::Button> m_changeButton;
    Engine::Template m_nodeItemPrefab;
};

}  // namespace Corvex
