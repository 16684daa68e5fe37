/*
 * Ends a step when the player presses one tagged button. The button is looked for in initialize,
 * again in begin, and then once a frame until a deadline. Once it is bound, the focus circle is
 * sent to it and a second routine watches that it stays present and active. A press and a lost
 * button both end in complete, removeListener and close, and isCompleted lets only the first of
 * them through. Dispose undoes what the step changed on the button, which normally lives on after
 * the step.
 */
#include "Scripts/Tutorial/ClickTutorial.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransform.h"

Engine::Button* ClickTutorial::button() const { return m_button.get(); }

void ClickTutorial::initialize(const TutorialCreateData& createData) {
    // The base call stores m_tutorialRow, which bindTarget needs for the tag, so it comes first.
    Tutorial::initialize(createData);
    // The button may still be on its way (its window opening); begin() looks again after the open delay.
    bindTarget();
}

// While m_button resolves, further calls return true and change nothing. The m_prev values
// therefore keep the settings from before the step, and the listener is added once.
bool ClickTutorial::bindTarget() {
    if (m_button.get()) return true;
    if (!m_tutorialRow) return false;
    Engine::Object* target = Engine::Object::findWithTag(m_tutorialRow->tagName);
    Engine::Button* button = target ? target->getComponent<Engine::Button>() : nullptr;
    if (!button) return false;
    m_button = button;
    Engine::Canvas* canvas = target->getComponent<Engine::Canvas>();
    if (canvas) {
        m_prevOverrideSorting = canvas->overrideSorting();
        m_prevSortingOrder = canvas->sortingOrder();
        m_prevPixelPerfect = canvas->pixelPerfect();
    } else {
        canvas = target->addComponent<Engine::Canvas>();
        m_addedCanvas = true;
    }
    canvas->setPixelPerfect(false);
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(1);
    m_buttonCanvas = canvas;
    Engine::GraphicRaycaster* raycaster = target->getComponent<Engine::GraphicRaycaster>();
    if (!raycaster) {
        raycaster = target->addComponent<Engine::GraphicRaycaster>();
        m_addedRaycaster = true;
    }
    m_buttonRaycaster = raycaster;
    // The listener holds a Ref instead of this, so a press that arrives after the step has gone
    // finds null and does nothing.
    Engine::Ref<ClickTutorial> self(this);
    m_listenerId = button->onClick().addListener([self] {
        if (ClickTutorial* t = self.get()) t->onClick();
    });
    return true;
}

void ClickTutorial::begin() {
    if (bindTarget()) beginOnTarget();
    else startRoutine(coWaitTarget(Engine::Ref<ClickTutorial>(this)));
}

Engine::Routine ClickTutorial::coWaitTarget(Engine::Ref<ClickTutorial> self) {
    // Measured in real time, because the row may have set the time scale to 0 and a scaled clock
    // would then never reach the limit.
    const double until = Engine::Time::realtimeSinceStartup() + kTargetWait;
    while (true) {
        co_await Engine::nextFrame();
        ClickTutorial* t = self.get();
        if (!t || t->isCompleted()) co_return;
        // Binding is tried before the deadline is checked, so a button that turns up on the last
        // frame still counts. With a start at 20.0 s, the first frame at or after 21.0 s without a
        // button ends the step.
        if (t->bindTarget()) {
            t->beginOnTarget();
            co_return;
        }
        if (Engine::Time::realtimeSinceStartup() >= until) {
            t->completeWithoutTarget("is not on screen");
            co_return;
        }
    }
}

void ClickTutorial::beginOnTarget() {
    Engine::Button* button = m_button.get();
    Engine::RectTransform* rect = button ? button->object()->getComponent<Engine::RectTransform>() : nullptr;
    keepTextOffTarget(rect);
    // The lambda keeps its own Ref to the block and does not need the step. The block goes off
    // when the circle settles: after the tween, or at once when there is no circle, no rect or no
    // fade time.
    Engine::Ref<Engine::Object> block = m_objBlock;
    focusOn(rect, [block] {
        if (Engine::Object* o = block.get()) o->setActive(false);
    });
    startRoutine(coWatchTarget(Engine::Ref<ClickTutorial>(this)));
}

Engine::Routine ClickTutorial::coWatchTarget(Engine::Ref<ClickTutorial> self) {
    while (true) {
        co_await Engine::nextFrame();
        ClickTutorial* t = self.get();
        if (!t || t->isCompleted()) co_return;
        Engine::Button* button = t->m_button.get();
        // A button that is only hidden, for example with its parent window, counts as gone too,
        // since it can no longer be pressed.
        if (!button || !button->object()->activeInHierarchy() || button->object()->isDestroying()) {
            t->completeWithoutTarget("went away before it was pressed");
            co_return;
        }
    }
}

namespace {
struct WorldBox {
    float minX, minY, maxX, maxY;
};
// Starts from the first corner and widens over the rest, so the corner order does not matter. A
// rotated rect gives its enclosing upright box.
WorldBox worldBox(const Engine::RectTransform& rect) {
    const auto corners = rect.worldCorners();
    WorldBox b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        b.minX = std::min(b.minX, c.x);
        b.minY = std::min(b.minY, c.y);
        b.maxX = std::max(b.maxX, c.x);
        b.maxY = std::max(b.maxY, c.y);
    }
    return b;
}
// The comparisons are strict, so boxes that only share an edge do not overlap: x from 0 to 2
// against x from 2 to 5 fails on 2 < 2.
bool overlaps(const WorldBox& a, const WorldBox& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}
}  // namespace

void ClickTutorial::keepTextOffTarget(Engine::RectTransform* target) {
    Engine::RectTransform* box = m_textBox.get();
    if (!box || !target) return;
    if (!overlaps(worldBox(*box), worldBox(*target))) return;
    // The button draws above the step: a box under it would hide the text that names it.
    const Engine::Vector2 at = box->anchoredPosition();
    // Mirrors the box about its anchor: y 300 becomes -300 and x stays. The test after it only
    // reports, and the box keeps the mirrored place either way.
    box->setAnchoredPosition({at.x, -at.y});
    if (overlaps(worldBox(*box), worldBox(*target)))
        Corvex::Console::warning("Tutorial {0}: the text box covers the button on either side", tutorialId());
}

void ClickTutorial::completeWithoutTarget(const char* why) {
    // The step may already have been completed by a press, and then no error is logged.
    if (isCompleted()) return;
    const int id = m_tutorialRow ? m_tutorialRow->id : 0;
    const std::string tag = m_tutorialRow ? m_tutorialRow->tagName : std::string();
    Corvex::Console::error("Tutorial {0}: the button tagged {1} {2}, the step completes without it", id, tag,
                           std::string(why));
    complete();
    removeListener();
    close();
}

void ClickTutorial::onClick() {
    if (isCompleted()) return;
    complete();
    removeListener();
    close();
}

void ClickTutorial::removeListener() {
    if (Engine::Button* button = m_button.get(); button && m_listenerId >= 0) button->onClick().removeListener(m_listenerId);
    // With the id back at -1, the call from Dispose does nothing when a press has already removed
    // the listener.
    m_listenerId = -1;
}

void ClickTutorial::Dispose(bool disposing) {
    if (disposing) {
        removeListener();
        // Only what the step added goes; a canvas the button had of its own gets its settings back.
        if (Engine::GraphicRaycaster* raycaster = m_buttonRaycaster.get(); raycaster && m_addedRaycaster)
            Engine::Object::destroy(raycaster);
        if (Engine::Canvas* canvas = m_buttonCanvas.get()) {
            if (m_addedCanvas) {
                Engine::Object::destroy(canvas);
            } else {
                canvas->setOverrideSorting(m_prevOverrideSorting);
                canvas->setSortingOrder(m_prevSortingOrder);
                canvas->setPixelPerfect(m_prevPixelPerfect);
            }
        }
        // The base class tests for a repeated Dispose only after this block has run, so the
        // cleared refs are what make a second pass through it do nothing.
        m_buttonRaycaster.reset();
        m_buttonCanvas.reset();
    }
    Tutorial::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<ClickTutorial> kTemplateFields = Engine::TemplateFields<ClickTutorial>("ClickTutorial")
                                                                  .base<Tutorial>()
                                                                  .field("m_objBlock", &ClickTutorial::m_objBlock)
                                                                  .field("m_textBox", &ClickTutorial::m_textBox)
                                                                  .method("onClick", &ClickTutorial::onClick);
}  // namespace
