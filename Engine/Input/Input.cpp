/*
 * Raw events are queued by the inject functions and change nothing the getters report until
 * beginFrame drains the queue into the shared State. Installing the frame hook makes beginFrame
 * part of the input phase, and enqueue does that on first use. Beginning a frame clears the
 * one-frame flags, applies queued events in order, holds back those that would change the same
 * finger, button or key twice, then picks finger or real mouse as the reported pointer.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "Engine/Core/Application.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, MousePosition, MouseButton, Key, Text };

// Which fields carry meaning depends on kind: a cancel has no position, a mouse move has no id,
// and text is filled in only for Text.
struct Event {
    EventKind kind;
    int id = 0;  // finger, button or key code
    Vector2 position;
    bool down = false;
    std::string text;
    bool installed = false;
};

constexpr int kButtons = 3;

// Held persists across frames, while down and up mark the single frame in which held flipped.
struct ButtonState {
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
};

// The real mouse is kept apart from the shown one, so its position and buttons are intact when the
// last finger leaves.
struct State {
    std::vector<Event> queue;
    std::vector<Touch> touches;
    Vector2 mouse;         // the real mouse
    ButtonState buttons;   // the real mouse
    Vector2 shownMouse;    // what the frame reports (the finger while one is down)
    ButtonState shownButtons;
    bool fromTouch = false;
    bool simulate = true;
    std::unordered_set<int> keysHeld, keysDown, keysUp;
    std::string text;
    bool installed = false;
};

// Built on first call, so events can be injected before any explicit setup.
State& state() {
    static State s;
    return s;
}

// The pointer goes into the touches vector, so it is good only until a touch is added or erased.
Touch* findTouch(State& s, int finger) {
    for (Touch& t : s.touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

// Button numbers index fixed arrays. The getters test this first and rely on && to skip the array
// read for a bad number.
bool validButton(int button) { return button >= 0 && button < kButtons; }

}  // namespace

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::getTouch(int index) {
    const State& s = state();
    if (index < 0 || index >= static_cast<int>(s.touches.size())) {
        Log::error("Input.getTouch: index " + std::to_string(index) + " out of range");
        return Touch{};
    }
    return s.touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return state().touches; }

Vector3 Input::mousePosition() { return Vector3(state().shownMouse); }
bool Input::getMouseButton(int b) { return validButton(b) && state().shownButtons.held[b]; }
bool Input::getMouseButtonDown(int b) { return validButton(b) && state().shownButtons.down[b]; }
bool Input::getMouseButtonUp(int b) { return validButton(b) && state().shownButtons.up[b]; }
bool Input::mouseFromTouch() { return state().fromTouch; }
void Input::setSimulateMouseWithTouches(bool on) { state().simulate = on; }
bool Input::simulateMouseWithTouches() { return state().simulate; }

// Fingers are checked as well as the shown left button, because the button says nothing of them
// when simulation is off, and with it on reflects just the first finger. A second finger still
// down keeps the pointer held after the first has ended.
bool Input::isPointerHeld() {
    if (getMouseButton(0)) return true;
    for (const Touch& t : state().touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

bool Input::getKey(KeyCode k) { return state().keysHeld.count(static_cast<int>(k)) > 0; }
bool Input::getKeyDown(KeyCode k) { return state().keysDown.count(static_cast<int>(k)) > 0; }
bool Input::getKeyUp(KeyCode k) { return state().keysUp.count(static_cast<int>(k)) > 0; }
bool Input::anyKey() { return !state().keysHeld.empty() || isPointerHeld(); }
// Touches count here only through the simulated left button, so a second finger landing does not
// register.
bool Input::anyKeyDown() {
    const State& s = state();
    if (!s.keysDown.empty()) return true;
    for (int b = 0; b < kButtons; ++b)
        if (s.shownButtons.down[b]) return true;
    return false;
}
const std::string& Input::inputString() { return state().text; }

// The flag keeps a second call from registering the hook again, which would run beginFrame twice a
// frame and wipe down and up before they were seen.
void Input::install() {
    State& s = state();
    if (s.installed) return;
    s.installed = true;
    Frame::addEngineHook(eFramePhase::Input, [] { beginFrame(); }, -100, "input state");
}

namespace {
void enqueue(Event e) {
    Input::install();
    state().queue.push_back(std::move(e));
}
}  // namespace

void Input::injectTouchDown(int f, Vector2 p) { enqueue({EventKind::TouchDown, f, p, true, {}}); }
void Input::injectTouchMove(int f, Vector2 p) { enqueue({EventKind::TouchMove, f, p, true, {}}); }
void Input::injectTouchUp(int f, Vector2 p) { enqueue({EventKind::TouchUp, f, p, false, {}}); }
void Input::injectTouchCancel(int f) { enqueue({EventKind::TouchCancel, f, {}, false, {}}); }
void Input::injectMousePosition(Vector2 p) { enqueue({EventKind::MousePosition, 0, p, false, {}}); }
// Checked here because beginFrame uses the number as an array index without testing it again.
void Input::injectMouseButton(int b, bool down) {
    if (!validButton(b)) {
        Log::error("Input.injectMouseButton: no button " + std::to_string(b));
        return;
    }
    enqueue({EventKind::MouseButton, b, {}, down, {}});
}
void Input::injectKey(KeyCode k, bool down) { enqueue({EventKind::Key, static_cast<int>(k), {}, down, {}}); }
void Input::injectText(const std::string& text) { enqueue({EventKind::Text, 0, {}, false, text}); }
// Both events enter the queue together. The next beginFrame applies the press and defers the
// release, as the finger has already changed, so Began and Ended land on separate frames.
void Input::injectTap(Vector2 p, int f) {
    injectTouchDown(f, p);
    injectTouchUp(f, p);
}

void Input::beginFrame() {
    State& s = state();
    // Last frame's ended fingers leave; the others stand still until they move.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    // Deltas restart from zero because the moves below add to them.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    // The real mouse's edges are cleared even while a finger is shown in its place; held stays as
    // it is.
    for (int b = 0; b < kButtons; ++b) s.buttons.down[b] = s.buttons.up[b] = false;
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();

    // One change of state per finger, button and key a frame; the rest waits for the next frame, in order.
    std::unordered_set<int> fingersChanged, fingersDeferred, buttonsChanged, keysChanged;
    // Example: down, up, down of one finger in one queue. The first frame shows Began and defers
    // the other two, the second shows Ended and defers the last down, the third drops the ended
    // touch and shows Began again.
    std::vector<Event> later;
    for (Event& e : s.queue) {
        switch (e.kind) {
            case EventKind::TouchDown: {
                // Once one event of a finger waits, its later ones must wait too, or they would
                // overtake it.
                if (fingersChanged.count(e.id) || fingersDeferred.count(e.id)) {
                    fingersDeferred.insert(e.id);
                    later.push_back(std::move(e));
                    break;
                }
                if (findTouch(s, e.id)) break;  // already down
                // With multi-touch off a second finger is not seen at all.
                if (!Application::multiTouchEnabled() && !s.touches.empty()) break;
                Touch t;
                t.fingerId = e.id;
                t.position = e.position;
                t.phase = TouchPhase::Began;
                s.touches.push_back(t);
                fingersChanged.insert(e.id);
                break;
            }
            case EventKind::TouchMove: {
                // Moves are not a change of state, so they may follow a down in the same frame.
                // They wait only behind a deferred event, such as an up that must come first.
                if (fingersDeferred.count(e.id)) {
                    later.push_back(std::move(e));
                    break;
                }
                Touch* t = findTouch(s, e.id);
                // Moves of a finger that is not down, for instance one whose down was dropped, are
                // ignored.
                if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
                // Several moves in a frame add up: from x 10 to 12 to 15 gives a delta of 5.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // Began is left alone, otherwise a press followed by a move in the same frame
                // would lose its Began.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                break;
            }
            case EventKind::TouchUp:
            case EventKind::TouchCancel: {
                if (fingersChanged.count(e.id) || fingersDeferred.count(e.id)) {
                    fingersDeferred.insert(e.id);
                    later.push_back(std::move(e));
                    break;
                }
                Touch* t = findTouch(s, e.id);
                if (!t) break;
                // A cancel brings no position, so the touch keeps its last one.
                if (e.kind == EventKind::TouchUp) {
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                }
                t->phase = e.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                fingersChanged.insert(e.id);
                break;
            }
            // Positions never wait, so the last one queued wins, even when a button event queued
            // before it is deferred to the next frame.
            case EventKind::MousePosition:
                s.mouse = e.position;
                break;
            case EventKind::MouseButton: {
                // One set is enough for buttons and keys, since each of their events is a change
                // of state and none needs to slip past as moves do.
                if (buttonsChanged.count(e.id)) {
                    later.push_back(std::move(e));
                    break;
                }
                bool& held = s.buttons.held[e.id];
                // Repeating the current state is dropped without marking the button as changed, so
                // a real change later in the queue still lands this frame.
                if (e.down == held) break;
                held = e.down;
                (e.down ? s.buttons.down : s.buttons.up)[e.id] = true;
                buttonsChanged.insert(e.id);
                break;
            }
            case EventKind::Key: {
                if (keysChanged.count(e.id)) {
                    later.push_back(std::move(e));
                    break;
                }
                bool held = s.keysHeld.count(e.id) > 0;
                // Key repeats end here: a down for a key already held gives no second getKeyDown.
                if (e.down == held) break;
                if (e.down) {
                    s.keysHeld.insert(e.id);
                    s.keysDown.insert(e.id);
                } else {
                    s.keysHeld.erase(e.id);
                    s.keysUp.insert(e.id);
                }
                keysChanged.insert(e.id);
                break;
            }
            case EventKind::Text:
                s.text += e.text;
                break;
        }
    }
    // Deferred events now head the queue, and enqueue appends behind them, so the original order
    // survives across frames.
    s.queue = std::move(later);

    // The first finger stands in for the mouse, as on a phone.
    if (s.simulate && !s.touches.empty()) {
        // Touches stay in the order they were pressed, so the front is the oldest. When it ends,
        // the next finger takes over a frame later as held, without a new down.
        const Touch& t = s.touches.front();
        s.fromTouch = true;
        s.shownMouse = t.position;
        // Starting from an empty state hides the real mouse's buttons while a finger drives the
        // pointer.
        s.shownButtons = ButtonState{};
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        s.shownButtons.held[0] = !ended;
        s.shownButtons.down[0] = t.phase == TouchPhase::Began;
        s.shownButtons.up[0] = ended;
    } else {
        s.fromTouch = false;
        s.shownMouse = s.mouse;
        s.shownButtons = s.buttons;
    }
}

// Simulation also returns to its default, on. The installed flag is carried over because clearing
// it would let the next injection add a second hook.
void Input::reset() {
    bool installed = state().installed;
    state() = State{};
    state().installed = installed;  // the frame hook stays registered
}

}  // namespace Engine
