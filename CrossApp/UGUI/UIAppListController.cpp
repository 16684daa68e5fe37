/*
 * Fills the list view in two steps: RequestAppData hides the panels and asks the manager, then
 * onAppData shows either the no-network panel or the featured app and a row for each other app.
 * Icons arrive through callbacks of their own, and a row stays hidden until its icon is there. The
 * callbacks hold Refs, since the view, a row or an image may be gone when they run.
 */
#include "CrossApp/UGUI/UIAppListController.h"

#include "CrossApp/CrossAppManager.h"
#include "CrossApp/UGUI/UINormalData.h"
#include "Corvex/Debug/Console.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/Sprite.h"

namespace CrossApp::UGUI {

namespace {
void setActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (auto* o = object.get()) o->setActive(active);
}
}  // namespace

void UIAppListController::RequestAppData() {
    setActive(mainRoot, false);
    setActive(normalRoot, false);
    setActive(noNetwork, false);
    // Tinted black until showIcon sets white, so a picture from an earlier load does not show as
    // the new one.
    if (auto* icon = mainIcon.get()) icon->setColor(Engine::Color::black());
    auto* manager = CrossAppManager::instance();
    if (!manager) {
        Corvex::Console::error("UIAppListController: no CrossAppManager in the scene");
        onAppData(false);
        return;
    }
    Engine::Ref<UIAppListController> self(this);
    manager->RequestAppData([self](bool ok) {
        if (auto* view = self.get()) view->onAppData(ok);
    });
}

void UIAppListController::showIcon(Engine::Image* image, const std::shared_ptr<Engine::Texture2D>& picture) {
    if (!image || !picture) return;
    image->setSprite(Engine::Sprite::fromTexture(picture->name(), picture, {0.5f, 0.5f}));
    image->setColor(Engine::Color::white());
}

void UIAppListController::onAppData(bool ok) {
    auto* manager = CrossAppManager::instance();
    // ok alone is not enough, because a Local build answers true without a list.
    if (!ok || !manager || !manager->appData) {
        setActive(noNetwork, true);
        log(CrossApp::Log::Request, "fail");
        return;
    }
    const AppData& data = *manager->appData;
    const bool local = manager->buildType() == BuildType::Local;
    Engine::Ref<UIAppListController> self(this);

    if (auto* t = mainTitle.get()) t->setText(data.mainData.title);
    if (auto* d = mainDesc.get()) d->setText(data.mainData.desc);
    if (auto* button = mainBtn.get()) {
        // Copied because data refers into the manager's appData, which may be replaced while the
        // button still holds its listener.
        const std::string package = data.mainData.package;
        button->onClick().setListener([self, package] {
            if (auto* view = self.get()) view->OnMainClick(package);
        });
    }
    setActive(mainRoot, true);
    setActive(normalRoot, true);

    Engine::Ref<Engine::Image> iconRef = mainIcon;
    auto onMainIcon = [iconRef](bool found, std::shared_ptr<Engine::Texture2D> picture) {
        if (found) showIcon(iconRef.get(), picture);
    };
    if (local) manager->RequestLocalImage(data.mainData.iconLocalFileName, onMainIcon);
    else manager->RequestImage(data.mainData.icon, onMainIcon);

    // Old rows go first so that a second load does not double the list. The removal has to be
    // immediate, because the loop ends only when childCount reaches 0.
    if (auto* parent = listParent.get()) {
        while (parent->childCount() > 0) Engine::Object::destroyImmediate(parent->child(parent->childCount() - 1));
        const std::string own = Engine::Application::identifier();
        for (const auto& app : data.normalDatas) {
            // The running app is not offered to its own user.
            if (app.package == own) continue;
            Engine::Object* rowObject = Engine::instantiate(appDataPrefab, parent);
            auto* row = rowObject ? rowObject->getComponent<UINormalData>() : nullptr;
            if (!row) {
                Corvex::Console::error("UIAppListController: the row template has no UINormalData");
                // A row without its component could not be filled, so the instance is removed
                // again instead of staying in the list as a blank.
                if (rowObject) Engine::Object::destroyImmediate(rowObject);
                continue;
            }
            // Must come before the icon request: RequestLocalImage answers before it returns, and
            // hiding the row afterwards would undo the setActive(true) in onIcon.
            rowObject->setActive(false);
            setActive(row->newUpdate, app.newUpdate);
            setActive(row->installed, app.installed);
            setActive(row->download, !app.installed);
            if (auto* t = row->title.get()) t->setText(app.title);
            if (auto* button = row->clickBtn.get()) {
                const std::string package = app.package;
                button->onClick().setListener([self, package] {
                    if (auto* view = self.get()) view->OnNormalClick(package);
                });
            }
            // A later load destroys this row, possibly while its icon is still downloading; the
            // Ref then reads as null and the answer is dropped.
            Engine::Ref<UINormalData> rowRef(row);
            auto onIcon = [rowRef](bool found, std::shared_ptr<Engine::Texture2D> picture) {
                auto* r = rowRef.get();
                if (!found || !r) return;  // a row whose icon fails stays hidden
                showIcon(r->Icon.get(), picture);
                r->object()->setActive(true);
            };
            if (local) manager->RequestLocalImage(app.iconLocalFileName, onIcon);
            else manager->RequestImage(app.icon, onIcon);
        }
    }
    // Reports the list only; an icon that fails later does not change it.
    log(CrossApp::Log::Request, "success");
}

void UIAppListController::startApp(const std::string& package, CrossApp::Log started, CrossApp::Log notStarted) {
    auto* manager = CrossAppManager::instance();
    bool installed = false;
    if (manager) manager->StartApp(package, installed);
    // Without a manager the flag stays false, so the notStarted event is logged, the same as when
    // a store or web address was opened.
    log(installed ? started : notStarted, package);
}

}  // namespace CrossApp::UGUI
