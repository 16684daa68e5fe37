/*
 * Spins a reel of five cells and checks how it lays them out, feeds them items and lands a chosen
 * target in the centre. Items are copies of a template and carry a running number, so a test can
 * tell one from another. Settings on the selector are made first, then initialize() links and
 * fills the cells, and run() starts the spin, which advances as the driver steps. The selector
 * moves through acceleration, constant speed, deceleration and selection, and calls back when the
 * target has landed.
 */
#include <gtest/gtest.h>

#include "Corvex/Slot/UISlotSelector.h"
#include "Corvex/Slot/UISlotSelectorSample.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace Corvex;

namespace {

class NumberItem : public UISlotSelectorNodeItem {
public:
    void copy(const UISlotSelectorNodeItem& item) override {
        // An item of another type is ignored and leaves the value as it was.
        if (auto* other = dynamic_cast<const NumberItem*>(&item)) value = other->value;
    }
    int value = 0;
};

class SlotTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Restarted for each test, so the numbers handed to the template's copies begin at 1
        // again.
        s_next = 0;
        m_prefab = Engine::Template("Test/SlotItem", [] {
            Engine::Object* o = Engine::Object::create("SlotItem");
            Engine::RectTransform::ensure(o);
            o->addComponent<NumberItem>()->value = ++s_next;
            return o;
        });
        m_selector = Engine::Object::create("Reel")->addComponent<UISlotSelector>();
        for (int i = 0; i < 5; ++i) {
            Engine::Object* cell = Engine::Object::create("Cell" + std::to_string(i), m_selector->object());
            // All cells are 100 high, the spacing that the expected positions in the layout test
            // rest on.
            Engine::RectTransform::ensure(cell)->setSizeDelta({100, 100});
            m_selector->m_maskNodeList.emplace_back(cell->addComponent<UISlotSelectorNode>());
        }
    }

    // Gives the cells in their linked order, top first. Wrapping changes that order during a spin,
    // so callers fetch it anew instead of keeping an old copy.
    std::vector<UISlotSelectorNode*> linked() const {
        std::vector<UISlotSelectorNode*> out;
        for (auto& n : m_selector->linkedNodes()) out.push_back(n.get());
        return out;
    }

    // Makes the item a spin should land on. Its running number is replaced by a value the test can
    // recognise, and its object is switched off so it does not show by itself.
    NumberItem* makeTarget(int value) {
        auto* target = dynamic_cast<NumberItem*>(UISlotSelectorNodeItemBuffer::instanceNodeItem(m_prefab));
        target->value = value;
        target->object()->setActive(false);
        return target;
    }

    static inline int s_next = 0;
    Engine::Template m_prefab;
    UISlotSelector* m_selector = nullptr;
};

}  // namespace

TEST_F(SlotTest, CellsStandTopToBottomAndTakeBufferItemsInTurn) {
    // Must be set before initialize(), which fills the buffer and the cells from it.
    m_selector->m_bufferCount = 3;
    m_selector->initialize(m_prefab);
    std::vector<float> ys;
    for (auto* cell : linked()) ys.push_back(cell->transform()->localPosition().y);
    // Five cells, 100 apart and centred on 0: the first sits at 200 and the last at -200, with the
    // third in the middle.
    EXPECT_EQ(ys, (std::vector<float>{200, 100, 0, -100, -200}));
    EXPECT_EQ(linked().front(), m_selector->m_maskNodeList.back().get()) << "linked in reverse list order";

    const auto& items = m_selector->buffer().items();
    ASSERT_EQ(items.size(), 3u);
    const auto cells = linked();
    EXPECT_EQ(cells[0]->nodeItem(), items[0].get());
    EXPECT_EQ(cells[2]->nodeItem(), items[2].get());
    // Three items serve five cells in turn, so cells 3 and 4 get items 0 and 1 again. An object
    // has one parent, so the item itself moves to the later cell, while the earlier cell still
    // points to it.
    EXPECT_EQ(cells[3]->nodeItem(), items[0].get());
    EXPECT_EQ(items[0]->object()->parent(), cells[3]->object()) << "handed out again: moves to the later cell";
    EXPECT_EQ(cells[4]->nodeItem(), items[1].get());
    EXPECT_EQ(m_selector->buffer().parent()->name(), "Buffers");
    EXPECT_FALSE(m_selector->isRunning());
}

TEST_F(SlotTest, DefaultSettingsSelectAtTheFirstFrameOfDeceleration) {
    m_selector->m_constantStepTime = 0.05f;
    m_selector->m_initA = 100.0f;
    m_selector->initialize(m_prefab);
    m_selector->run(makeTarget(99), [] {});
    int frames = 0;
    // The frame limit keeps a reel that never slows down from hanging the test; the assertion
    // after the loop then reports it.
    while (m_selector->step() != UISlotSelector::eStep::Deceleration && frames < 200) {
        Engine::Driver::step(0.02f);
        ++frames;
    }
    ASSERT_EQ(m_selector->step(), UISlotSelector::eStep::Deceleration);
    Engine::Driver::step(0.02f);
    EXPECT_EQ(m_selector->step(), UISlotSelector::eStep::Select);
}

TEST_F(SlotTest, SpinLandsTheTargetExactlyInTheCentreOnce) {
    m_selector->m_initA = 1000.0f;
    m_selector->m_maxV = 500.0f;
    m_selector->m_constantStepTime = 0.5f;
    m_selector->m_decelerationThrashHold = 100.0f;
    m_selector->initialize(m_prefab);
    std::vector<UISlotSelectorNodeItem*> before;
    // Remembers the items from before the spin, to tell kept ones from fresh ones later.
    for (auto* cell : linked()) before.push_back(cell->nodeItem());

    NumberItem* target = makeTarget(77);
    // A reference that tests false once the object is destroyed, so the target's fate can be
    // checked without touching a dangling pointer.
    Engine::Ref<Engine::Object> targetObject(target->object());
    int landed = 0;
    m_selector->run(target, [&] { ++landed; });
    bool keptWhileSpeedingUp = true;
    bool freshItemInConstant = false;
    int frames = 0;
    while (m_selector->isRunning() && frames < 2000) {
        // Step, top cell and its item are read before the frame runs, because the frame may change
        // all three.
        const auto step = m_selector->step();
        UISlotSelectorNode* top = linked().front();
        UISlotSelectorNodeItem* topItem = top->nodeItem();
        Engine::Driver::step(1.0f / 60.0f);
        ++frames;
        if (linked().front() != top) {  // a cell wrapped to the top
            // While speeding up, the cell that wraps to the top must hold one of the items from
            // before the spin.
            if (step == UISlotSelector::eStep::Acceleration)
                keptWhileSpeedingUp = keptWhileSpeedingUp && linked().front()->nodeItem() != nullptr &&
                                      std::find(before.begin(), before.end(), linked().front()->nodeItem()) != before.end();
            // At constant speed new items are fed in, so at some wrap the new top must differ from
            // the item that was on top a frame earlier.
            if (step == UISlotSelector::eStep::Constant && linked().front()->nodeItem() != topItem)
                freshItemInConstant = true;
        }
    }
    EXPECT_FALSE(m_selector->isRunning());
    EXPECT_TRUE(keptWhileSpeedingUp);
    EXPECT_TRUE(freshItemInConstant);
    EXPECT_EQ(landed, 1);
    ASSERT_NE(m_selector->selectNode(), nullptr);
    // The landing is exact: the chosen cell ends at 0, not merely near it.
    EXPECT_FLOAT_EQ(m_selector->selectNode()->transform()->localPosition().y, 0.0f);
    auto* shown = dynamic_cast<NumberItem*>(m_selector->selectNode()->nodeItem());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->value, 77);
    // The target's object is gone by now, yet the cell shows 77. After run() the caller must not
    // go on using the target it passed.
    EXPECT_FALSE(targetObject);
    // Further frames after the landing must not raise the callback again.
    Engine::Driver::run(10);
    EXPECT_EQ(landed, 1);
}

TEST_F(SlotTest, OutOfRangeCellIsAnAssertionAndNone) {
    m_selector->initialize(m_prefab);
    Engine::LogCapture log;
    EXPECT_EQ(m_selector->getMaskNodeItem(-1), nullptr);
    EXPECT_TRUE(log.contains("Invalid nodeIndex -1"));
    // With five cells the valid indexes are 0 to 4, so 5 is the first one past the end.
    EXPECT_EQ(m_selector->getMaskNodeItem(5), nullptr);
    EXPECT_NE(m_selector->getMaskNodeItem(0), nullptr);
}

TEST_F(SlotTest, SampleButtonComesBackAfterTheLanding) {
    m_selector->m_initA = 1000.0f;
    m_selector->m_maxV = 500.0f;
    m_selector->m_constantStepTime = 0.2f;
    Engine::Object* o = Engine::Object::create("Sample");
    auto* sample = o->addComponent<UISlotSelectorSample>();
    sample->m_selector = m_selector;
    sample->m_nodeItemPrefab = m_prefab;
    auto* button = Engine::Object::create("Change", o)->addComponent<Engine::Button>();
    sample->m_changeButton = button;
    Engine::Driver::step();  // start: the reel is laid out
    ASSERT_EQ(m_selector->linkedNodes().size(), 5u);
    sample->onChange();
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(m_selector->isRunning());
    // Returns as soon as the reel stops. No frame is run between that and the check below, so the
    // button must be back by the time the reel reports it is no longer running.
    Engine::Driver::runUntil([&] { return !m_selector->isRunning(); }, 2000);
    EXPECT_TRUE(button->interactable());
}
