#pragma once
// The fish scrollers' base: the delegate of a recycling list view over a list of entries that a subclass
// fills in loadData. Row n shows entry n in one cell view; the catalogue scrollers show grid rows instead.
// Views exist only for the rows in sight.
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/RecyclingListView.h"
#include "Scripts/UI/Scroll/UIFishScrollCellData.h"

class UIFishScrollController : public Corvex::DisposableBehaviour, public Engine::RecyclingListDelegate {
public:
    using Corvex::DisposableBehaviour::Dispose;
    static constexpr float kRowSize = 100.0f;

    // Once until disposed: becomes the list's delegate and loads.
    void initialize();
    virtual void loadData() {}
    void addData(const UIFishScrollCellData& data) { m_datas.push_back(data); }
    // The first entry showing that fish in that slot; false when there is none.
    bool removeData(const UIFishScrollCellData& data);
    // The list asks again and starts over at its top.
    void reloadData();
    void refreshActiveCellViews();

    int datasCount() const { return static_cast<int>(m_datas.size()); }
    const UIFishScrollCellData* dataAt(int index) const;
    bool isInitialized() const { return m_initialized; }

    // The list's questions.
    int numberOfRows(Engine::RecyclingListView& list) override { return getNumberOfRows(list); }
    float rowSize(Engine::RecyclingListView& list, int row) override { return getRowSize(list, row); }
    Engine::ListRowView* rowView(Engine::RecyclingListView& list, int row) override { return getRowView(list, row); }

    // Set by the template.
    Engine::Ref<Engine::RecyclingListView> m_scroller;
    Engine::Template m_cellViewPrefab;

protected:
    void Dispose(bool disposing) override;
    virtual int getNumberOfRows(Engine::RecyclingListView& list);
    virtual float getRowSize(Engine::RecyclingListView& list, int row);
    virtual Engine::ListRowView* getRowView(Engine::RecyclingListView& list, int row);

    std::vector<UIFishScrollCellData> m_datas;
    bool m_initialized = false;
};
