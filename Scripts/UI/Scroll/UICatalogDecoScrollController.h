#pragma once
// The catalogue's decorations: every active Deco row by size group, as the fish scroller shows fish.
#include "Scripts/UI/Scroll/UICatalogFishScrollController.h"

class UICatalogDecoScrollController : public UICatalogFishScrollController {
public:
    void loadData() override;
};
