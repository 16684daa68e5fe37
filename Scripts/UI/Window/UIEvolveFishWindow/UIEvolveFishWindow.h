#pragma once
// The fish a grown baby became: its name, stars and its own swimming animation in front of a turning
// glow. The fish is already in aquarium 1; the button only closes.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIEvolveFishWindowCreateData : public UIGameWindowCreateData {
public:
    UIEvolveFishWindowCreateData() {
        useOpenEvent = true;
        useCloseEvent = true;
        useActivePrevWindowEvent = true;
        useDeactivePrevWindowEvent = true;
    }
    int fishId = 0;
};

class UIEvolveFishWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    static constexpr const char* kAnimation = "animation";
    static constexpr float kEffectTurnSeconds = 8.0f;

    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onSendAquarium();
    int fishId() const { return m_fishId; }

    // Set by the template.
    Engine::Ref<Engine::SkeletonGraphic> m_skeleton;
    Engine::Ref<Engine::Text> m_textFishName;
    Engine::Ref<Engine::RectTransform> m_effect;
    std::vector<Engine::Ref<Engine::Image>> m_imgStars;

protected:
    void Dispose(bool disposing) override;

private:
    void setSkeleton(int resId, const std::string& spriteName);

    int m_fishId = 0;
};
