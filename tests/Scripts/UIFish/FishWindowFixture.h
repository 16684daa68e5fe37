#pragma once
// The fish windows through the game's window manager over a player model: every template file of the game,
// the string table, a root canvas 720x1280 and a current single game. Tutorial steps asked for are recorded,
// and table rows a test changes are put back after it.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Paths.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "tests/support/FishingFlowStandIn.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/UserModules.h"
#include "tests/Scripts/UIHud/HudFixture.h"
#include "tests/support/RowPatches.h"

namespace FishTest {

class FishWindowFixture : public HudTest::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        const auto report = Engine::TemplateLoader::loadDirectory(TestSupport::sourceDir() + "/Content/Templates");
        for (const auto& e : report.errors) ADD_FAILURE() << e.message;
        loadSprites();
        m_fishingFlow.runTutorialFn = [this](int step) { tutorials.push_back(step); };
    }
    void TearDown() override {
        m_rows.undo();
        if (m_sprites) Engine::SpriteAtlasLoader::clear();
        HudFixture::TearDown();
    }

    // A table row's field changed for this test only.
    template <class R, class V>
    void patch(const R* row, V R::*member, V value) {
        m_rows.patch(row, member, std::move(value));
    }
    static const FishRow* fish(int id) { return HudSupport::row<FishTable>(eTable::Fish, id); }
    static const CrewRow* crew(int id) { return HudSupport::row<CrewTable>(eTable::Crew, id); }
    static const BoatRow* boat(int id) { return HudSupport::row<BoatTable>(eTable::Boat, id); }
    static const EventMapRow* eventMap(int id) { return HudSupport::row<EventMapTable>(eTable::EventMap, id); }

    // The equipped crew (row 1) pays `rate` on top of every price.
    void crewRate(float rate) { patch(crew(user().userCrew().equipId()), &CrewRow::goldBonusRate, rate); }

    template <class T>
    T* window(const char* path) const {
        return manager->getWindowByPath<T>(path);
    }
    UIToastWindow* toast() const { return window<UIToastWindow>(eWindow::ToastWindow); }
    std::string toastText() const {
        UIToastWindow* t = toast();
        return t && t->m_desc ? t->m_desc->text() : std::string("<no toast>");
    }
    static void press(const Engine::Ref<Engine::Button>& b) {
        ASSERT_NE(b.get(), nullptr);
        b->press();
    }
    static void tap(UIFishLayoutGroupItem* cell) {
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->button(), nullptr);
        cell->button()->press();
    }
    static float alpha(const Engine::Ref<Engine::Button>& b) {
        auto* g = b ? b->object()->getComponent<Engine::CanvasGroup>() : nullptr;
        return g ? g->alpha() : -1.0f;
    }

    void loadSprites() {
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::SpriteAtlasLoader::loadAll();
        m_sprites = true;
    }
    // The frame as drawn, into TIDECREST_SHOT_DIR (else the temporary folder).
    static void shot(const std::string& name) {
        Engine::SoftwareRenderer::renderFrame();
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }

    std::vector<int> tutorials;
    // Installed for the fixture: a test's own flow installed later answers instead.
    FishingFlowStandIn m_fishingFlow;

private:
    RowPatches m_rows;
    bool m_sprites = false;
};

}  // namespace FishTest
