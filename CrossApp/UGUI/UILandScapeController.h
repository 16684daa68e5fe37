#pragma once
// The cross-promotion list the game shows (inside the more-games window); it runs the Local build.
#include "CrossApp/UGUI/UIAppListController.h"

namespace CrossApp::UGUI {

class UILandScapeController : public UIAppListController {
public:
    void start() override;
    void OnMainClick(const std::string& package) override;
    void OnNormalClick(const std::string& package) override;
};

}  // namespace CrossApp::UGUI
