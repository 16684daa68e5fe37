#pragma once
// What the landscape and portrait cross-promotion views share: the featured app on top, a row per further
// app (never this app itself), each row shown once its icon has arrived, and the list events for analytics.
#include <functional>
#include <memory>
#include <string>

#include "CrossApp/AppData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace CrossApp::UGUI {

class UIAppListController : public Engine::Component {
public:
    using LogCallback = std::function<void(CrossApp::Log log, const std::string& text)>;

    LogCallback onLog;
    Engine::Ref<Engine::Object> mainRoot;
    Engine::Ref<Engine::Object> normalRoot;
    Engine::Ref<Engine::Object> noNetwork;
    Engine::Ref<Engine::Button> mainBtn;
    Engine::Ref<Engine::Image> mainIcon;
    Engine::Ref<Engine::Text> mainTitle;
    Engine::Ref<Engine::Text> mainDesc;
    Engine::Ref<Engine::Object> listParent;
    Engine::Template appDataPrefab;

    void RequestAppData();
    virtual void OnMainClick(const std::string& package) = 0;
    virtual void OnNormalClick(const std::string& package) = 0;

protected:
    void log(CrossApp::Log what, const std::string& text) const {
        if (onLog) onLog(what, text);
    }
    // Starts the app, with the started or not-started event.
    void startApp(const std::string& package, CrossApp::Log started, CrossApp::Log notStarted);

private:
    void onAppData(bool ok);
    static void showIcon(Engine::Image* image, const std::shared_ptr<Engine::Texture2D>& picture);
};

}  // namespace CrossApp::UGUI
