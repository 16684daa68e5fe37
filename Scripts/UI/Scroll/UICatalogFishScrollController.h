#pragma once
// The catalogue's fish: every active Fish row by size group, smaller sizes first, as grid rows of cells;
// fish not yet caught are dark.
#include "Scripts/UI/Scroll/UIFishScrollController.h"

class UICatalogFishScrollController : public UIFishScrollController {
public:
    static constexpr float kGridRowSize = 130.0f;

    void loadData() override;

    // Set by the template.
    int m_numberOfCellsPerRow = 4;

    // ceil(count / perRow), 0 (logged) for a row without cells.
    static int gridRows(int count, int perRow);

protected:
    int getNumberOfRows(Engine::RecyclingListView& list) override;
    float getRowSize(Engine::RecyclingListView& list, int row) override;
    Engine::ListRowView* getRowView(Engine::RecyclingListView& list, int row) override;
    // The rows of one kind (Fish or Deco) with their cell type.
    void loadRows(eFishType fishType, FishScrollCellType cellType);
};
