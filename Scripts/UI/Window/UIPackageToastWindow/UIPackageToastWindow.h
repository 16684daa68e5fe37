#pragma once
// The toast after a package was taken: one "acquired" line per reward of the package, in order.
#include <string>

#include "Scripts/UI/Window/UIToastWindow.h"

class UIPackageToastWindow : public UIToastWindow {
public:
    void initialize(Corvex::UIWindowCreateData& createData) override;

    // The toast's text for a package; empty for a package that is not in the table.
    static std::string describe(int rewardPackageId);
};
