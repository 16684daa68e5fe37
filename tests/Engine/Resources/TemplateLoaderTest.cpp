/*
 * Tests the loading of JSON templates into live objects, from parsing to the built copy. Small
 * component types are declared first and bound to JSON names through field tables; the tests then
 * feed template texts to the loader, look the results up by path, instantiate them and inspect the
 * objects. Four linked templates, an item, a row, a base and a full window, serve several tests,
 * while the remaining tests write their own short ones. Loading fills a registry shared between
 * tests, so the fixture clears the loader's cache before each test and unregisters the "Test/"
 * paths afterwards. Refused files are checked through the error texts in the load report.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// The simplest bindable component: one text, so a test can tell which template or override wrote
// last by reading it.
class Caption : public Engine::Component {
public:
    std::string m_text;
};

// Carries one member for each kind of value a template can write here: numbers, text, colour,
// vectors, enum, list, references, a nested template and an event. A new kind needs a member here,
// a line in kProbeFields and a value in a template.
class Probe : public Engine::Component {
public:
    // Templates write these by name, as in "m_mode": "Fast", and the BadEnum case expects the
    // message to list both names in this order, so renaming or reordering them changes the tests.
    enum class eMode { Slow, Fast };

    // The signal itself is private, so the field table binds the event through this accessor; it
    // returns a reference because handlers must be attached to the component's own signal.
    Engine::Signal<>& onPing() { return m_onPing; }
    // Counts its calls so a test can see which copy's handler ran and how often.
    void ping() { ++m_pings; }

    // The defaults here differ from the values the templates write, so a field that was skipped on
    // loading shows up as a failed check.
    int m_count = 0;
    float m_speed = 0;
    std::string m_label;
    // Bound with stringId instead of field: it is an ordinary int on the component, but the load
    // report also lists its value.
    int m_stringId = 0;
    Engine::Color m_tint;
    Engine::Vector2 m_size;
    Engine::Vector3 m_offset;
    eMode m_mode = eMode::Slow;
    std::vector<int> m_steps;
    // Written as an object path relative to the object holding this component, such as "Panel".
    Engine::Ref<Engine::Object> m_target;
    // Written as an object path, then # and a component type, as in "Panel/Title#TestCaption". An
    // empty path, as in "#TestProbe", means the holding object itself, and a path without a type
    // is refused.
    Engine::Ref<Caption> m_title;
    // Holds a template, not an object: nothing is built for it until a test instantiates it.
    Engine::Template m_item;
    int m_pings = 0;

private:
    Engine::Signal<> m_onPing;
};

// Adds nothing to Caption; it exists so that a lookup for TestCaption can meet a component that
// only derives from it.
class LoudCaption : public Caption {};

// Nothing reads this constant by name. Building it during static initialisation is what makes
// "TestCaption" and its "text" key known to the loader, so removing it as unused would break the
// templates.
const Engine::TemplateFields<Caption> kCaptionFields =
    Engine::TemplateFields<Caption>("TestCaption").field("text", &Caption::m_text);
// No field of its own: "text" reaches TestLoudCaption through base<Caption>(). Statics in one file
// are built top to bottom, so Caption's table is ready before this one.
const Engine::TemplateFields<LoudCaption> kLoudCaptionFields =
    Engine::TemplateFields<LoudCaption>("TestLoudCaption").base<Caption>();

// Whole numbers of several widths, for the range checks.
class WholeProbe : public Engine::Component {
public:
    // The expected edges follow these widths: 0 to 255 here, -32768 to 32767 for m_short, and 32
    // bits for m_unsigned and m_int.
    std::uint8_t m_byte = 0;
    std::int16_t m_short = 0;
    unsigned m_unsigned = 0;
    int m_int = 0;
    long long m_long = 0;
    unsigned long long m_unsignedLong = 0;
};
// The JSON keys equal the member names, and the range test picks the member to read by comparing
// against the same strings, so the two must change together.
const Engine::TemplateFields<WholeProbe> kWholeProbeFields = Engine::TemplateFields<WholeProbe>("TestWholeProbe")
                                                                 .field("m_byte", &WholeProbe::m_byte)
                                                                 .field("m_short", &WholeProbe::m_short)
                                                                 .field("m_unsigned", &WholeProbe::m_unsigned)
                                                                 .field("m_int", &WholeProbe::m_int)
                                                                 .field("m_long", &WholeProbe::m_long)
                                                                 .field("m_unsignedLong", &WholeProbe::m_unsignedLong);

// The first argument is the key templates write, the second the member it fills. The event entry
// lets a template list handlers under "onPing", and the method entry lets such a handler name
// "#TestProbe.ping"; a method not listed here is reported as missing.
const Engine::TemplateFields<Probe> kProbeFields = Engine::TemplateFields<Probe>("TestProbe")
                                                       .field("m_count", &Probe::m_count)
                                                       .field("m_speed", &Probe::m_speed)
                                                       .field("m_label", &Probe::m_label)
                                                       .stringId("m_stringId", &Probe::m_stringId)
                                                       .field("m_tint", &Probe::m_tint)
                                                       .field("m_size", &Probe::m_size)
                                                       .field("m_offset", &Probe::m_offset)
                                                       .field("m_mode", &Probe::m_mode)
                                                       .field("m_steps", &Probe::m_steps)
                                                       .field("m_target", &Probe::m_target)
                                                       .field("m_title", &Probe::m_title)
                                                       .field("m_item", &Probe::m_item)
                                                       .event("onPing", &Probe::onPing)
                                                       .method("ping", &Probe::ping);

// An item: a caption child its probe points at.
const char* kItem = R"({ "root": {
    "components": [ { "type": "TestProbe", "m_label": "item", "m_target": "Caption", "m_title": "Caption#TestCaption" } ],
    "children": [ { "name": "Caption", "components": [ { "type": "TestCaption", "text": "item" } ] } ] } })";

// A row that places an item: nested placing.
const char* kRow = R"({ "root": {
    "children": [ { "name": "Cell", "template": "Test/Item", "set": { "Caption#TestCaption.text": "row" } } ] } })";

// The base that Test/Full extends. Its values split into ones the extension replaces (m_label),
// ones it leaves alone (tag, layer, m_count, m_speed, Model) and a Panel that both sides describe,
// so each kind of merging can be checked.
const char* kBase = R"({ "root": {
    "tag": "Window", "layer": 5,
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "TestProbe", "m_count": 1, "m_speed": 2.5, "m_label": "base" } ],
    "children": [ { "name": "Panel", "rect": { "sizeDelta": [640, 420] },
                    "children": [ { "name": "Title", "components": [ { "type": "TestCaption", "text": "title" } ] } ] },
                  { "name": "Model", "tag": "Fish", "layer": 3,
                    "transform": { "localPosition": [1, 2, 3], "localEulerAngles": [0, 90, 0], "localScale": [2, 2, 2] } } ] } })";

// Children are matched to the base by name: this Panel merges into the base's, gaining Slot and
// Row beside the inherited Title. That is why m_title can point at "Panel/Title", which this text
// does not declare. The keys in "set" are read from the placed item's root, so
// "#TestProbe.m_count" is the item's own probe.
const char* kFull = R"({ "extends": "Test/Base",
  "root": {
    "components": [ { "type": "TestProbe", "m_label": "full", "m_stringId": 2001, "m_tint": "#FF000080",
                      "m_size": [1, 2], "m_offset": [1, 2, 3], "m_mode": "Fast", "m_steps": [3, 1, 2],
                      "m_target": "Panel", "m_title": "Panel/Title#TestCaption", "m_item": "Test/Item",
                      "onPing": ["Panel/Slot#TestProbe.ping", "#TestProbe.ping"] } ],
    "children": [
      { "name": "Panel", "rect": { "anchoredPosition": [0, 30] },
        "children": [
          { "name": "Slot", "template": "Test/Item",
            "set": { "Caption#TestCaption.text": "placed", "#TestProbe.m_count": 7, "Caption.active": false } },
          { "name": "Row", "template": "Test/Row", "active": false } ] } ] } })";

// Gives each test a clean loader and a loaded scene, and removes the templates the test
// registered.
class TemplateLoaderTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared before each test because the tests reuse paths such as Test/Item, and a result
        // must come from the texts the test itself passes in.
        Engine::TemplateLoader::clearCache();
        // The scene's callback adds nothing, so the objects a test inspects are the ones it
        // instantiated.
        Engine::Scenes::registerScene("Start", [] {});
        Engine::Scenes::loadScene("Start");
    }
    void TearDown() override {
        // Matching the prefix at position 0 limits the clean-up to test templates, whether they
        // came from a text or from a factory. A test that registers under another prefix would
        // leave its template behind for the next one.
        for (const auto& p : Engine::Templates::paths())
            if (p.rfind("Test/", 0) == 0) Engine::Templates::unregisterTemplate(p);
        // The base fixture goes last, mirroring SetUp, so the registry is tidied while the engine
        // is still up.
        EngineFixture::TearDown();
    }

    // A complete set: Full needs Base, Item and Row, and Row needs Item, so leaving one out makes
    // its users fail too.
    static std::map<std::string, std::string> goodFiles() {
        return {{"Test/Item", kItem}, {"Test/Row", kRow}, {"Test/Base", kBase}, {"Test/Full", kFull}};
    }

    // Passes null through, so one ASSERT_NE on the result covers both a missing object and a
    // missing probe.
    static Probe* probeOf(Engine::Object* o) { return o ? o->getComponent<Probe>() : nullptr; }
};

// Follows one instance of Test/Full from the root downwards, checking at each level whether a
// value came from the base, the extension, the placed item or an override.
TEST_F(TemplateLoaderTest, ATemplateWithABasePlacedTemplatesAndOverridesSetsEveryFieldAndReference) {
    auto report = Engine::TemplateLoader::loadTexts(goodFiles());
    // The text after << is evaluated only when the assertion fails, that is when there are errors,
    // so front() is not called on an empty list.
    ASSERT_TRUE(report.ok()) << report.errors.front().message;
    // The report lists paths in sorted order. Full comes before Item and Row although it places
    // both, so texts need not be supplied in dependency order.
    EXPECT_EQ(report.loaded, (std::vector<std::string>{"Test/Base", "Test/Full", "Test/Item", "Test/Row"}));

    auto tmpl = Engine::Resources::loadTemplate("Test/Full");
    ASSERT_TRUE(tmpl.has_value());
    Engine::Object* root = Engine::instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    // No "name" is given for the root in either text, so it takes the last part of the path:
    // Test/Full becomes "Full".
    EXPECT_EQ(root->name(), "Full");
    EXPECT_EQ(root->tag(), "Window");  // from the base
    EXPECT_EQ(root->layer(), 5);

    Probe* p = probeOf(root);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_count, 1);  // the base's, not overridden
    EXPECT_FLOAT_EQ(p->m_speed, 2.5f);
    EXPECT_EQ(p->m_label, "full");
    EXPECT_EQ(p->m_stringId, 2001);
    EXPECT_FLOAT_EQ(p->m_tint.r, 1.0f);
    EXPECT_FLOAT_EQ(p->m_tint.g, 0.0f);
    // The last two hex digits of #FF000080 are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502, hence a tolerance instead of an exact value.
    EXPECT_NEAR(p->m_tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(p->m_size.y, 2.0f);
    EXPECT_FLOAT_EQ(p->m_offset.z, 3.0f);
    EXPECT_EQ(p->m_mode, Probe::eMode::Fast);
    EXPECT_EQ(p->m_steps, (std::vector<int>{3, 1, 2}));

    Engine::Object* panel = root->findChild("Panel");
    ASSERT_NE(panel, nullptr);
    // Compared by identity: the reference must be the Panel inside this copy, not merely some
    // object with that name.
    EXPECT_EQ(p->m_target.get(), panel);
    ASSERT_NE(p->m_title.get(), nullptr);
    EXPECT_EQ(p->m_title->object(), root->findChild("Panel/Title"));
    EXPECT_EQ(p->m_title->m_text, "title");
    // The derived rect adds a position and keeps the base's size.
    auto* panelRect = Engine::RectTransform::of(panel);
    ASSERT_NE(panelRect, nullptr);
    EXPECT_FLOAT_EQ(panelRect->sizeDelta().x, 640.0f);
    EXPECT_FLOAT_EQ(panelRect->anchoredPosition().y, 30.0f);

    Engine::Object* model = root->findChild("Model");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->tag(), "Fish");
    EXPECT_EQ(model->layer(), 3);
    EXPECT_FLOAT_EQ(model->transform()->localPosition().z, 3.0f);
    // Looser than the other checks because an angle read back from a rotation may carry rounding.
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 90.0f, 1e-3);
    EXPECT_FLOAT_EQ(model->transform()->localScale().x, 2.0f);
    EXPECT_EQ(Engine::RectTransform::of(model), nullptr);  // a plain transform asks for no rect

    // The placed item, with its overrides, pointing into itself.
    Engine::Object* slot = root->findChild("Panel/Slot");
    ASSERT_NE(slot, nullptr);
    Probe* sp = probeOf(slot);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->m_count, 7);
    EXPECT_EQ(sp->m_label, "item");
    // The item wrote "Caption" relative to its own root, and placing it under Panel/Slot must not
    // change that meaning.
    EXPECT_EQ(sp->m_target.get(), slot->findChild("Caption"));
    EXPECT_EQ(sp->m_title->m_text, "placed");
    // The override switched the caption off, yet findChild still returns it, so inactive children
    // can be looked up by path.
    EXPECT_FALSE(slot->findChild("Caption")->activeSelf());

    // Placed twice deep: the row's cell is an item too.
    Engine::Object* cell = root->findChild("Panel/Row/Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(root->findChild("Panel/Row")->activeSelf());
    // Full places Row, and Row places Item as Cell with its own "set", so the text goes from
    // "item" to "row" and must survive the second placing.
    EXPECT_EQ(probeOf(cell)->m_title->m_text, "row");
    EXPECT_EQ(probeOf(cell)->m_title->object(), cell->findChild("Caption"));

    // An event bound to methods of the copy's components.
    p->onPing().invoke();
    EXPECT_EQ(sp->m_pings, 1);
    EXPECT_EQ(p->m_pings, 1);

    // A template field instantiates its own template.
    ASSERT_TRUE(p->m_item.valid());
    Engine::Object* item = Engine::instantiate(p->m_item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), "Item");
    EXPECT_EQ(probeOf(item)->m_target.get(), item->findChild("Caption"));
}

// Two copies of one template must share no state: neither edits to a copy nor its references or
// event handlers may reach the other.
TEST_F(TemplateLoaderTest, EveryCopyPointsIntoItselfAndLeavesTheParsedTreeAlone) {
    ASSERT_TRUE(Engine::TemplateLoader::loadTexts(goodFiles()).ok());
    auto tmpl = Engine::Templates::find("Test/Full");
    ASSERT_TRUE(tmpl.has_value());
    Engine::Object* first = Engine::instantiate(*tmpl);
    // Changed before the second copy is made; had the edit reached the parsed tree, the second
    // label would read "changed" instead of "full".
    probeOf(first)->m_label = "changed";
    // The second copy goes under the first, so the tree now holds two objects named Panel and a
    // reference resolved from the wrong root would show.
    Engine::Object* second = Engine::instantiate(*tmpl, first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->parent(), first);
    EXPECT_EQ(probeOf(second)->m_label, "full");
    EXPECT_EQ(probeOf(second)->m_target.get(), second->findChild("Panel"));
    probeOf(second)->onPing().invoke();
    EXPECT_EQ(probeOf(second)->m_pings, 1);
    // The handlers were bound to the second copy's own components, so the first copy's count stays
    // at 0.
    EXPECT_EQ(probeOf(first)->m_pings, 0);
}

// Components of one type have no name to match by, so an extension pairs them by order: "A"
// replaces "a", "B" replaces "b", and "C" has no partner in the base and is added.
TEST_F(TemplateLoaderTest, TwoComponentsOfATypeStayTwoAndAnExtensionAddsToTheBasesInTurn) {
    auto report = Engine::TemplateLoader::loadTexts({
        {"Test/Two", R"({ "root": { "components": [ { "type": "TestCaption", "text": "a" }, { "type": "TestCaption", "text": "b" } ] } })"},
        {"Test/Three", R"({ "extends": "Test/Two", "root": { "components": [
            { "type": "TestCaption", "text": "A" }, { "type": "TestCaption", "text": "B" }, { "type": "TestCaption", "text": "C" } ] } })"},
    });
    ASSERT_TRUE(report.ok()) << report.errors.front().message;
    auto texts = [](Engine::Object* o) {
        std::vector<std::string> out;
        for (auto* c : o->getComponents<Caption>()) out.push_back(c->m_text);
        return out;
    };
    EXPECT_EQ(texts(Engine::instantiate(*Engine::Templates::find("Test/Two"))), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(texts(Engine::instantiate(*Engine::Templates::find("Test/Three"))), (std::vector<std::string>{"A", "B", "C"}));
}

// A placed template's "set" and a reference name a component the same way: the first of the type, else the
// first one that derives from it.
TEST_F(TemplateLoaderTest, ASetAndAReferenceFindTheSameComponent) {
    // Pair holds two exact matches for TestCaption, and Loud holds none but has a component
    // deriving from it, so both halves of the lookup rule are exercised.
    auto report = Engine::TemplateLoader::loadTexts({
        {"Test/Pair", R"({ "root": { "components": [ { "type": "TestCaption", "text": "a" }, { "type": "TestCaption", "text": "b" } ] } })"},
        {"Test/Loud", R"({ "root": { "components": [ { "type": "TestLoudCaption", "text": "loud" } ] } })"},
        {"Test/Holder", R"({ "root": {
            "components": [ { "type": "TestProbe", "m_title": "Pair#TestCaption" } ],
            "children": [ { "name": "Pair", "template": "Test/Pair", "set": { "#TestCaption.text": "set" } },
                          { "name": "Loud", "template": "Test/Loud", "set": { "#TestCaption.text": "derived" } } ] } })"},
    });
    ASSERT_TRUE(report.ok()) << report.errors.front().message;
    Engine::Object* holder = Engine::instantiate(*Engine::Templates::find("Test/Holder"));
    ASSERT_NE(holder, nullptr);
    Engine::Object* pair = holder->transform()->find("Pair")->object();
    std::vector<std::string> texts;
    for (auto* c : pair->getComponents<Caption>()) texts.push_back(c->m_text);
    // Only the first caption takes the override; the second keeps "b" from its file.
    EXPECT_EQ(texts, (std::vector<std::string>{"set", "b"}));
    ASSERT_NE(probeOf(holder)->m_title.get(), nullptr);
    // The holder's reference "Pair#TestCaption" lands on that same first caption, which is why it
    // reads "set".
    EXPECT_EQ(probeOf(holder)->m_title->m_text, "set");
    Engine::Object* loud = holder->transform()->find("Loud")->object();
    ASSERT_NE(loud->getComponent<LoudCaption>(), nullptr);
    EXPECT_EQ(loud->getComponent<LoudCaption>()->m_text, "derived");
}

TEST_F(TemplateLoaderTest, CodeRegisteredFactoriesStillWorkBesideFiles) {
    // Registered before loading, because the text below names this path and a field naming an
    // absent template is an error.
    Engine::Templates::registerTemplate("Test/Coded", [] { return Engine::Object::create("Made"); });
    auto report = Engine::TemplateLoader::loadTexts({{"Test/Uses", R"({ "root": { "components": [
        { "type": "TestProbe", "m_item": "Test/Coded" } ] } })"}});
    ASSERT_TRUE(report.ok()) << report.errors.front().message;
    Engine::Object* o = Engine::instantiate(*Engine::Templates::find("Test/Uses"));
    ASSERT_NE(o, nullptr);
    Engine::Object* made = Engine::instantiate(probeOf(o)->m_item);
    ASSERT_NE(made, nullptr);
    // The factory called its object "Made", but instantiating renames it after the path, just as
    // for templates read from text.
    EXPECT_EQ(made->name(), "Coded");
    // A factory cannot be placed: there is no tree to copy.
    auto placed = Engine::TemplateLoader::loadTexts({{"Test/Places", R"({ "root": { "children": [
        { "name": "X", "template": "Test/Coded" } ] } })"}});
    ASSERT_EQ(placed.errors.size(), 1u);
    EXPECT_NE(placed.errors[0].message.find("built in code"), std::string::npos);
}

// Each width takes its edges, as integers or as whole floats, and refuses one past them, fractions and texts.
TEST_F(TemplateLoaderTest, WholeNumbersAreTakenUpToTheEdgesOfTheFieldsTypeAndRefusedPastThem) {
    // One value written to one field; expected is read only when ok is true, so refused rows carry
    // a plain 0.
    struct Case {
        const char* field;
        const char* value;
        bool ok;
        long long expected;
    };
    // The values are JSON source, not C++ numbers, so "255" and "255.0" reach the parser as
    // different tokens and "\"7\"" is a JSON string. The 64-bit edges follow from doubles: -2^63
    // and 2^62 are exact, whereas 2^63 - 1 rounds up to 2^63, one past what long long can hold.
    const std::vector<Case> cases = {
        {"m_byte", "0", true, 0},           {"m_byte", "255", true, 255},
        {"m_byte", "255.0", true, 255},     {"m_byte", "256", false, 0},
        {"m_byte", "-1", false, 0},         {"m_byte", "-0.0", true, 0},
        {"m_short", "-32768", true, -32768}, {"m_short", "32767", true, 32767},
        {"m_short", "-32769", false, 0},    {"m_short", "32768.0", false, 0},
        {"m_unsigned", "4294967295", true, 4294967295LL}, {"m_unsigned", "4294967296", false, 0},
        {"m_unsigned", "-1", false, 0},     {"m_unsigned", "18446744073709551615", false, 0},
        {"m_int", "-2147483648", true, -2147483648LL}, {"m_int", "2147483648", false, 0},
        {"m_int", "-2147483649", false, 0}, {"m_int", "1e300", false, 0},
        {"m_int", "2.5", false, 0},         {"m_int", "\"7\"", false, 0},
        {"m_int", "true", false, 0},
        // 64-bit fields: the value travels as a double, so a maximum that rounds up past the type is refused.
        {"m_long", "-9223372036854775808", true, std::numeric_limits<long long>::min()},
        {"m_long", "4611686018427387904", true, 4611686018427387904LL},
        {"m_long", "9223372036854775807", false, 0}, {"m_long", "9.3e18", false, 0},
        {"m_unsignedLong", "4611686018427387904", true, 4611686018427387904LL},
        {"m_unsignedLong", "18446744073709551615", false, 0}, {"m_unsignedLong", "1.9e19", false, 0},
    };
    std::map<std::string, std::string> files;
    // Each row becomes its own file, named by its index, so a refused value does not hide the
    // result of the others.
    for (size_t i = 0; i < cases.size(); ++i)
        files["Test/Whole/" + std::to_string(i)] = std::string(R"({ "root": { "components": [ { "type": "TestWholeProbe", ")") +
                                                  cases[i].field + "\": " + cases[i].value + " } ] } }";
    auto report = Engine::TemplateLoader::loadTexts(files, true, "Content/Templates/");
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string path = "Test/Whole/" + std::to_string(i);
        const std::string what = std::string(c.field) + " = " + c.value;
        // Searched by path, not by position: only refused rows have errors, and as text "10" sorts
        // before "2", so indices would not line up.
        const Engine::TemplateLoadError* error = nullptr;
        for (const auto& e : report.errors)
            if (e.path == path) error = &e;
        if (!c.ok) {
            ASSERT_NE(error, nullptr) << what;
            EXPECT_NE(error->message.find("(TestWholeProbe)." + std::string(c.field) + ": expected a whole number"),
                      std::string::npos) << what << ": " << error->message;
            // A refused file has no template to instantiate, so the checks below apply to accepted
            // rows only.
            continue;
        }
        ASSERT_EQ(error, nullptr) << what << ": " << error->message;
        auto tmpl = Engine::Resources::loadTemplate(path);
        ASSERT_TRUE(tmpl.has_value()) << what;
        Engine::Object* root = Engine::instantiate(*tmpl);
        WholeProbe* w = root ? root->getComponent<WholeProbe>() : nullptr;
        ASSERT_NE(w, nullptr) << what;
        const std::string field = c.field;
        // Every member is widened to long long for one comparison. The largest accepted unsigned
        // long long among the rows is 2^62, so the cast does not change its value.
        const long long got = field == "m_byte" ? w->m_byte : field == "m_short" ? w->m_short
                              : field == "m_unsigned"                          ? static_cast<long long>(w->m_unsigned)
                              : field == "m_long"                              ? w->m_long
                              : field == "m_unsignedLong"                      ? static_cast<long long>(w->m_unsignedLong)
                                                                               : w->m_int;
        EXPECT_EQ(got, c.expected) << what;
    }
}

// A row of the refusal table. The name becomes the last part of the path, so the ExtendsItself row
// must keep the same name in its text, or it would extend a missing template instead of itself.
struct BrokenCase {
    const char* name;
    const char* text;
    std::vector<const char*> expected;  // parts of the message: the member path and what is wrong
};

TEST_F(TemplateLoaderTest, EachKindOfBrokenFileIsRefusedWithItsFileAndMemberPathAndTheOthersLoad) {
    const std::vector<BrokenCase> cases = {
        {"UnknownType", R"({ "root": { "components": [ { "type": "Nope" } ] } })",
         {"root.components[0].type", "unknown component type 'Nope'"}},
        {"UnknownField", R"({ "root": { "components": [ { "type": "TestProbe", "m_nope": 1 } ] } })",
         {"root.components[0](TestProbe).m_nope", "no template field 'm_nope'"}},
        {"WrongKind", R"({ "root": { "components": [ { "type": "TestProbe", "m_count": "three" } ] } })",
         {"root.components[0](TestProbe).m_count", "whole number"}},
        {"FractionForInteger", R"({ "root": { "components": [ { "type": "TestProbe", "m_count": 1.5 } ] } })",
         {"(TestProbe).m_count", "whole number"}},
        {"BadEnum", R"({ "root": { "components": [ { "type": "TestProbe", "m_mode": "Medium" } ] } })",
         {"(TestProbe).m_mode", "\"Slow\" \"Fast\""}},
        {"BadListItem", R"({ "root": { "components": [ { "type": "TestProbe", "m_steps": [1, "x"] } ] } })",
         {"(TestProbe).m_steps", "[1]"}},
        {"ShortVector", R"({ "root": { "components": [ { "type": "TestProbe", "m_offset": [1, 2] } ] } })",
         {"(TestProbe).m_offset", "3 numbers"}},
        {"BadColour", R"({ "root": { "components": [ { "type": "TestProbe", "m_tint": "#XYZ" } ] } })",
         {"(TestProbe).m_tint", "colour"}},
        {"MissingObject", R"({ "root": { "components": [ { "type": "TestProbe", "m_target": "Panel/Gone" } ] } })",
         {"(TestProbe).m_target", "no object 'Panel/Gone'"}},
        {"ComponentMissing", R"({ "root": { "components": [ { "type": "TestProbe", "m_title": "Panel#TestCaption" } ],
            "children": [ { "name": "Panel" } ] } })",
         {"(TestProbe).m_title", "'Panel' has no TestCaption"}},
        {"ObjectForComponent", R"({ "root": { "components": [ { "type": "TestProbe", "m_title": "Panel" } ],
            "children": [ { "name": "Panel" } ] } })",
         {"(TestProbe).m_title", "takes a component"}},
        {"ComponentOfWrongType", R"({ "root": { "components": [ { "type": "TestProbe", "m_title": "#TestProbe" } ] } })",
         {"(TestProbe).m_title", "is a TestProbe, not a Caption"}},
        {"MissingMethod", R"({ "root": { "components": [ { "type": "TestProbe", "onPing": "#TestProbe.pong" } ] } })",
         {"(TestProbe).onPing", "no method 'pong'"}},
        {"MissingPlaced", R"({ "root": { "children": [ { "name": "X", "template": "Test/Nowhere" } ] } })",
         {"root/X.template", "template 'Test/Nowhere' does not exist"}},
        {"MissingBase", R"({ "extends": "Test/NoBase", "root": {} })", {"root.template", "'Test/NoBase' does not exist"}},
        {"ExtendsItself", R"({ "extends": "Test/Broken/ExtendsItself", "root": {} })", {"places or extends itself"}},
        {"MissingFieldTemplate", R"({ "root": { "components": [ { "type": "TestProbe", "m_item": "Test/Gone" } ] } })",
         {"root#TestProbe.m_item", "template 'Test/Gone' does not exist"}},
        {"OverrideUnknownField", R"({ "root": { "children": [ { "name": "S", "template": "Test/Item",
            "set": { "#TestProbe.m_zzz": 1 } } ] } })",
         {"root/S.set[\"#TestProbe.m_zzz\"]", "no template field 'm_zzz'"}},
        {"OverrideMissingObject", R"({ "root": { "children": [ { "name": "S", "template": "Test/Item",
            "set": { "Gone#TestCaption.text": "x" } } ] } })",
         {"set[\"Gone#TestCaption.text\"]", "no object 'Gone'"}},
        {"UnknownNodeKey", R"({ "root": { "children": [ { "name": "A", "colour": 1 } ] } })", {"root/A.colour", "unknown key"}},
        {"NotJson", R"({ "root": )", {"not JSON"}},
    };
    // The one good file has two uses: the override rows place it, so their fault lies in "set" and
    // not in a missing template, and it shows that broken neighbours do not stop a load.
    std::map<std::string, std::string> files = {{"Test/Item", kItem}};
    for (const auto& c : cases) files[std::string("Test/Broken/") + c.name] = c.text;
    auto report = Engine::TemplateLoader::loadTexts(files, true, "Content/Templates/");

    EXPECT_EQ(report.loaded, (std::vector<std::string>{"Test/Item"}));
    EXPECT_TRUE(Engine::Templates::hasTemplate("Test/Item"));
    // Exactly one error per broken file; a row whose text holds two faults could upset this count.
    ASSERT_EQ(report.errors.size(), cases.size());
    for (const auto& c : cases) {
        const std::string path = std::string("Test/Broken/") + c.name;
        EXPECT_FALSE(Engine::Templates::hasTemplate(path)) << path;
        const Engine::TemplateLoadError* error = nullptr;
        for (const auto& e : report.errors)
            if (e.path == path) error = &e;
        ASSERT_NE(error, nullptr) << path;
        // A result of 0 from rfind at position 0 means the message starts with the file, as in
        // "Content/Templates/Test/Broken/NotJson.json: ". The folder part is the third argument
        // given to loadTexts.
        EXPECT_EQ(error->message.rfind("Content/Templates/" + path + ".json: ", 0), 0u) << error->message;
        for (const char* part : c.expected)
            EXPECT_NE(error->message.find(part), std::string::npos) << c.name << ": " << error->message;
    }
}

// A refusal spreads to the users of a template by both routes, a placed child and a template
// field, so three texts give three errors and nothing loads.
TEST_F(TemplateLoaderTest, ATemplateThatPlacesABrokenOneIsRefusedToo) {
    auto report = Engine::TemplateLoader::loadTexts({
        {"Test/Bad", R"({ "root": { "components": [ { "type": "Nope" } ] } })"},
        {"Test/UsesBad", R"({ "root": { "children": [ { "name": "B", "template": "Test/Bad" } ] } })"},
        {"Test/FieldBad", R"({ "root": { "components": [ { "type": "TestProbe", "m_item": "Test/Bad" } ] } })"},
    });
    EXPECT_TRUE(report.loaded.empty());
    ASSERT_EQ(report.errors.size(), 3u);
    for (const auto& e : report.errors) {
        // Test/Bad has its own cause, the unknown type; only its two users should blame a template
        // that did not load.
        if (e.path == "Test/Bad") continue;
        EXPECT_NE(e.message.find("'Test/Bad' did not load"), std::string::npos) << e.message;
    }
}

TEST_F(TemplateLoaderTest, StringIdsAreReportedForTheValidator) {
    // With false as the second argument the texts are still parsed and checked, and the report is
    // filled, but nothing enters the registry.
    auto report = Engine::TemplateLoader::loadTexts(goodFiles(), false);
    ASSERT_TRUE(report.ok());
    EXPECT_FALSE(Engine::Templates::hasTemplate("Test/Full"));  // not registered when asked not to
    // Only Full writes m_stringId. The other whole number fields, such as m_count, are bound with
    // field and do not appear here.
    ASSERT_EQ(report.stringIds.size(), 1u);
    EXPECT_EQ(report.stringIds[0].path, "Test/Full");
    EXPECT_EQ(report.stringIds[0].id, 2001);
}

}  // namespace

// Files on disk are named by their path below the folder, however the folder is written.
TEST_F(TemplateLoaderTest, AFolderReadFromDiskNamesEachFileByItsPathBelowIt) {
    namespace fs = std::filesystem;
    const std::string dir = TestSupport::makeTempDir("templates");
    for (const auto& [path, text] : goodFiles()) {
        // The paths contain a slash, so the "Test" folder must exist first; opening an ofstream
        // does not create directories.
        fs::create_directories(fs::path(dir + "/" + path).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before it is loaded.
        std::ofstream(dir + "/" + path + ".json") << text;
    }
    // Has no .json ending and must be passed over: it may neither appear in the loaded list nor
    // count as an error.
    std::ofstream(dir + "/Test/notes.txt") << "not a template";
    // The link sits beside the folder, not inside it, so a walk of the folder does not meet it.
    fs::create_directory_symlink(dir, dir + "-link");
    const std::vector<std::string> expected = {"Test/Base", "Test/Full", "Test/Item", "Test/Row"};
    // A trailing slash, a "/./" or a link changes the length and spelling of the folder, so names
    // cut from the full path by simple counting could come out wrong, for example with a leading
    // slash.
    for (const std::string& written : {dir, dir + "/", dir + "/./", dir + "-link"}) {
        SCOPED_TRACE(written);
        // Each spelling starts from an empty cache, so it cannot lean on what the pass before it
        // read.
        Engine::TemplateLoader::clearCache();
        Engine::TemplateLoadReport report = Engine::TemplateLoader::loadDirectory(written, false);
        EXPECT_TRUE(report.ok());
        EXPECT_EQ(report.loaded, expected);
    }
    // Removes the link itself, not the folder it points to. The checks in the loop are EXPECTs,
    // which do not return early, so a failed one still lets this run.
    fs::remove(dir + "-link");
}
