#pragma once
// One of the two mate slots of the mating window: the chosen fish (icon, stars, kind marks) and the grid
// cell it was chosen from; a fish shown from the stored mating slot has no cell.
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/Scroll/UIHatcheryFishCellView.h"


class UIHatcheryMateFish : public Corvex::DisposableBehaviour {
public:
    using Corvex::DisposableBehaviour::Dispose;

    void setData(int mateSlotId, int fishId, UIHatcheryFishCellView* linkedCellView);
    void referesh();
    void onClick();

    int fishId() const { return m_fishId; }
    int mateSlotId() const { return m_mateSlotId; }
    // None when the fish is not linked or its cell has gone.
    UIHatcheryFishCellView* linkedCellView() const { return m_linkedCellView.get(); }

    // Set by the template.
    Engine::Ref<Engine::Object> m_objFishMiniIcon;
    Engine::Ref<Engine::Object> m_objDecoMiniIcon;
    Engine::Ref<Engine::Image> m_fishIcon;
    Engine::Ref<Engine::Object> m_objStarPanel;
    std::vector<Engine::Ref<Engine::Image>> m_imgStars;
    Engine::Ref<Engine::Object> m_objOutline;

protected:
    void Dispose(bool disposing) override;

private:
    int m_fishId = 0;
    int m_mateSlotId = 1;
    Engine::Ref<UIHatcheryFishCellView> m_linkedCellView;
};
