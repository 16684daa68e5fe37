/*
 * Tests the text counters that follow currency and ticket changes, and the components that fill a
 * text from the string table. A change in the user model raises an event carrying the old and new
 * values; a matching counter then counts its text towards the new value over several frames, or
 * writes it at once. The fixture creates a counter beside a text and samples that text frame by
 * frame. Counters also write the current value when enabled, which several tests use by switching
 * the object off and on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/UI/TextCounter/GoldCollectTextCounterListener.h"
#include "Scripts/UI/TextCounter/GoldTextCounterListener.h"
#include "Scripts/UI/TextCounter/PVPPointCounterListener.h"
#include "Scripts/UI/TextCounter/TextMeshStringTableApplyer.h"
#include "Scripts/UI/TextCounter/TicketTextCounterListener.h"
#include "Scripts/UI/TextCounter/UIStringTableApplyer.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserTicket.h"
#include "tests/support/UserModuleFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Remembers the text of the counter made last, which is the one run() samples.
class TextCounterTest : public UserModuleFixture {
protected:
    void TearDown() override {
        // The time scale is global, so a test that stops it would otherwise freeze the ones after
        // it.
        Engine::Time::setTimeScale(1.0f);
        UserModuleFixture::TearDown();
    }

    // A counter on a new text object, run for one frame so that it listens.
    template <class T>
    T* counter(eTextLerpEvent type) {
        // Each call replaces m_text. A test with two counters must keep its own pointer to the
        // earlier text. The event type is set before the first frame.
        Engine::Object* o = Engine::Object::create("Count");
        m_text = o->addComponent<Engine::Text>();
        T* c = o->addComponent<T>();
        c->setEventType(type);
        Engine::Driver::step(0.1f);
        return c;
    }
    // The text after each of `frames` frames of 0.05 s.
    Texts run(int frames) {
        Texts out;
        for (int i = 0; i < frames; ++i) {
            Engine::Driver::step(0.05f);
            out.push_back(m_text->text());
        }
        return out;
    }
    static UserCurrency& wallet() { return User::instance().userCurrency(); }

    Engine::Text* m_text = nullptr;
};

}  // namespace

TEST_F(TextCounterTest, GoldCountsUpOnUnscaledTimeWhileGameTimeIsStopped) {
    // Set before the counter exists, so the starting amount is written directly and not counted up
    // to.
    wallet().setGold(1000);
    counter<GoldTextCounterListener>(eTextLerpEvent::Gold);
    EXPECT_EQ(m_text->text(), "1,000");  // written when enabled
    Engine::Time::setTimeScale(0.0f);
    wallet().increaseGold(350);
    const Texts texts = run(10);
    EXPECT_EQ(texts.back(), "1,350");
    // Rising values in "#,##0" over 0.35 s, then it stays.
    std::vector<long long> values;
    // Commas are removed before parsing because stoll stops at the first character that isn't a
    // digit: "1,350" would read as 1.
    for (const auto& t : texts) {
        std::string digits;
        for (char ch : t)
            if (ch != ',') digits += ch;
        values.push_back(std::stoll(digits));
    }
    // Samples are 0.05 s apart, so index 2 is at 0.15 s, still on the way, and index 6 is at 0.35
    // s, where the count must have arrived.
    EXPECT_GT(values[0], 1000);
    EXPECT_LT(values[2], 1350);
    // Equal neighbours are allowed, since the value repeats once the count is over.
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
    EXPECT_EQ(values[6], 1350);
}

TEST_F(TextCounterTest, ANewEventCutsTheCountShortAndStartsFromItsOwnFrom) {
    wallet().setGold(0);
    auto* c = counter<GoldTextCounterListener>(eTextLerpEvent::Gold);
    wallet().increaseGold(1000);
    // Two frames are 0.1 s, so the count to 1,000 is still going when the next change comes.
    run(2);
    EXPECT_TRUE(c->isCounting());
    // The new count begins at the model's previous 1,000 and not at the number on screen. Ten
    // frames are 0.5 s, enough to finish it.
    wallet().setGold(5000);  // from 1,000 to 5,000
    const Texts texts = run(10);
    EXPECT_EQ(texts.back(), "5,000");
    EXPECT_FALSE(c->isCounting());
}

TEST_F(TextCounterTest, AHiddenCounterWritesTheFinalValueAndShowingItRewritesTheGold) {
    wallet().setGold(10);
    auto* c = counter<GoldTextCounterListener>(eTextLerpEvent::Gold);
    c->object()->setActive(false);
    // An inactive object gets no frames to count in, so the final value, 10 + 1,234,567, is
    // written straight away.
    wallet().increaseGold(1'234'567);
    EXPECT_EQ(m_text->text(), "1,234,577");
    // A wrong text is planted to prove that enabling writes the amount again.
    m_text->setText("stale");
    c->object()->setActive(true);
    EXPECT_EQ(m_text->text(), "1,234,577");
}

TEST_F(TextCounterTest, CountersListenOnlyToTheirOwnValue) {
    wallet().setPVPPoint(40);
    counter<PVPPointCounterListener>(eTextLerpEvent::PVPPoint);
    EXPECT_EQ(m_text->text(), "40");
    // A gold change must leave the point counter alone; the change to its own value then gives 40
    // + 2,000.
    wallet().increaseGold(500);
    run(10);
    EXPECT_EQ(m_text->text(), "40");
    wallet().increasePVPPoint(2000);
    run(10);
    EXPECT_EQ(m_text->text(), "2,040");
}

TEST_F(TextCounterTest, ImmediateEventsWriteAtOnceAndADisposedCounterStopsListening) {
    auto* c = counter<GoldCollectTextCounterListener>(eTextLerpEvent::Gold);
    // Raised by hand with 0 as the old value, 77 as the new one and the immediate flag set. The
    // text must change without a frame.
    Corvex::Events::EventManagerEx::Invoke(
        Corvex::Events::EventManager::Allocate<UITextLerpEventArgs>()->Config(eTextLerpEvent::Gold, 0, 77, true, {}));
    EXPECT_EQ(m_text->text(), "77");
    // Disposing leaves the last text in place; the gold change after it must not be written.
    c->Dispose();
    wallet().increaseGold(5);
    run(10);
    EXPECT_EQ(m_text->text(), "77");
}

TEST_F(TextCounterTest, TicketCountersMatchTheirTicketAndShowTheMaximum) {
    User::instance().userTicket().setTicket(1, 3);
    User::instance().userTicket().setTicket(2, 4);
    Engine::Object* o = Engine::Object::create("Ticket");
    Engine::Text* pvpText = o->addComponent<Engine::Text>();
    auto* pvp = o->addComponent<TicketTextCounterListener>();
    pvp->setEventType(eTextLerpEvent::Ticket);
    pvp->setTicketId(1);  // row maxCount 10
    // Switching off and on makes the counter write again now that its ticket id is known.
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(pvpText->text(), "3/10");

    auto* summon = counter<TicketTextCounterListener>(eTextLerpEvent::Ticket);
    summon->setTicketId(2);  // no maximum
    Engine::Text* summonText = m_text;
    // A marker text that no count could produce, so any write caused by the other ticket's event
    // would be noticed.
    summonText->setText("?");

    // Ticket 1 goes from 3 to 8, shown with its maximum. Ticket 2 later goes from 4 to 6 and is
    // shown as a bare number.
    User::instance().userTicket().acquireTicket(1, 5);
    run(10);
    EXPECT_EQ(pvpText->text(), "8/10");
    EXPECT_EQ(summonText->text(), "?");  // another ticket's event

    User::instance().userTicket().acquireTicket(2, 2);
    run(10);
    EXPECT_EQ(summonText->text(), "6");
    EXPECT_EQ(pvpText->text(), "8/10");
}

TEST_F(TextCounterTest, ATicketCounterWithoutAnIdNeverChanges) {
    auto* none = counter<TicketTextCounterListener>(eTextLerpEvent::Ticket);
    m_text->setText("-");
    // The event type matches, but a counter with no id must refuse ticket 0 too, or an unset id
    // would pass as a real one.
    EXPECT_FALSE(none->canLerp(eTextLerpEvent::Ticket, {0}));
    User::instance().userTicket().acquireTicket(1, 1);
    // The write on enabling has to be skipped as well, not just the one caused by events.
    none->object()->setActive(false);
    none->object()->setActive(true);
    run(10);
    EXPECT_EQ(m_text->text(), "-");
}

TEST_F(TextCounterTest, AMissingTextIsAnAssertionLine) {
    // The capture begins before the component is added, because the message may be logged during
    // that call.
    Engine::LogCapture log;
    Engine::Object::create("Bare")->addComponent<GoldTextCounterListener>();
    EXPECT_TRUE(log.contains("Assertion failed: m_text is null"));
}

TEST_F(TextCounterTest, AppliersFillTheirTextOnceFromTheStringTable) {
    // Installs default settings, under which the English column is expected, and unloads them at
    // the end so they don't carry over to other tests.
    GameSettings::setInstance(GameSettings{});
    LocalManager::instance()->loadJson(R"([{"id":321,"Kr":"낚시","En":"Fishing"}])");
    Engine::Object* o = Engine::Object::create("Label");
    auto* text = o->addComponent<Engine::Text>();
    o->addComponent<UIStringTableApplyer>()->setStringId(321);
    Engine::Object* m = Engine::Object::create("Sign");
    auto* mesh = m->addComponent<Engine::TextMesh>();
    m->addComponent<TextMeshStringTableApplyer>()->setStringId(321);
    // The texts are filled during this frame. The one after the manual change must leave that
    // change alone.
    Engine::Driver::step(0.1f);
    EXPECT_EQ(text->text(), "Fishing");
    EXPECT_EQ(mesh->text(), "Fishing");
    text->setText("changed");
    Engine::Driver::step(0.1f);
    EXPECT_EQ(text->text(), "changed");
    GameSettings::unload();
}

TEST_F(TextCounterTest, LayoutFilesSetTheCountersAndAppliers) {
    const auto report = Engine::TemplateLoader::loadTexts({{"Test/UI/TicketLabel", R"({ "root": { "name": "TicketLabel",
        "components": [ { "type": "Text" }, { "type": "TicketTextCounterListener", "m_eventType": "Ticket", "m_ticketId": 1 } ],
        "children": [ { "name": "Title", "components": [ { "type": "Text" }, { "type": "UIStringTableApplyer", "m_stringId": 321 } ] } ] } })"}});
    // The message after the assertion is evaluated on failure alone, so front() isn't called on an
    // empty error list.
    ASSERT_TRUE(report.ok()) << report.errors.front().message;
    // An enum name the field doesn't know must make loading fail, with the field named in the
    // message, instead of falling back to a default.
    const auto refused = Engine::TemplateLoader::loadTexts({{"Test/UI/BadLabel", R"({ "root": { "name": "BadLabel",
        "components": [ { "type": "GoldTextCounterListener", "m_eventType": "Silver" } ] } })"}});
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.errors.front().message.find("m_eventType"), std::string::npos);

    auto tmpl = Engine::Templates::find("Test/UI/TicketLabel");
    ASSERT_TRUE(tmpl.has_value());
    // Checks a copy made from the template, so it shows that the values in the layout reach live
    // components, the child's included.
    Engine::Object* copy = Engine::instantiate(*tmpl);
    ASSERT_NE(copy, nullptr);
    auto* ticket = copy->getComponent<TicketTextCounterListener>();
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->eventType(), eTextLerpEvent::Ticket);
    EXPECT_EQ(ticket->ticketId(), 1);
    Engine::Object* title = copy->transform()->find("Title")->object();
    EXPECT_EQ(title->getComponent<UIStringTableApplyer>()->stringId(), 321);
    // Both the registration and the loader's cache outlive the test unless they are removed here.
    Engine::Templates::unregisterTemplate("Test/UI/TicketLabel");
    Engine::TemplateLoader::clearCache();
}
