/*
 * Turns the frame's touches and mouse buttons into calls on UI handler components. Each pass
 * updates the canvases, then takes every pointer through processPointer, which raycasts, updates
 * hover, and runs press, drag and release in that order. What must last between frames (one record
 * per pointer, the selection, the settings) sits in a single State. Handlers may destroy objects,
 * change the selection or ask for a reset, so objects are kept as Refs and a reset waits until the
 * pass is over. install must have run for the frame to drive any of this.
 */
#include "Engine/UI/EventSystem.h"

#include <cmath>
#include <map>

#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/UIDrawOrder.h"

namespace Engine {
namespace {

struct State {
    bool installed = false;
    bool enabled = true;
    float dragThreshold = 10.0f;
    // Keyed by finger id, or by -1 - button for the mouse. A pass holds a reference to an entry
    // while handlers run, so the map must not be cleared during one.
    std::map<int, PointerEventData> pointers;
    Ref<Object> selected;
    bool processing = false;
    bool resetAsked = false;  // by a handler during a pass: done after it
};

// Built on first use, so a call made during static initialisation also finds it ready.
State& state() {
    static State s;
    return s;
}

constexpr double kDoubleClickTime = 0.3;

// Whether the screen point falls on the graphic's rect (and inside every mask above it), seen through its
// canvas's event camera.
bool hitsGraphic(const UIDrawItem& item, Vector2 screen) {
    // A graphic without a rect or a root canvas counts as missed, and so does one on a world-space
    // canvas that has no camera to project through.
    const RectTransform* rt = item.graphic->rectTransform();
    if (!rt || !item.rootCanvas) return false;
    const Camera* cam = item.rootCanvas->eventCamera();
    if (item.rootCanvas->renderMode() == Canvas::RenderMode::WorldSpace && !cam) return false;
    if (!RectTransformUtility::rectangleContainsScreenPoint(rt, screen, cam)) return false;
    // One mask that excludes the point is enough to miss, even where the graphic's own rect
    // contains it.
    for (const RectTransform* clip : item.clips)
        if (!RectTransformUtility::rectangleContainsScreenPoint(clip, screen, cam)) return false;
    return true;
}

// Calls every active and enabled T on the target itself, not on its parents; callers find the
// right object first with handlerObject. An exception is logged and the next component still gets
// its call.
template <class T, class F>
void send(Object* target, F&& call) {
    if (!target) return;
    // A handler may destroy its object (or a whole panel) at once; stop as soon as it is gone.
    Ref<Object> alive(target);
    // The count is read again on each turn because a handler may add or remove components.
    for (int i = 0; alive.get() && i < target->componentCount(); ++i) {
        Component* c = target->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<T*>(c)) {
            // Copied before the call: the handler may destroy the target, and the log line still
            // needs its name.
            std::string name = target->name();
            try {
                call(*h);
            } catch (const std::exception& e) {
                Log::exception("UI event handler failed on " + name + ": " + e.what());
            } catch (...) {
                Log::exception("UI event handler failed on " + name + " with an unknown exception");
            }
        }
    }
}

// The object that holds the first handler of T at or above `object`.
template <class T>
Object* handlerObject(Object* object) {
    T* h = EventSystem::findHandler<T>(object);
    if (!h) return nullptr;
    // Handler interfaces are not components themselves, so this casts across to the Component side
    // of the same instance.
    auto* c = dynamic_cast<Component*>(h);
    return c ? c->object() : nullptr;
}

// With A > B > C under the pointer before and A > D now, the common ancestor is A: C then B get
// exit, D gets enter, and A hears nothing. A null hit exits the whole old chain.
void updateEnter(PointerEventData& data, Object* hit) {
    Object* old = data.pointerEnter.get();
    if (old == hit) return;
    // Exit the old chain up to the common ancestor, enter the new one. Both chains are taken before any
    // handler runs, since a handler may destroy objects on them.
    Object* common = nullptr;
    for (Object* a = old; a && !common; a = a->parent())
        for (Object* b = hit; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    std::vector<Ref<Object>> exits, enters;
    for (Object* a = old; a && a != common; a = a->parent()) exits.emplace_back(a);
    for (Object* b = hit; b && b != common; b = b->parent()) enters.emplace_back(b);
    // Stored before the handlers run, so they already see the new object in pointerEnter.
    data.pointerEnter = Ref<Object>(hit);
    for (auto& r : exits)
        send<IPointerExitHandler>(r.get(), [&](IPointerExitHandler& h) { h.onPointerExit(data); });
    // The list was gathered from the hit upwards; walking it backwards enters parents before
    // children.
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        send<IPointerEnterHandler>(it->get(), [&](IPointerEnterHandler& h) { h.onPointerEnter(data); });
}

// The new selection is stored before onDeselect goes out. A handler that asks for the current
// selection while it ends its work, as InputField does, then no longer finds itself and does not
// clear the new one.
void select(Object* object) {
    State& s = state();
    Object* current = s.selected.get();
    if (current == object) return;
    s.selected = Ref<Object>(object);
    // The deselect handler may destroy the object about to be selected; the Ref then yields null
    // and send does nothing.
    Ref<Object> next(object);
    send<IDeselectHandler>(current, [](IDeselectHandler& h) { h.onDeselect(); });
    send<ISelectHandler>(next.get(), [](ISelectHandler& h) { h.onSelect(); });
}

// Handlers run in the middle of this and may destroy anything, so objects are held as Refs and read again
// after every call out.
void processPointer(PointerEventData& data, Vector2 position, bool pressed, bool released) {
    data.delta = position - data.position;
    data.position = position;
    // Cleared on every pass, so the flag never carries over from an earlier event.
    data.used = false;
    // Kept between pointers and frames; only the topmost hit is read, before any handler runs.
    static std::vector<RaycastResult> hits;
    EventSystem::raycastAll(position, hits);
    Ref<Object> hit = hits.empty() ? Ref<Object>() : hits.front().object;
    data.hitGraphic = hits.empty() ? Ref<Graphic>() : hits.front().graphic;
    if (data.button == PointerButton::Left) updateEnter(data, hit.get());

    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero();
        data.dragging = false;
        data.pressPosition = position;
        Ref<Object> press(handlerObject<IPointerDownHandler>(hit.get()));
        if (press) send<IPointerDownHandler>(press.get(), [&](IPointerDownHandler& h) { h.onPointerDown(data); });
        // Looked up after the down handler has run, so it reflects whatever that handler destroyed
        // or disabled. The click object stands in as the press target when nothing takes the down
        // event.
        Object* click = handlerObject<IPointerClickHandler>(hit.get());
        if (!press) press = Ref<Object>(click);
        double now = Time::unscaledTime();
        if (press.get() && press.get() == data.pointerPress.get() && now - data.clickTime < kDoubleClickTime)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = press;
        data.rawPointerPress = hit;
        // Only a candidate for now: no drag handler is called until the pointer passes the
        // threshold.
        data.pointerDrag = Ref<Object>(handlerObject<IDragHandler>(hit.get()));
        // A press elsewhere ends an edit in progress.
        if (state().selected.get() && state().selected.get() != press.get()) select(nullptr);
    }

    // Drag: starts once the pointer moved far enough from where it was pressed.
    if (data.pointerDrag.get() && !pressed) {
        const float t = state().dragThreshold;
        // Squared lengths avoid a root. With a threshold of 10, a move of (8, 6) gives 64 + 36 =
        // 100 and starts the drag; a threshold of 0 starts it on the first pass after the press.
        if (!data.dragging && (position - data.pressPosition).sqrMagnitude() >= t * t) {
            send<IBeginDragHandler>(data.pointerDrag.get(), [&](IBeginDragHandler& h) { h.onBeginDrag(data); });
            data.dragging = true;
            // When a parent takes the drag from a pressed child, such as a list scrolled by one of
            // its buttons, the child gets its pointer-up now and loses the click. An object that
            // handles both press and drag keeps its press and can still be clicked on release.
            if (Object* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
                send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.onPointerUp(data); });
                data.eligibleForClick = false;
                data.pointerPress.reset();
                data.rawPointerPress.reset();
            }
        }
        // pointerDrag is read again because the begin handler may have destroyed it. The pass that
        // begins a drag also sends its first onDrag if the pointer moved.
        if (data.dragging && data.delta.sqrMagnitude() > 0.0f && data.pointerDrag.get())
            send<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(data); });
    }

    if (released) {
        // Handlers still see the press and drag they end; the pointer is cleared after them.
        Ref<Object> press = data.pointerPress;
        Ref<Object> drag = data.pointerDrag;
        send<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.onPointerUp(data); });
        // A click needs the release to lead to the same object that took the press, so sliding off
        // a button before letting go cancels it. The order is up, click, end of drag.
        Object* click = handlerObject<IPointerClickHandler>(hit.get());
        if (press.get() && press.get() == click && data.eligibleForClick)
            send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.onPointerClick(data); });
        if (data.dragging && drag.get())
            send<IEndDragHandler>(drag.get(), [&](IEndDragHandler& h) { h.onEndDrag(data); });
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
        data.pointerDrag.reset();
        data.dragging = false;
    }
}

}  // namespace

// The flag is not cleared by reset, so the hooks are added once however many raycasters are
// enabled.
void EventSystem::install() {
    State& s = state();
    if (s.installed) return;
    s.installed = true;
    Input::install();
    Frame::addEngineHook(eFramePhase::Input, [] { process(); }, 100, "ui pointer routing");
    Frame::addEngineHook(eFramePhase::AfterLateUpdate, [] { Canvas::forceUpdateCanvases(); }, 0, "ui canvas update");
}

bool EventSystem::enabled() { return state().enabled; }
// While off, process returns before it reads any pointer, so presses, hover and selection stay as
// they were.
void EventSystem::setEnabled(bool on) { state().enabled = on; }
float EventSystem::dragThreshold() { return state().dragThreshold; }
void EventSystem::setDragThreshold(float px) {
    // NaN, infinite and negative values are ignored and the old threshold stays.
    if (std::isfinite(px) && px >= 0.0f) state().dragThreshold = px;
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screen) {
    std::vector<RaycastResult> out;
    raycastAll(screen, out);
    return out;
}

void EventSystem::raycastAll(Vector2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    // Scratch lists kept between calls (nothing below calls out to game code).
    static std::vector<UIDrawItem> items;
    UIDrawOrder::collect(items);
    // Whether a canvas takes pointers, asked once per canvas.
    static std::vector<std::pair<const Canvas*, bool>> raycasting;
    // Emptied on every call, since raycasters may be switched on or off between calls.
    raycasting.clear();
    auto takesPointers = [&](const Canvas* c) {
        for (auto& [canvas, yes] : raycasting)
            if (canvas == c) return yes;
        bool yes = GraphicRaycaster::raycastsFor(c);
        raycasting.emplace_back(c, yes);
        return yes;
    };
    // Items come in drawing order, so walking backwards puts the topmost graphic first, which is
    // the one processPointer reads.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget() || !hitsGraphic(*it, screen)) continue;
        // Asked only for graphics the point falls on, since the canvas check walks up the parents.
        if (!takesPointers(g->canvas()) || !CanvasGroup::allowsRaycasts(g->object())) continue;
        out.push_back({Ref<Graphic>(g), Ref<Object>(g->object()), g->depth()});
    }
}

// Tests the rects as they stand, without updating the canvases first as isPointerOverGameObject
// does.
bool EventSystem::isScreenPointOverUI(Vector2 screen) { return !raycastAll(screen).empty(); }

bool EventSystem::isPointerOverGameObject(int pointerId) {
    Canvas::forceUpdateCanvases();
    // Any negative id means the mouse; a finger id that is not among the current touches gives
    // false.
    if (pointerId < 0) return isScreenPointOverUI(Input::mousePosition().xy());
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return isScreenPointOverUI(t.position);
    return false;
}

Object* EventSystem::currentSelectedGameObject() { return state().selected.get(); }
void EventSystem::setSelectedGameObject(Object* object) { select(object); }

void EventSystem::process() {
    State& s = state();
    // A handler that calls process during a pass returns here, so passes never nest.
    if (!s.enabled || s.processing) return;
    s.processing = true;
    // Runs on every way out of the pass. It clears processing before it calls reset, which would
    // otherwise only postpone itself again.
    struct Done {
        State& s;
        ~Done() {
            s.processing = false;
            if (s.resetAsked) {
                s.resetAsked = false;
                EventSystem::reset();
            }
        }
    } done{s};
    Canvas::forceUpdateCanvases();
    // Fingers first; the mouse only when it is a real one.
    for (const Touch& t : Input::touches()) {
        auto [it, fresh] = s.pointers.try_emplace(t.fingerId);
        PointerEventData& data = it->second;
        if (fresh) {
            data.pointerId = t.fingerId;
            // A new pointer starts at its own position, so its first delta is zero and not a jump
            // from the default position.
            data.position = t.position;
        }
        // An earlier finger's handler asked for a reset, so the remaining pointers are not routed.
        if (s.resetAsked) break;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        processPointer(data, t.position, t.phase == TouchPhase::Began, released);
        if (released) {
            // A lifted finger hovers over nothing, so the exits go out before its record is
            // dropped. data is invalid after the erase.
            updateEnter(data, nullptr);
            s.pointers.erase(t.fingerId);
        }
    }
    if (!Input::mouseFromTouch() && !s.resetAsked) {
        Vector2 pos = Input::mousePosition().xy();
        for (int b = 0; b < 3 && !s.resetAsked; ++b) {
            // Buttons 0, 1 and 2 become ids -1, -2 and -3, which keeps them apart from finger ids.
            int id = -1 - b;
            bool pressed = Input::getMouseButtonDown(b), released = Input::getMouseButtonUp(b);
            // Only the left pointer hovers; the others exist while a button is in use.
            if (b != 0 && !pressed && !released && !Input::getMouseButton(b)) continue;
            auto [it, fresh] = s.pointers.try_emplace(id);
            PointerEventData& data = it->second;
            if (fresh) {
                data.pointerId = id;
                // The cast needs PointerButton's values to follow Input's button numbers.
                data.button = static_cast<PointerButton>(b);
                data.position = pos;
            }
            processPointer(data, pos, pressed, released);
        }
    }
}

// During a pass this only leaves a request, because processPointer still uses a record in the map.
// Otherwise everything goes at once, with no exit or deselect calls, and the settings return to
// their defaults.
void EventSystem::reset() {
    State& s = state();
    if (s.processing) {
        s.resetAsked = true;
        return;
    }
    s.pointers.clear();
    s.selected.reset();
    s.enabled = true;
    s.dragThreshold = 10.0f;
}

}  // namespace Engine
