#pragma once
// The portrait twin of the landscape list: no custom-address step of its own (StartApp still opens a
// listed app's address when it is not installed), and it leaves the build type alone.
#include "CrossApp/UGUI/UIAppListController.h"

namespace CrossApp::UGUI {

class UIPortraitController : public UIAppListController {
public:
    void OnMainClick(const std::string& package) override;
    void OnNormalClick(const std::string& package) override;
};

}  // namespace CrossApp::UGUI
