// A focus step over a sea backdrop, drawn through the software renderer into a PNG (TIDECREST_SHOT_DIR, else
// the temporary folder) so the picture can be looked at: the dim layer, the circle on the target, the text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Tutorial/FocusTapTutorial.h"
#include "Scripts/Tutorial/ReelingTutorial.h"
#include "tests/Scripts/Tutorial/TutorialFixture.h"

namespace {

class TutorialShotTest : public TutorialFixture {
protected:
    // Blocks become children of the root canvas, with positions measured from its centre.
    Engine::Object* block(const char* name, Engine::Vector2 at, Engine::Vector2 size, Engine::Color color) {
        Engine::Object* o = Engine::Object::create(name, canvas);
        Engine::RectTransform* r = Engine::RectTransform::ensure(o);
        r->setSizeDelta(size);
        r->setAnchoredPosition(at);
        o->addComponent<Engine::Image>()->setColor(color);
        return o;
    }
};

TEST_F(TutorialShotTest, TheFocusStepDimsTheScreenRingsItsTargetAndShowsItsText) {
    // Each half is 640 high and centred 320 from the middle, so the sky spans 0 to 640, the sea
    // -640 to 0, and together they fill the 1280 high canvas.
    block("Sky", {0, 320}, {720, 640}, {0.55f, 0.78f, 0.93f, 1});
    block("Sea", {0, -320}, {720, 640}, {0.08f, 0.32f, 0.55f, 1});
    Engine::Object* target = block("BaitButton", {-180, -420}, {160, 100}, {0.3f, 0.75f, 0.35f, 1});
    // The tag is what the step finds its target by, so it is set before the step runs; without a
    // target the step would complete with an error line and show no circle.
    target->setTag("TutorialUseBaitButton");
    auto* step = runAs<FocusTapTutorial>(800);
    ASSERT_NE(step, nullptr);
    openFully(*step->tutorialRow());
    frames(2);
    ASSERT_NE(step->m_textDesc.get(), nullptr);
    EXPECT_FALSE(step->m_textDesc->text().empty());
    // World positions are compared because the circle and the button sit under different parents,
    // where local coordinates would not match.
    const Engine::Vector3 circle = step->blockCircle()->transform()->position();
    const Engine::Vector3 at = target->transform()->position();
    EXPECT_NEAR(circle.x, at.x, 0.01f);
    EXPECT_NEAR(circle.y, at.y, 0.01f);

    // The frame is rendered first, since the capture writes out what the renderer has drawn.
    Engine::SoftwareRenderer::renderFrame();
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    const std::string path =
        (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/tutorial_focus_step.png";
    ASSERT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(TutorialShotTest, TheReelingStepShowsItsTextAboveItsOkButton) {
    block("Sky", {0, 320}, {720, 640}, {0.55f, 0.78f, 0.93f, 1});
    block("Sea", {0, -320}, {720, 640}, {0.08f, 0.32f, 0.55f, 1});
    // This step sets the time scale to 0 while it is open. It still opens here because its delays
    // run on real time, which the stepped frames move on.
    auto* step = runAs<ReelingTutorial>(200);
    ASSERT_NE(step, nullptr);
    openFully(*step->tutorialRow());
    frames(2);
    Engine::Object* text = step->object()->findChild("Box/Text");
    ASSERT_NE(text, nullptr);
    // Compared with the string table entry of the row's descId, so a placeholder left in the
    // template would fail here.
    EXPECT_EQ(text->getComponent<Engine::Text>()->text(), StringHelper::get(step->tutorialRow()->descId));
    // The text's box and the OK button do not cover each other.
    const auto box = step->object()->findChild("Box")->getComponent<Engine::RectTransform>()->worldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, so the check below wants the bottom
    // edge of the box strictly above the top edge of the button; touching edges fail.
    const auto ok = step->m_btnOk->object()->getComponent<Engine::RectTransform>()->worldCorners();
    EXPECT_GT(box[0].y, ok[2].y);

    Engine::SoftwareRenderer::renderFrame();
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    const std::string path =
        (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/tutorial_reeling_step.png";
    ASSERT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));
}

}  // namespace
