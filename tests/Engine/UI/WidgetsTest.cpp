/*
 * Drives toggles, an input field and a button with injected taps, text and keys, then checks
 * widget state and what the listeners heard. Rects are placed from the canvas centre and screenAt
 * maps the same offsets to the screen, so a tap at a rect's offset lands on it. Each injection is
 * followed by driver frames, which tap steps by itself, before anything is checked.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"
#include "Engine/UI/Button.h"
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
        // Centres fall at x = -300, 0 and 300 with a width of 200, which leaves 100 units between
        // neighbours, so one tap can hit only one toggle.
        RectTransform* r = rect(canvasObject, "T" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {200, 200});
        RectTransform* check = rect(r->object(), "Check", {0, 0}, {50, 50});
        auto* t = r->object()->addComponent<Toggle>();
        t->setGraphic(check->object()->getComponent<Image>());
        t->setGroup(group);
        // The index is captured by value because the loop variable changes and is gone by the time
        // a tap raises the event.
        t->onValueChanged().addListener([&changes, i](bool on) { changes.emplace_back(i, on); });
        toggles.push_back(t);
    }
    // Switched on silently, so that changes holds only what the taps cause.
    toggles[0]->setIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    tap(screenAt({300, 0}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[2]->graphic()->enabled());
    // Order counts here: the toggle being switched off reports before the one being switched on.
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
    // The three Hangul syllables and "ab" make five characters, which leaves room for one more, so
    // only "c" is kept. Counted as UTF-8 bytes, the text would have been past six already.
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
    // Clears the name left from the first edit, so the digits stand alone in the final text.
    field->setText("");
    tap(screenAt({0, 0}));
    Input::injectText("4a2");
    Driver::step();
    // The field reaches only 40 units above the centre, so a press 600 units up is well outside
    // it.
    tap(screenAt({0, 600}));
    EXPECT_EQ(ends, (std::vector<std::string>{"닉네임ab", "42"}));
}

TEST_F(WidgetsTest, ListenerThatDestroysItsWidgetAtOnceEndsTheRaise) {
    // Button: the first listener closes the popup holding it; the second never runs on a dead button.
    RectTransform* popup = rect(canvasObject, "Popup", {0, 0}, {400, 400});
    auto* button = popup->object()->addComponent<Button>();
    // The reference reads null once the popup is destroyed, while the raw popup and button
    // pointers must not be used after the tap.
    Ref<Object> popupRef(popup->object());
    std::vector<std::string> heard;
    button->onClick().addListener([&] {
        heard.push_back("close");
        Object::destroyImmediate(popupRef.get());
    });
    button->onClick().addListener([&] { heard.push_back("second"); });
    tap(screenAt({0, 0}));
    EXPECT_EQ(popupRef.get(), nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"close"});

    // Toggle group: switching one on tells the other, whose listener destroys the one being switched on.
    auto* group = Object::create("Group", canvasObject)->addComponent<ToggleGroup>();
    RectTransform* a = rect(canvasObject, "A", {-300, 0}, {200, 200});
    RectTransform* b = rect(canvasObject, "B", {300, 0}, {200, 200});
    auto* ta = a->object()->addComponent<Toggle>();
    auto* tb = b->object()->addComponent<Toggle>();
    ta->setGroup(group);
    tb->setGroup(group);
    // With A already on, tapping B makes the group switch A off first, and A's listener then
    // destroys B before B has reported anything.
    ta->setIsOnWithoutNotify(true);
    Ref<Object> bRef(b->object());
    ta->onValueChanged().addListener([&](bool on) {
        if (!on) Object::destroyImmediate(bRef.get());
    });
    int bHeard = 0;
    tb->onValueChanged().addListener([&](bool) { ++bHeard; });
    tap(screenAt({300, 0}));
    EXPECT_EQ(bRef.get(), nullptr);
    EXPECT_EQ(bHeard, 0);
    EXPECT_FALSE(ta->isOn());
}
