#pragma once
// The banner that names the area the boat is in; restarts on every show and hides at its animation's end.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"

class UIAreaTitleShowEventArgs;

class UIAreaTitle : public Engine::Component {
public:
    void initialize();
    void onDestroy() override;
    void run(eAreaType type);
    // The end of the banner animation.
    void onEnd();

    // Set by the template.
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::RectTransform> m_rectTransform;

private:
    void onShow(UIAreaTitleShowEventArgs& args);
    bool m_listening = false;
};
