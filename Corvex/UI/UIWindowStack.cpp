/*
 * Tracks open windows by name and by navigation, and opens and closes them through both records.
 * openWindowOfType settles the names, pushes a node, then builds a window from a template or takes
 * a kept one; if that fails, the push is undone. Closing starts in the window: its onClose calls
 * the callback made by managedClose, which leads to popNavigation. The window name is the shared
 * key of the object, the windows map and the navigation node, so the three must agree. initialize
 * has to come first, or a window without a customParent has no canvas to go under.
 */
#include "Corvex/UI/UIWindowStack.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/CanvasHelper.h"
#include "Corvex/UI/UINavigationNode.h"
#include "Corvex/UI/UIWindow.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"

namespace Corvex {

// An open recycle window is in both windows and recycleWindows; closing it removes only the
// windows entry, which is how a later open finds it again. Each name in navigationStack should
// also be a key of navigations, so add and drop the two together.
struct UIWindowStack::State {
    // Keyed by full resource path, unlike the window maps, which use the window name. Entries stay
    // until the manager is destroyed.
    std::map<std::string, Engine::Template> res;
    std::map<std::string, Engine::Ref<UIWindow>> windows;
    std::map<std::string, Engine::Ref<UIWindow>> recycleWindows;
    std::string currentNavigation;
    std::vector<std::string> navigationStack;
    std::map<std::string, std::shared_ptr<UINavigationList>> navigations;
    Engine::Ref<Engine::Canvas> rootCanvas;
    Engine::Ref<Engine::Canvas> messageBoxCanvas;
};

// What a push changed, so that a failed open can put it back.
struct UIWindowStack::PushUndo {
    bool createdNavigation = false;
    std::string previousCurrent;
    // Stays empty when the push hid no open window, and undoPush then has nothing to show again.
    std::string hiddenWindow;
};

namespace {

// An empty tag, a tag no object has and an object without a canvas all end the same way: one error
// and a null result.
Engine::Canvas* findCanvas(const std::string& tag) {
    Engine::Object* o = tag.empty() ? nullptr : Engine::Object::findWithTag(tag);
    Engine::Canvas* canvas = o ? o->getComponent<Engine::Canvas>() : nullptr;
    if (!canvas) Console::error("Failed find tag {0}", tag);
    return canvas;
}

std::optional<Engine::Template> loadObject(std::map<std::string, Engine::Template>& res, const std::string& resPath) {
    if (auto it = res.find(resPath); it != res.end()) return it->second;
    std::optional<Engine::Template> tmpl = Engine::Resources::loadTemplate(resPath);
    // A failed load is not cached, so the next open of the same path tries again.
    if (!tmpl) {
        Console::error("Failed loadObject(), {0} is not found", resPath);
        return std::nullopt;
    }
    res.emplace(resPath, *tmpl);
    return tmpl;
}

// The first window component that passes the check, in component order (what getComponent<W> finds).
UIWindow* windowOfType(const Engine::Object* o, UIWindowStack::WindowTypeCheck isOfType) {
    for (UIWindow* window : o->getComponents<UIWindow>())
        if (isOfType(window)) return window;
    return nullptr;
}

}  // namespace

UIWindowStack::UIWindowStack() : m_state(std::make_unique<State>()) {}
UIWindowStack::~UIWindowStack() = default;

void UIWindowStack::initialize(const std::string& rootCanvasTag) {
    Console::check(!rootCanvasTag.empty(), "rootCanvasTag is null");
    m_state->rootCanvas = findCanvas(rootCanvasTag);
}

void UIWindowStack::initialize(const std::string& rootCanvasTag, const std::string& messageBoxCanvasTag) {
    Console::check(!messageBoxCanvasTag.empty(), "messageBoxCanvasTag is null");
    // This overload is virtual too, so a subclass that overrides the one-tag form has its version
    // run here.
    initialize(rootCanvasTag);
    m_state->messageBoxCanvas = findCanvas(messageBoxCanvasTag);
}

Engine::Canvas* UIWindowStack::getRootCanvas() const { return m_state->rootCanvas.get(); }
int UIWindowStack::windowCount() const { return static_cast<int>(m_state->windows.size()); }
bool UIWindowStack::existWindow(const std::string& windowName) const {
    return m_state->windows.count(windowName) > 0;
}
const std::string& UIWindowStack::currentNavigation() const { return m_state->currentNavigation; }
const std::vector<std::string>& UIWindowStack::navigationStack() const { return m_state->navigationStack; }

std::vector<std::string> UIWindowStack::navigationWindows(const std::string& navigationName) const {
    std::vector<std::string> out;
    if (auto list = findNavigation(navigationName))
        for (auto& node : *list) out.push_back(node->value());
    return out;
}

UIWindow* UIWindowStack::openWindowOfType(const std::string& resPath, UIWindowCreateData& createData,
                                          WindowTypeCheck isOfType) {
    const bool forceInstantiate = createData.forceInstantiate;
    const bool lastWindowDeactive = createData.lastWindowDeactive;
    const bool isRecycleWindow = createData.isRecycleWindow;
    // The resolved name is written back because the window copies it in initialize() and hands it
    // to the manager when it closes.
    createData.navigationName = getNavigationName(createData.navigationName);
    const std::string navigationName = createData.navigationName;
    const std::string windowName = parseWindowName(resPath, forceInstantiate);

    // A numbered name can repeat once the window count falls back; never two windows under one name.
    if (existWindow(windowName)) {
        if (forceInstantiate) Console::warning("Failed openWindow, {0} is already open", windowName);
        return nullptr;
    }

    PushUndo undo;
    // The push comes before the build because initialize() copies navigationNode from the create
    // data. The window below may therefore already be hidden when the build fails, which is why
    // the undo record is needed.
    createData.navigationNode = pushNavigation(windowName, navigationName, lastWindowDeactive, &undo);

    UIWindow* window = nullptr;
    auto& recycle = m_state->recycleWindows;
    if (!isRecycleWindow) {
        window = instantiateWindow(resPath, windowName, createData, isOfType);
    } else if (auto it = recycle.find(windowName); it != recycle.end() && it->second.get()) {
        window = initializeRecycleWindow(it->second.get(), windowName, createData, isOfType);
    } else {
        window = instantiateWindow(resPath, windowName, createData, isOfType);
        if (window) recycle[windowName] = window;
    }
    if (!window) {
        undoPush(undo, createData.navigationNode, navigationName);
        createData.navigationNode.reset();
    }
    return window;
}

// With no top window the callback is dropped without being run, so do not rely on it as a signal
// that closing is done.
void UIWindowStack::closeLastWindow(std::function<void()> closeCallback) {
    if (UIWindow* window = getLastWindow()) window->onClose(std::move(closeCallback));
}

void UIWindowStack::refreshWindow(const std::string& windowName) {
    UIWindow* window = findWindow(windowName);
    Console::check(window != nullptr, "Failed refreshWindow, {0} is not found", windowName);
    if (window) window->refresh();
}

// Gives null both for an unknown name and for an entry whose reference yields null. existWindow()
// looks at the key alone, so it can be true where this gives null.
UIWindow* UIWindowStack::findWindow(const std::string& windowName) const {
    auto it = m_state->windows.find(windowName);
    return it == m_state->windows.end() ? nullptr : it->second.get();
}

UIWindow* UIWindowStack::getLastWindow() const { return getLastWindow(m_state->currentNavigation); }

UIWindow* UIWindowStack::getLastWindow(const std::string& navigationName) const {
    auto list = findNavigation(navigationName);
    if (!list || list->empty()) return nullptr;
    return findWindow(list->back()->value());
}

void UIWindowStack::removeNavigation(const std::string& navigationName) {
    auto list = findNavigation(navigationName);
    if (!list) return;
    // Walks a copy of the nodes, since Dispose() can run subclass code that changes the navigation
    // while the loop is still going.
    for (auto& node : std::vector<std::shared_ptr<UINavigationNode>>(list->begin(), list->end())) {
        const std::string name = node->value();
        if (UIWindow* window = findWindow(name)) {
            // The entry goes first, so code run by Dispose() can no longer find this window by
            // name.
            m_state->windows.erase(name);
            window->Dispose();
        } else {
            Console::warning("window is null, {0}", name);
        }
    }
    if (m_state->currentNavigation == navigationName) m_state->currentNavigation.clear();
    dropNavigation(navigationName);
}

void UIWindowStack::removeAllNavigation() {
    // A copy again: removeNavigation() erases from navigationStack through dropNavigation(), which
    // would break a walk over the stack itself.
    for (const std::string& name : std::vector<std::string>(m_state->navigationStack)) removeNavigation(name);
}

void UIWindowStack::disposeAllWindow() {
    // The map is moved out before the loop, so a lookup or close made during a Dispose() finds no
    // open window and cannot change the map being walked. The clear() is there because a
    // moved-from map has no promised content.
    auto windows = std::move(m_state->windows);
    m_state->windows.clear();
    for (auto& [name, ref] : windows)
        if (UIWindow* window = ref.get()) window->Dispose();
    m_state->navigations.clear();
    m_state->navigationStack.clear();
    m_state->currentNavigation.clear();
}

// The order matters: the first call disposes the open windows, which leaves recycle windows
// undestroyed, and the second destroys those along with the ones that were already closed.
void UIWindowStack::Dispose(bool disposing) {
    if (!disposing) return;
    disposeAllWindow();
    disposeAllRecycleWindows();
}

std::shared_ptr<UINavigationList> UIWindowStack::findNavigation(const std::string& navigationName) const {
    auto it = m_state->navigations.find(navigationName);
    return it == m_state->navigations.end() ? nullptr : it->second;
}

// The caller's name wins, then the current navigation, and kDefaultNavigation is used when neither
// is set.
std::string UIWindowStack::getNavigationName(const std::string& name) const {
    if (!name.empty()) return name;
    if (!m_state->currentNavigation.empty()) return m_state->currentNavigation;
    return kDefaultNavigation;
}

// Takes what follows the last slash, or the whole path when there is none. With three windows
// open, "UI/Shop/ItemWindow" gives "ItemWindow", or "ItemWindow_3" when forceInstantiate is set.
std::string UIWindowStack::parseWindowName(const std::string& resPath, bool forceInstantiate) const {
    auto slash = resPath.find_last_of('/');
    std::string name = slash == std::string::npos ? resPath : resPath.substr(slash + 1);
    if (forceInstantiate) name += "_" + std::to_string(windowCount());
    return name;
}

// Pushing to a navigation that exists hides that navigation's own top window and leaves
// navigationStack and currentNavigation alone. Pushing to a new one hides the top window of the
// current navigation instead. With Main current, opening a window into a new Shop makes the stack
// Main, Shop and the current navigation Shop.
std::shared_ptr<UINavigationNode> UIWindowStack::pushNavigation(const std::string& windowName,
                                                                const std::string& navigationName,
                                                                bool lastWindowDeactive, PushUndo* undo) {
    Console::trace("----------> pushNavigation {0}", windowName);
    if (undo) undo->previousCurrent = m_state->currentNavigation;
    if (auto list = findNavigation(navigationName)) {
        // Hiding has to come before the append; afterwards the back of the list would be the new
        // window's own node, which has no window yet.
        if (lastWindowDeactive && !list->empty()) hideForPush(list->back()->value(), undo);
        return UINavigationNode::append(list, windowName);
    }
    if (lastWindowDeactive) {
        auto current = findNavigation(m_state->currentNavigation);
        if (current && !current->empty()) hideForPush(current->back()->value(), undo);
    }
    auto list = std::make_shared<UINavigationList>();
    auto node = UINavigationNode::append(list, windowName);
    m_state->navigations[navigationName] = list;
    m_state->navigationStack.push_back(navigationName);
    m_state->currentNavigation = navigationName;
    if (undo) undo->createdNavigation = true;
    return node;
}

// The name is recorded only when a window is open under it, so the undo never tries to show one
// that was not there.
void UIWindowStack::hideForPush(const std::string& windowName, PushUndo* undo) {
    if (undo && existWindow(windowName)) undo->hiddenWindow = windowName;
    setActiveWindow(windowName, false);
}

// Reverses the push. A navigation made by the failed open is dropped, as it would otherwise stay
// on the stack with no windows; one that was there before only loses the node.
void UIWindowStack::undoPush(const PushUndo& undo, const std::shared_ptr<UINavigationNode>& node,
                             const std::string& navigationName) {
    UINavigationNode::erase(findNavigation(navigationName), node);
    if (undo.createdNavigation) {
        dropNavigation(navigationName);
        m_state->currentNavigation = undo.previousCurrent;
    }
    if (!undo.hiddenWindow.empty()) setActiveWindow(undo.hiddenWindow, true);
}

// Removes the name from both the map and the stack but leaves currentNavigation alone. A caller
// that drops the current navigation must set it afterwards.
void UIWindowStack::dropNavigation(const std::string& navigationName) {
    m_state->navigations.erase(navigationName);
    auto& stack = m_state->navigationStack;
    auto it = std::find(stack.begin(), stack.end(), navigationName);
    if (it != stack.end()) stack.erase(it);
}

// The early returns neither dispose the window nor run lastCallback. UIWindow::onClose() relies on
// that: when it sees no disposal, it lets the window be closed again.
void UIWindowStack::popNavigation(const std::string& popWindowName, const std::string& navigationName,
                                  std::function<void()> lastCallback) {
    auto list = findNavigation(navigationName);
    if (!list) return;
    if (list->empty()) {
        Console::warning("Failed removeNavigation(), navigation count is zero");
        return;
    }
    if (popWindowName.empty()) return;
    Console::trace("<---------- popNavigation {0}", popWindowName);

    UIWindow* window = findWindow(popWindowName);
    if (!window) {
        // Already gone (a second close): its callbacks ran with the first one.
        Console::warning("popWindow is null, {0}", popWindowName);
        return;
    }
    for (auto& node : *list) {
        if (node->value() == popWindowName) {
            // Erases through a copy of the pointer, because node refers to the list's own element
            // and would dangle once that is gone. The break is needed as well, since the loop must
            // not step on from an erased element.
            UINavigationNode::erase(list, std::shared_ptr<UINavigationNode>(node));
            break;
        }
    }
    // Frees the name before disposal, so the callback at the end can open a window under the same
    // name.
    m_state->windows.erase(popWindowName);
    window->Dispose();
    auto& stack = m_state->navigationStack;
    if (!stack.empty() && stack.back() == navigationName) {
        if (list->empty()) {
            // The navigation below becomes the current one, or the name is cleared when the stack
            // is empty, so that the next open falls back to the default.
            dropNavigation(navigationName);
            m_state->currentNavigation = stack.empty() ? std::string() : stack.back();
        } else {
            setActiveWindow(list->back()->value(), true);
        }
    } else {
        dropNavigation(navigationName);
    }
    // Runs last, when maps and stack are settled, so it may open or close other windows itself.
    if (lastCallback) lastCallback();
}

// Goes through UIWindow::setActive(), whose base version ignores windows that are always active,
// so a push does not hide those.
void UIWindowStack::setActiveWindow(const std::string& windowName, bool active) {
    Console::trace("setActiveWindow {0}, active {1}", windowName, active);
    UIWindow* window = findWindow(windowName);
    Console::check(window != nullptr, "Failed setActiveWindow(), {0} is null, active {1}", windowName, active);
    if (window) window->setActive(active);
}

// A customParent beats both canvases, and a message box falls back to the root canvas when it has
// no canvas of its own. With no parent at all the error is logged but the open still goes on,
// leaving the window where it was created.
void UIWindowStack::attach(UIWindow* window, const UIWindowCreateData& createData) {
    Engine::Canvas* canvas = nullptr;
    if (createData.isMessageBox) canvas = m_state->messageBoxCanvas.get();
    if (!canvas) canvas = m_state->rootCanvas.get();
    Engine::Object* parent = canvas ? canvas->object() : nullptr;
    if (Engine::Object* custom = createData.customParent.get()) parent = custom;

    Engine::Object* windowObject = window->object();
    if (parent) CanvasHelper::setParent(parent, windowObject, true, true, true, true);
    else Console::error("Failed openWindow, {0} has no canvas to open under", windowObject->name());
}

// Every window's managed close callback; it does nothing once this manager is gone.
UIWindowCreateData::CloseCallback UIWindowStack::managedClose() {
    // The manager is captured as a raw pointer, so alive must be tested before anything else
    // touches it.
    return [this, alive = m_life.watch()](const std::string& windowName, const std::string& navigationName,
                                          std::function<void()> lastCallback) {
        if (*alive) popNavigation(windowName, navigationName, std::move(lastCallback));
    };
}

UIWindow* UIWindowStack::instantiateWindow(const std::string& resPath, const std::string& windowName,
                                           UIWindowCreateData& createData, WindowTypeCheck isOfType) {
    std::optional<Engine::Template> tmpl = loadObject(m_state->res, resPath);
    if (!tmpl) {
        Console::error("Failed openWindow, {0} is not found", resPath);
        return nullptr;
    }
    Engine::Object* copy = Engine::instantiate(*tmpl);
    if (!copy) return nullptr;
    // onClose() sends the object's name back as the name to close, so it must equal the key used
    // in windows.
    copy->setName(windowName);
    UIWindow* window = windowOfType(copy, isOfType);
    if (!window) {
        Console::error("Failed openWindow, {0} has no window of the asked type", resPath);
        // Without this the rejected copy would stay in the scene with nothing here keeping track
        // of it.
        Engine::Object::destroyImmediate(copy);
        return nullptr;
    }
    attach(window, createData);
    m_state->windows[windowName] = window;
    // Must be set before initialize(), which copies it; without it the window's onClose() only
    // logs an error.
    createData.managedCloseCallback = managedClose();
    window->initialize(createData);
    return window;
}

// Skips the template and the renaming, as the object still has the name it was kept under.
// initialize() then resets the closing state and callbacks, and shows the window unless it is
// always active.
UIWindow* UIWindowStack::initializeRecycleWindow(UIWindow* kept, const std::string& windowName,
                                                 UIWindowCreateData& createData, WindowTypeCheck isOfType) {
    if (!isOfType(kept)) {
        Console::error("Failed openWindow, {0} is kept as another type", windowName);
        return nullptr;
    }
    attach(kept, createData);
    m_state->windows[windowName] = kept;
    createData.managedCloseCallback = managedClose();
    kept->initialize(createData);
    // The object may still hold its old place under the same parent; moving it last puts it after
    // windows opened since.
    kept->object()->setAsLastSibling();
    return kept;
}

// Destroys the objects directly, because Dispose() on a recycle window only hides it.
void UIWindowStack::disposeAllRecycleWindows() {
    for (auto& [name, ref] : m_state->recycleWindows)
        if (UIWindow* window = ref.get()) Engine::Object::destroy(window->object());
    m_state->recycleWindows.clear();
}

}  // namespace Corvex
