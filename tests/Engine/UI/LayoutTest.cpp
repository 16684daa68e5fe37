#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMetrics.h"
#include "UIFixture.h"

using namespace Engine;

class LayoutTest : public UIFixture {
protected:
    // A 300 x 400 column box with three 100 x 50 children.
    void SetUp() override {
        UIFixture::SetUp();
        box = rect(canvasObject, "Box", {0, 0}, {300, 400}, false);
        group = box->object()->addComponent<VerticalLayoutGroup>();
        for (int i = 0; i < 3; ++i) rows.push_back(rect(box->object(), "Row" + std::to_string(i), {0, 0}, {100, 50}, false));
    }
    // Top-left corner of a child in the box's local space.
    static Vector2 topLeft(RectTransform* r) {
        Rect rr = r->rect();
        Vector2 p = r->transform()->localPosition().xy();
        return {p.x + rr.xMin(), p.y + rr.yMax()};
    }

    RectTransform* box = nullptr;
    VerticalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> rows;
};

TEST_F(LayoutTest, ColumnWithPaddingSpacingAndAlignment) {
    group->setChildControlWidth(false);
    group->setChildControlHeight(false);
    group->setChildForceExpandWidth(false);
    group->setChildForceExpandHeight(false);
    group->setPadding({10, 0, 20, 0});
    group->setSpacing(5);
    group->forceLayout();
    // Box top is at y = 200, left at x = -150.
    EXPECT_EQ(topLeft(rows[0]), Vector2(-140, 180));
    EXPECT_EQ(topLeft(rows[1]), Vector2(-140, 125));
    EXPECT_EQ(topLeft(rows[2]), Vector2(-140, 70));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 150 + 10);

    group->setChildAlignment(TextAnchor::LowerCenter);
    group->forceLayout();
    EXPECT_EQ(topLeft(rows[2]), Vector2(-45, -150));  // bottom row flush with the bottom edge, centred past the padding
    // An inactive child leaves the column on the next canvas update.
    rows[2]->object()->setActive(false);
    Driver::step();
    EXPECT_EQ(topLeft(rows[1]), Vector2(-45, -150));
}

TEST_F(LayoutTest, ControlledChildrenShareTheRoomByWantedSizes) {
    group->setChildForceExpandHeight(false);
    rows[0]->object()->addComponent<LayoutElement>()->setPreferredHeight(100);
    rows[1]->object()->addComponent<LayoutElement>()->setFlexibleHeight(1);
    rows[2]->object()->addComponent<LayoutElement>()->setPreferredHeight(60);
    group->forceLayout();
    EXPECT_FLOAT_EQ(rows[0]->rect().height, 100);
    EXPECT_FLOAT_EQ(rows[1]->rect().height, 240);  // all the spare room
    EXPECT_FLOAT_EQ(rows[2]->rect().height, 60);
    EXPECT_FLOAT_EQ(rows[0]->rect().width, 300);   // width controlled and expanded
    rows[1]->object()->getComponent<LayoutElement>()->setIgnoreLayout(true);
    group->forceLayout();
    EXPECT_EQ(topLeft(rows[2]), Vector2(-150, 100));
}

TEST_F(LayoutTest, FitterSizesTheBoxToItsColumn) {
    group->setChildControlHeight(false);
    group->setChildForceExpandHeight(false);
    group->setSpacing(10);
    auto* fitter = box->object()->addComponent<ContentSizeFitter>();
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Driver::step();
    EXPECT_FLOAT_EQ(box->rect().height, 170);
    // A new child grows it on the next frame.
    rect(box->object(), "Row3", {0, 0}, {100, 30}, false);
    Driver::step();
    EXPECT_FLOAT_EQ(box->rect().height, 210);
}

TEST_F(LayoutTest, TextPreferredSizeFollowsItsTextAndTellsListeners) {
    RectTransform* label = rect(canvasObject, "Label", {0, 0}, {100, 40}, false);
    auto* text = label->object()->addComponent<Text>();
    text->setFontSize(20);
    int notices = 0;
    text->addLayoutChangedListener([&] { ++notices; });
    text->setText("abcd");
    EXPECT_EQ(notices, 1);
    text->setText("abcd");
    EXPECT_EQ(notices, 1);  // unchanged text, no notice
    EXPECT_FLOAT_EQ(text->preferredWidth(), 40);  // four Latin glyphs of half the size
    text->setText("<color=#ff0000>가나</color>다");
    EXPECT_EQ(text->displayText(), "가나다");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 60);
    // Wrapped at the rect's width: 100 holds five 20-wide glyphs a line.
    text->setText("가나다라마바사");
    EXPECT_EQ(text->lines().size(), 2u);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20 * TextMetrics::kLineHeight * 2);
    text->setHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    EXPECT_EQ(text->lines().size(), 1u);
    auto* fitter = label->object()->addComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Driver::step();
    EXPECT_FLOAT_EQ(label->rect().width, 140);
}

TEST_F(LayoutTest, RowSpreadsSpareWidthOverFlexibleChildren) {
    Object::destroyImmediate(group);
    auto* row = box->object()->addComponent<HorizontalLayoutGroup>();
    row->setChildControlWidth(true);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(true);
    row->setSpacing(15);
    for (RectTransform* r : rows) r->object()->addComponent<LayoutElement>()->setPreferredWidth(50);
    row->forceLayout();
    // 300 - 2 * 15 = 270 shared: 50 each plus an equal share of the 120 left.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(rows[i]->rect().width, 90.0f);
        EXPECT_FLOAT_EQ(topLeft(rows[i]).x, -150.0f + 105.0f * i);
        EXPECT_FLOAT_EQ(rows[i]->rect().height, 50.0f);  // not controlled: kept
    }
    EXPECT_FLOAT_EQ(row->preferredWidth(), 3 * 50 + 2 * 15);
}

TEST(TextMetrics, BreaksAtSpacesAndSurvivesBrokenText) {
    auto lines = TextMetrics::breakLines("ab cd ef", 10, 20, true);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab", "cd", "ef"}));
    lines = TextMetrics::breakLines("abcdefgh", 10, 20, true);
    EXPECT_EQ(lines, (std::vector<std::string>{"abcd", "efgh"}));
    lines = TextMetrics::breakLines("one\ntwo", 10, 0, false);
    EXPECT_EQ(lines.size(), 2u);
    // Cut UTF-8 decodes as replacement characters, never past the end.
    std::string broken = "\xea\xb0";
    EXPECT_EQ(TextMetrics::decode(broken).size(), 2u);
    EXPECT_FLOAT_EQ(TextMetrics::preferredHeight("", 10, 0, false), 0.0f);
}
