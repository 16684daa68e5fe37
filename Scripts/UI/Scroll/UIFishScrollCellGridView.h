#pragma once
// A grid row of the catalogue scrollers: its cells show consecutive entries from a start index; cells past
// the end of the list are hidden.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RecyclingListView.h"

class UIFishScrollCellView;
class UIFishScrollController;

class UIFishScrollCellGridViewItem : public Engine::Component {
public:
    // Set by the template.
    Engine::Ref<UIFishScrollCellView> m_cellView;
};

class UIFishScrollCellGridView : public Engine::ListRowView {
public:
    void awake() override;
    void setData(UIFishScrollController* controller, int startIndex);
    void refreshRowView() override;

    // Set by the template.
    std::vector<Engine::Ref<UIFishScrollCellGridViewItem>> m_cellViewItems;
};
