/*
 * Loads the templates under Content/Templates and runs the windows built from them by calling the
 * engine's step functions. The fixture prepares a scene and a canvas tagged "UIRoot"; the message
 * box test hands that tag to its manager, while the loading test passes the canvas component
 * directly. Each manager is reached through instance(), and input is simulated by calling press()
 * on Button components. Work that spans frames advances when Engine::Driver steps, so the tests
 * step before they check such results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Content/Templates/Framework/FrameworkTemplates.h"
#include "Corvex/UI/Loading/LoadingItem.h"
#include "Corvex/UI/Loading/UILoading.h"
#include "Corvex/UI/Loading/UILoadingManager.h"
#include "Corvex/UI/UIManager.h"
#include "Corvex/UI/UIMessageBox.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Resources/TemplateLoader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class WindowManager : public Corvex::UIManager<WindowManager> {};
class LoadingManager : public Corvex::UILoadingManager<LoadingManager> {
public:
    // The names given to start() are short; joined to this folder they match template paths such
    // as "UI/UILoading/UILoadingScene".
    std::string getPath() const override { return "UI/UILoading"; }
};

class FrameworkTemplatesTest : public TestSupport::EngineFixture {
protected:
    // The base fixture goes first. Templates are loaded before a test opens a window, and the tag
    // set here has to equal the string the message box test gives to initialize().
    void SetUp() override {
        EngineFixture::SetUp();
        auto report = Engine::TemplateLoader::loadDirectory(TestSupport::sourceDir() + "/Content/Templates");
        // The message after << is evaluated only on failure, so front() is not called on an empty
        // error list.
        ASSERT_TRUE(report.ok()) << report.errors.front().message;
        Engine::Scenes::registerScene("Start", [] {});
        Engine::Scenes::loadScene("Start");
        canvas = Engine::Object::create("Canvas");
        canvas->setTag("UIRoot");
        Engine::RectTransform::ensure(canvas);
        canvas->addComponent<Engine::Canvas>();
    }
    Engine::Object* canvas = nullptr;
};

TEST_F(FrameworkTemplatesTest, MessageBoxOpensHeadlessAndItsButtonsClose) {
    auto* manager = WindowManager::instance();
    manager->initialize("UIRoot");
    std::vector<std::string> order;
    Corvex::UIMessageBoxCreateData data;
    data.type = Corvex::UIMessageBox::eType::OkCancel;
    data.title = "네트워크";
    data.body = "연결을 확인해 주세요.";
    // Both callbacks hold a reference to the local order, so that vector has to outlive the last
    // press.
    data.okCallback = [&] { order.push_back("ok"); };
    data.cancelCallback = [&] { order.push_back("cancel"); };
    auto* box = manager->openWindow<Corvex::UIMessageBox>(kMessageBoxTemplatePath, data);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->object()->name(), "UIMessageBox");
    EXPECT_EQ(box->m_title->text(), "네트워크");
    // OkCancel uses the m_ok and m_cancel pair, which leaves the single centred button inactive.
    EXPECT_FALSE(box->m_okCenter->activeSelf());
    Engine::Driver::step();

    box->m_cancel->getComponent<Engine::Button>()->press();
    box->m_ok->getComponent<Engine::Button>()->press();  // the box is already closing
    EXPECT_EQ(order, (std::vector<std::string>{"cancel"}));
    // No step runs between the presses and this check: the closing box leaves the manager's count
    // during the press itself.
    EXPECT_EQ(manager->windowCount(), 0);
}

TEST_F(FrameworkTemplatesTest, DefaultLoadingScreensRunTheirSteps) {
    auto* manager = LoadingManager::instance();
    manager->setCanvas(canvas->getComponent<Engine::Canvas>());
    for (const char* name : {"UILoadingDefault", "UILoadingScene"}) {
        int steps = 0;
        bool done = false;
        auto data = std::make_shared<Corvex::UILoadingCreateData>();
        data->container->add(std::make_shared<Corvex::LoadingItemAction>([&] { ++steps; }));
        data->container->add(std::make_shared<Corvex::LoadingItemAction>([&] { ++steps; }));
        // The callbacks refer to locals of this loop pass. Waiting for done below makes the screen
        // finish with them before they go out of scope.
        data->doneCallback = [&] { done = true; };
        auto* screen = manager->start<Corvex::UILoading>(name, data);
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_EQ(screen->object()->parent(), canvas) << name;
        // The game's screens fade in and out (at most 0.5 s each way).
        ASSERT_TRUE(Engine::Driver::runUntil([&] { return done; }, 120)) << name;
        EXPECT_EQ(steps, 2) << name;
        // The count is read one step after doneCallback has run, and it must be zero before the
        // next screen starts on the same manager.
        Engine::Driver::step();
        EXPECT_EQ(manager->loadingCount(), 0) << name;
    }
}

}  // namespace
