#pragma once
// One cell of the mating window's grid: an aquarium slot with its fish (icon, stars, kind marks), an empty
// frame, a locked mark, or a greyed decoration. A tap on a fish raises the cell click for the window to
// decide; every binding resets the cell's selection first, since cells are recycled.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecyclingListView.h"
#include "Scripts/Constant/GameEnums.h"

namespace Engine {
class Button;
class Material;
}  // namespace Engine
class UIHatcheryFishCellData;
class UIHatcheryFishScrollController;

class UIHatcheryFishCellView : public Engine::Component {
public:
    void awake() override;

    void setData(UIHatcheryFishScrollController* controller, std::shared_ptr<UIHatcheryFishCellData> data);
    void select();
    void unselect();
    void setFish(int fishId);
    void refresh();
    void onClick();

    int fishId() const { return m_fishId; }
    eFishType fishType() const { return m_fishType; }
    int aquariumSlotFishUID() const { return m_aquariumSlotFishUID; }
    bool aquariumSlotAcquired() const { return m_aquariumSlotAcquired; }
    bool isSelected() const { return m_isSelected; }
    const std::shared_ptr<UIHatcheryFishCellData>& data() const { return m_data; }

    // Set by the template.
    Engine::Ref<Engine::Object> m_objFishMiniIcon;
    Engine::Ref<Engine::Object> m_objDecoMiniIcon;
    Engine::Ref<Engine::Image> m_fishIcon;
    Engine::Ref<Engine::Object> m_objStarPanel;
    std::vector<Engine::Ref<Engine::Image>> m_imgStars;
    Engine::Ref<Engine::Image> m_imgCheckMark;
    Engine::Ref<Engine::Object> m_objInvalidMark;
    Engine::Ref<Engine::Object> m_objOutline;
    Engine::Ref<Engine::CanvasGroup> m_cvContent;

private:
    Engine::Ref<UIHatcheryFishScrollController> m_controller;
    std::shared_ptr<UIHatcheryFishCellData> m_data;
    std::shared_ptr<Engine::Material> m_matGray;
    std::shared_ptr<Engine::Material> m_matIcon;
    Engine::Ref<Engine::Button> m_button;
    int m_fishId = 0;
    eFishType m_fishType = eFishType::None;
    int m_aquariumSlotFishUID = 0;
    bool m_aquariumSlotAcquired = false;
    bool m_isSelected = false;
};

class UIHatcheryFishCellGridViewItem : public Engine::Component {
public:
    // Set by the template.
    Engine::Ref<UIHatcheryFishCellView> m_cellView;
};

// A row of the grid: its cells show consecutive entries from the row's start.
class UIHatcheryFishCellGridView : public Engine::ListRowView {
public:
    void setData(UIHatcheryFishScrollController* controller, int startIndex);
    void refreshRowView() override;

    // Set by the template; not empty.
    std::vector<Engine::Ref<UIHatcheryFishCellGridViewItem>> m_cellViewItems;
};
