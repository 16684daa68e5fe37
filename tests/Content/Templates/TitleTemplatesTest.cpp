// Titles drawn as one word stay one word: the font the screen draws with lays each out on a single line
// that the 720-wide canvas holds (a title box narrower than its word broke "TIDECREST" after its S).
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Render/FontRasterizer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class TitleTemplatesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto report = Engine::TemplateLoader::loadDirectory(TestSupport::sourceDir() + "/Content/Templates");
        ASSERT_TRUE(report.ok()) << report.errors.front().message;
        canvas = Engine::Object::create("Canvas");
        Engine::RectTransform* rect = Engine::RectTransform::ensure(canvas);
        rect->setSizeDelta({720.0f, 1280.0f});
        canvas->addComponent<Engine::Canvas>();
    }
    Engine::Object* canvas = nullptr;
};

// The lines the painter draws for a text: wrapped at its rectangle's width unless it overflows.
std::vector<Engine::TextLine> drawnLines(const Engine::Text& text) {
    const Engine::RectTransform* rect = text.rectTransform();
    const bool wrap = text.horizontalOverflow() == Engine::Text::HorizontalOverflow::Wrap;
    const int width = rect ? static_cast<int>(rect->rect().width) : 0;
    const bool bold = text.fontStyle() == Engine::Text::FontStyle::Bold;
    Engine::FontRasterizer& font = bold ? Engine::FontRasterizer::sharedBold() : Engine::FontRasterizer::shared();
    return font.layout(text.displayText(), text.fontSize(), wrap ? std::max(1, width) : 0);
}

TEST_F(TitleTemplatesTest, TitlesAreDrawnOnOneLineWithinTheCanvas) {
    ASSERT_TRUE(Engine::FontRasterizer::shared().ensureLoaded()) << "no font to measure with";
    struct Case {
        const char* templatePath;
        const char* textPath;
    };
    const Case cases[] = {
        {"UI/UILoading/UILoadingScene", "Picture/Title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templatePath);
        auto tmpl = Engine::Resources::loadTemplate(c.templatePath);
        ASSERT_TRUE(tmpl.has_value());
        Engine::Object* copy = Engine::instantiate(*tmpl, canvas);
        ASSERT_NE(copy, nullptr);
        Engine::Object* node = copy->findChild(c.textPath);
        ASSERT_NE(node, nullptr) << c.textPath;
        const Engine::Text* text = node->getComponent<Engine::Text>();
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->text().empty());
        const auto lines = drawnLines(*text);
        ASSERT_EQ(lines.size(), 1u) << text->text();
        EXPECT_LE(lines.front().width, 720);
    }
}

}  // namespace
