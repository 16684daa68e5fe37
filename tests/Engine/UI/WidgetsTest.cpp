#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "UIFixture.h"

using namespace Engine;

class WidgetsTest : public UIFixture {};

TEST_F(WidgetsTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto* groupObj = Object::create("Group", canvasObject);
    auto* group = groupObj->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i) {
        RectTransform* r = rect(canvasObject, "T" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {200, 200});
        RectTransform* check = rect(r->object(), "Check", {0, 0}, {50, 50});
        auto* t = r->object()->addComponent<Toggle>();
        t->setGraphic(check->object()->getComponent<Image>());
        t->setGroup(group);
        t->onValueChanged().addListener([&changes, i](bool on) { changes.emplace_back(i, on); });
        toggles.push_back(t);
    }
    toggles[0]->setIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    tap(screenAt({300, 0}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[2]->graphic()->enabled());
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    // The last one on stays on in a group that may not be empty.
    tap(screenAt({300, 0}));
    EXPECT_TRUE(toggles[2]->isOn());
    group->setAllowSwitchOff(true);
    tap(screenAt({300, 0}));
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWithinItsRulesAndEndsOnReturn) {
    RectTransform* r = rect(canvasObject, "Field", {0, 0}, {400, 80});
    RectTransform* label = rect(r->object(), "Text", {0, 0}, {400, 80}, false);
    auto* text = label->object()->addComponent<Text>();
    auto* field = r->object()->addComponent<InputField>();
    field->setTextComponent(text);
    field->setCharacterLimit(6);
    std::vector<std::string> ends;
    field->onEndEdit().addListener([&](const std::string& s) { ends.push_back(s); });

    Input::injectText("ignored");  // not focused yet
    Driver::step();
    EXPECT_EQ(field->text(), "");
    tap(screenAt({0, 0}));
    EXPECT_TRUE(field->isFocused());
    Input::injectText("닉네임ab");
    Driver::step();
    Input::injectText("cdef");  // over the limit of six characters
    Driver::step();
    EXPECT_EQ(field->text(), "닉네임abc");
    EXPECT_EQ(text->text(), "닉네임abc");
    Input::injectKey(KeyCode::Backspace, true);
    Input::injectKey(KeyCode::Backspace, false);
    Driver::run(2);
    EXPECT_EQ(field->text(), "닉네임ab");
    Input::injectKey(KeyCode::Return, true);
    Input::injectKey(KeyCode::Return, false);
    Driver::run(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"닉네임ab"});

    // A press elsewhere also ends the edit; digits-only fields drop letters.
    field->setContentType(InputField::ContentType::IntegerNumber);
    field->setText("");
    tap(screenAt({0, 0}));
    Input::injectText("4a2");
    Driver::step();
    tap(screenAt({0, 600}));
    EXPECT_EQ(ends, (std::vector<std::string>{"닉네임ab", "42"}));
}
