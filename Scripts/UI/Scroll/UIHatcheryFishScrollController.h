#pragma once
// The mating window's grid of aquarium 1: one cell per aquarium slot, a few cells a row, on a recycling
// list view that keeps views only for the rows in sight. The data is rebuilt with clear() then loadData();
// the first two cells carry the mating tutorial's tags whatever their slots hold.
#include <memory>
#include <string>
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/RecyclingListView.h"

class UIHatcheryFishCellData {
public:
    std::string tag;
    bool canClick = false;
    int fishId = 0;  // 0 or less: an empty slot
    int aquariumSlotFishUID = 0;
    bool aquariumSlotAcquired = false;
};

class UIHatcheryFishScrollController : public Corvex::DisposableBehaviour, public Engine::RecyclingListDelegate {
public:
    using Corvex::DisposableBehaviour::Dispose;
    static constexpr float kRowSize = 130.0f;
    static constexpr const char* kTagPrefix = "TutorialMateFish";

    void initialize();
    void loadData();
    void addData(std::shared_ptr<UIHatcheryFishCellData> data);
    void removeData(const std::shared_ptr<UIHatcheryFishCellData>& data);
    void reloadData();
    // Empties the data and drops the list view's recycled views.
    void clear();
    // The first data of that aquarium uid, or none.
    std::shared_ptr<UIHatcheryFishCellData> findData(int aquariumSlotFishUID) const;
    void refreshActiveCellViews();
    int datasCount() const { return static_cast<int>(m_datas.size()); }
    const std::shared_ptr<UIHatcheryFishCellData>& dataAt(int index) const;
    bool initialized() const { return m_initialized; }
    int numberOfCellsPerRow() const { return m_numberOfCellsPerRow; }

    int numberOfRows(Engine::RecyclingListView& list) override;
    float rowSize(Engine::RecyclingListView& list, int row) override;
    Engine::ListRowView* rowView(Engine::RecyclingListView& list, int row) override;

    // Set by the template.
    int m_numberOfCellsPerRow = 4;
    Engine::Ref<Engine::RecyclingListView> m_scroller;
    Engine::Template m_cellViewPrefab;

protected:
    void Dispose(bool disposing) override;

private:
    std::vector<std::shared_ptr<UIHatcheryFishCellData>> m_datas;
    bool m_initialized = false;
};
