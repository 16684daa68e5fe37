#pragma once
// The tip bubble over the boat: cycles through its tips in list order, each faded in and out on game time.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"

class UITipWordBubble : public Engine::Component {
public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void run();

    int curIndex() const { return m_curIndex; }
    Engine::CanvasGroup* canvasGroup() const { return m_canvasGroup.get(); }

    // Set by the template.
    Engine::Ref<Engine::Text> m_text;
    std::vector<int> m_tipStringIds;

private:
    void showNextTip();
    static bool tutorialSpeaks();
    static Engine::Routine coCycle(Engine::Ref<UITipWordBubble> self);

    int m_curIndex = 0;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::RoutineHandle m_routine;
};
