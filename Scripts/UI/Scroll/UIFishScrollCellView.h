#pragma once
// One fish or decoration cell of the fish scrollers: the picture with its size stars and a fish or deco
// badge, lit when the catalogue holds it (or when asked), dark on a half-transparent panel otherwise. A tap
// opens the fish's info window.
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecyclingListView.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/Scroll/UIFishScrollCellData.h"

class UIFishScrollController;

class UIFishScrollCellView : public Engine::ListRowView {
public:
    static constexpr float kUncaughtAlpha = 0.5f;

    void awake() override;
    void setData(UIFishScrollController* controller, const UIFishScrollCellData& data);
    void setActiveCheckMark(bool active);
    void refresh();
    void refreshRowView() override { refresh(); }
    void onClick();

    const UIFishScrollCellData* data() const { return m_hasData ? &m_data : nullptr; }

    // Set by the template.
    Engine::Ref<Engine::Object> m_objFishMiniIcon;
    Engine::Ref<Engine::Object> m_objDecoMiniIcon;
    Engine::Ref<Engine::Object> m_sendTriangle;
    Engine::Ref<Engine::Image> m_fishIcon;
    std::vector<Engine::Ref<Engine::Image>> m_imgStars;
    Engine::Ref<Engine::RectTransform> m_rectPanel;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroupPanel;
    Engine::Ref<Engine::Image> m_imgCheckMark;
    Engine::Color m_activeMarkColor = Engine::Color::white();
    Engine::Color m_deactiveMarkColor = Engine::Color::white();
    Engine::Color m_deactiveFishColor{0.0f, 0.0f, 0.0f, 1.0f};

private:
    Engine::Ref<UIFishScrollController> m_controller;
    UIFishScrollCellData m_data;
    bool m_hasData = false;
    Engine::Ref<Engine::Button> m_button;
};
