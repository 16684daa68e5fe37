#pragma once
// The service screens as a test sees them: toasts and the default loading screen, in one log while installed.
#include <string>
#include <vector>

#include "Scripts/Services/GameServices.h"

namespace TestSupport {

class PlatformScreensRecorder : public IPlatformScreens {
public:
    void openToastWindow(const std::string& desc, float closeDelay, bool closeByTouch) override {
        log.push_back("toast " + desc + (closeDelay == 1.0f && closeByTouch ? "" : " (other close)"));
    }
    void showLoadingDefault(bool allowHide) override { log.push_back(allowHide ? "loading hideable" : "loading"); }
    void stopLoadingDefault(bool immediate) override { log.push_back(immediate ? "loading end now" : "loading end"); }

    std::vector<std::string> log;

private:
    ScopedService<IPlatformScreens> m_installed{this};
};

}  // namespace TestSupport
