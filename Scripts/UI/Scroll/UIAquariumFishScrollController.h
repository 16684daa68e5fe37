#pragma once
// The aquarium's slots on a recycling list view: one row per slot of the current aquarium, each cell showing
// its fish as the aquarium fish list's tile does (life gauge, dimmed once the life ended, size stars); a
// fish is sold from its cell.
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecyclingListView.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/User/UserAquarium.h"

struct UIAquariumFishScrollCellData {
    int aquariumId = 0;
    int slotId = 0;
    UserAquarium::Slot aquariumSlot;
};

class UIAquariumFishScrollController : public Corvex::DisposableBehaviour, public Engine::RecyclingListDelegate {
public:
    using Corvex::DisposableBehaviour::Dispose;
    static constexpr float kRowSize = 100.0f;

    // Loads afresh every time.
    void initialize();
    void loadData();
    void addData(const UIAquariumFishScrollCellData& data) { m_datas.push_back(data); }
    bool removeData(int slotId);
    void reloadData();
    void refreshActiveCellViews();
    int datasCount() const { return static_cast<int>(m_datas.size()); }
    const UIAquariumFishScrollCellData* dataAt(int index) const;

    int numberOfRows(Engine::RecyclingListView&) override { return datasCount(); }
    float rowSize(Engine::RecyclingListView&, int) override { return kRowSize; }
    Engine::ListRowView* rowView(Engine::RecyclingListView& list, int row) override;

    // Set by the template.
    Engine::Ref<Engine::RecyclingListView> m_scroller;
    Engine::Template m_cellViewPrefab;

protected:
    void Dispose(bool disposing) override;

private:
    std::vector<UIAquariumFishScrollCellData> m_datas;
};

class UIAquariumFishScrollCellView : public Engine::ListRowView {
public:
    void awake() override;
    void onDisable() override;
    void setData(UIAquariumFishScrollController* controller, const UIAquariumFishScrollCellData& data);
    void refresh();
    void refreshRowView() override { refresh(); }
    void onClick();

    const UIAquariumFishScrollCellData& data() const { return m_data; }
    bool followsLife() const { return m_followedUid > 0; }
    float panelAlpha() const;

    // Set by the template.
    Engine::Ref<Engine::Image> m_fishIcon;
    std::vector<Engine::Ref<Engine::Image>> m_imgStars;
    Engine::Ref<Engine::Image> m_imgGaugeBg;
    Engine::Ref<Engine::Image> m_imgGauge;
    Engine::Ref<Engine::RectTransform> m_rectPanel;

private:
    void sell();
    static Engine::Routine coUpdate(Engine::Ref<UIAquariumFishScrollCellView> self);

    Engine::Ref<UIAquariumFishScrollController> m_controller;
    UIAquariumFishScrollCellData m_data;
    bool m_hasData = false;
    // The life work is looked up again each frame (the scheduler may end it at any time).
    int m_followedUid = 0;
    Engine::RoutineHandle m_coUpdate;
};
