/*
 * Registers handlers for the four stylus events in awake, then removes them in different ways as
 * keys are pressed. Each handler gets the raiser's record and works on the object selected in it,
 * not on its own object. The removals show three widths: one handler, all handlers of one key, and
 * the whole bus. Handlers are bound to this component, so onDestroy has to leave none behind.
 */
#include "tests/Corvex/EventBus/Example/StylusEventReceive.h"

#include "Corvex/Debug/FormatArg.h"
#include "Corvex/EventBus/EventManager.h"
#include "tests/Corvex/EventBus/Example/ExampleEvents.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/MeshRenderer.h"

namespace Corvex::Events::Example {
namespace {

// Does nothing for an empty selection or an object without a mesh renderer; the caller still logs
// the event.
void paint(const StylusEventArgs& args, Engine::Color color) {
    Engine::Object* selected = args.Selected.get();
    if (!selected) return;
    if (auto* mesh = selected->getComponent<Engine::MeshRenderer>()) mesh->material()->setColor(color);
}

std::string selectedName(const StylusEventArgs& args) {
    Engine::Object* selected = args.Selected.get();
    return selected ? selected->name() : std::string("null");
}

// Fills {0} with the selected name and {1} with the button, so Enter on Box gives
// "selected:Box,buttonID:-1".
void log(std::string_view fmt, const StylusEventArgs& args) {
    Engine::Log::info(format(fmt, selectedName(args), args.ButtonID));
}

}  // namespace

void StylusEventReceive::awake() {
    using S = StylusEventReceive;
    EventManager::AddListener(StylusEvent::Enter, {this, &S::OnPointEnter});
    EventManager::AddListener(StylusEvent::Exit, {this, &S::OnPointExit});
    EventManager::AddListener(StylusEvent::Press, {this, &S::OnPointPress});
    EventManager::AddListener(StylusEvent::Release, {this, &S::OnPointRelease});
    EventManager::AddListener(StylusEvent::Enter, {this, &S::OnPointEnter});  // the duplicate warning
    // A second, different method on the same key is accepted beside the first, unlike the repeated
    // one above.
    EventManager::AddListener(StylusEvent::Exit, {this, &S::OnPointExitAddition});
    EventManager::AddListener(StylusEvent::Press, {this, &S::OnPointPressAddition});
    // Neither of these two methods was added, so both removals find nothing and the other handlers
    // stay.
    EventManager::RemoveListener(StylusEvent::Exit, {this, &S::NoRegisterEvent});
    EventManager::RemoveListener(EventHandler(this, &S::NoRegisterEventAndNoEventTypeAssigned));
}

void StylusEventReceive::update() {
    using Engine::Input;
    using Engine::KeyCode;
    if (Input::getKeyDown(KeyCode::R)) {
        Engine::Log::info("R");
        // Gives no key: the bus finds the handler by object and method alone.
        EventManager::RemoveListener(EventHandler(this, &StylusEventReceive::OnPointEnter));
    }
    if (Input::getKeyDown(KeyCode::Q)) {
        Engine::Log::info("Q");
        // Takes off one of the two Exit handlers; OnPointExit goes on working.
        EventManager::RemoveListener(StylusEvent::Exit, {this, &StylusEventReceive::OnPointExitAddition});
    }
    if (Input::getKeyDown(KeyCode::D)) {
        Engine::Log::info("D");
        // A key without a handler removes both Press handlers at once.
        EventManager::RemoveListener(StylusEvent::Press);
    }
    if (Input::getKeyDown(KeyCode::A)) {
        Engine::Log::info("A");
        // Names no component, so it also takes off handlers that other components added.
        EventManager::RemoveAllListener();
    }
}

// The last call covers what the first two do not name: the Press and Release handlers and the
// additional Exit one.
void StylusEventReceive::onDestroy() {
    EventManager::RemoveListener(StylusEvent::Enter, {this, &StylusEventReceive::OnPointEnter});
    EventManager::RemoveListener(EventHandler(this, &StylusEventReceive::OnPointExit));
    EventManager::RemoveAllListener();
}

void StylusEventReceive::OnPointEnter(StylusEventArgs& args) {
    paint(args, {1, 0, 0, 1});
    log("OnPointEnter--selected:{0},buttonID:{1}---Press 【R】 Remove This Listener", args);
}

void StylusEventReceive::OnPointExit(StylusEventArgs& args) {
    paint(args, {1, 1, 1, 1});
    log("OnPointExit--selected:{0},buttonID:{1}", args);
}

void StylusEventReceive::OnPointPress(StylusEventArgs& args) {
    paint(args, {0, 1, 0, 1});
    log("OnPointPress--selected:{0},buttonID:{1}", args);
}

// Goes white even while the pointer is still over the object; red returns with the next Enter.
void StylusEventReceive::OnPointRelease(StylusEventArgs& args) {
    paint(args, {1, 1, 1, 1});
    log("OnPointRelease--selected:{0},buttonID:{1}", args);
}

void StylusEventReceive::OnPointExitAddition(StylusEventArgs&) {
    Engine::Log::info("OnPointExitAddition ~ Press 【Q】 Remove This Listener");
}

void StylusEventReceive::OnPointPressAddition(StylusEventArgs&) {
    Engine::Log::info("OnPointPressAddition ---Press [D] will remove it as all of the press event removed");
}

// Empty because they exist only as handlers for awake to remove without having added them.
void StylusEventReceive::NoRegisterEvent(StylusEventArgs&) {}
void StylusEventReceive::NoRegisterEventAndNoEventTypeAssigned(StylusEventArgs&) {}

}  // namespace Corvex::Events::Example
