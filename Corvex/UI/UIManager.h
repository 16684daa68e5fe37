#pragma once
// Opens, stacks, reuses and closes windows. Windows are built from templates by resource path under the root
// canvas (found by tag) and kept in named navigation stacks: each navigation lists window names in open order
// (the last is on top) and the navigations themselves form a stack whose last is the current one. The game's
// window manager derives from it (T is that class) and keeps all its windows in "Default".
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/CanvasHelper.h"
#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/UI/UINavigationNode.h"
#include "Corvex/UI/UIWindow.h"
#include "Corvex/UI/UIWindowCreateData.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"

namespace Corvex {

template <class T>
class UIManager : public MonoSingleton<T> {
public:
    static constexpr const char* kDefaultNavigation = "Default";

    virtual void Dispose() { Dispose(true); }

    virtual void initialize(const std::string& rootCanvasTag) {
        Console::check(!rootCanvasTag.empty(), "rootCanvasTag is null");
        m_rootCanvas = findCanvas(rootCanvasTag);
    }
    virtual void initialize(const std::string& rootCanvasTag, const std::string& messageBoxCanvasTag) {
        Console::check(!messageBoxCanvasTag.empty(), "messageBoxCanvasTag is null");
        initialize(rootCanvasTag);
        m_messageBoxCanvas = findCanvas(messageBoxCanvasTag);
    }

    Engine::Canvas* getRootCanvas() const { return m_rootCanvas.get(); }
    int windowCount() const { return static_cast<int>(m_windows.size()); }
    bool existWindow(const std::string& windowName) const { return m_windows.count(windowName) > 0; }
    const std::string& currentNavigation() const { return m_currentNavigation; }
    const std::vector<std::string>& navigationStack() const { return m_navigationStack; }
    // The window names of a navigation, bottom first; empty when it does not exist.
    std::vector<std::string> navigationWindows(const std::string& navigationName) const {
        std::vector<std::string> out;
        if (auto list = findNavigation(navigationName))
            for (auto& node : *list) out.push_back(node->value());
        return out;
    }

    // A W built from the template at resPath, or null: a window of that name is open, the template is missing,
    // or it carries no W. A failed open leaves the navigations and the window below as they were.
    template <class W>
    W* openWindow(const std::string& resPath, UIWindowCreateData& createData) {
        const bool forceInstantiate = createData.forceInstantiate;
        const bool lastWindowDeactive = createData.lastWindowDeactive;
        const bool isRecycleWindow = createData.isRecycleWindow;
        createData.navigationName = getNavigationName(createData.navigationName);
        const std::string navigationName = createData.navigationName;
        const std::string windowName = parseWindowName(resPath, forceInstantiate);

        // A numbered name can repeat once the window count falls back; never two windows under one name.
        if (existWindow(windowName)) {
            if (forceInstantiate) Console::warning("Failed openWindow, {0} is already open", windowName);
            return nullptr;
        }

        PushUndo undo;
        createData.navigationNode = pushNavigation(windowName, navigationName, lastWindowDeactive, &undo);

        W* window = nullptr;
        if (!isRecycleWindow) {
            window = instantiateWindow<W>(resPath, windowName, createData);
        } else if (auto it = m_recycleWindows.find(windowName); it != m_recycleWindows.end() && it->second.get()) {
            window = initializeRecycleWindow<W>(it->second.get(), windowName, createData);
        } else {
            window = instantiateWindow<W>(resPath, windowName, createData);
            if (window) m_recycleWindows[windowName] = window;
        }
        if (!window) {
            undoPush(undo, createData.navigationNode, navigationName);
            createData.navigationNode.reset();
        }
        return window;
    }

    // With a default record.
    template <class W>
    W* openWindow(const std::string& resPath) {
        UIWindowCreateData createData;
        return openWindow<W>(resPath, createData);
    }

    // Asks the top window of the current navigation to close itself; nothing when there is none.
    void closeLastWindow(std::function<void()> closeCallback = nullptr) {
        if (UIWindow* window = getLastWindow()) window->onClose(std::move(closeCallback));
    }

    void refreshWindow(const std::string& windowName) {
        UIWindow* window = findWindow(windowName);
        Console::check(window != nullptr, "Failed refreshWindow, {0} is not found", windowName);
        if (window) window->refresh();
    }

    template <class W>
    W* getWindow(const std::string& windowName) const {
        return dynamic_cast<W*>(findWindow(windowName));
    }
    template <class W>
    W* getLastWindow() const {
        return dynamic_cast<W*>(getLastWindow());
    }
    UIWindow* getLastWindow() const { return getLastWindow(m_currentNavigation); }
    UIWindow* getLastWindow(const std::string& navigationName) const {
        auto list = findNavigation(navigationName);
        if (!list || list->empty()) return nullptr;
        return findWindow(list->back()->value());
    }

    // Disposes every window of the navigation (no close callbacks, nothing shown again) and drops it.
    void removeNavigation(const std::string& navigationName) {
        auto list = findNavigation(navigationName);
        if (!list) return;
        for (auto& node : std::vector<std::shared_ptr<UINavigationNode>>(list->begin(), list->end())) {
            const std::string name = node->value();
            if (UIWindow* window = findWindow(name)) {
                m_windows.erase(name);
                window->Dispose();
            } else {
                Console::warning("window is null, {0}", name);
            }
        }
        if (m_currentNavigation == navigationName) m_currentNavigation.clear();
        dropNavigation(navigationName);
    }
    void removeAllNavigation() {
        for (const std::string& name : std::vector<std::string>(m_navigationStack)) removeNavigation(name);
    }

    void disposeAllWindow() {
        auto windows = std::move(m_windows);
        m_windows.clear();
        for (auto& [name, ref] : windows)
            if (UIWindow* window = ref.get()) window->Dispose();
        m_navigations.clear();
        m_navigationStack.clear();
        m_currentNavigation.clear();
    }

protected:
    // Every window, then the kept recycle windows; the game runs it before each scene change.
    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        disposeAllWindow();
        disposeAllRecycleWindows();
    }

private:
    // What a push changed, so that a failed open can put it back.
    struct PushUndo {
        bool createdNavigation = false;
        std::string previousCurrent;
        std::string hiddenWindow;
    };

    Engine::Canvas* findCanvas(const std::string& tag) const {
        Engine::Object* o = tag.empty() ? nullptr : Engine::Object::findWithTag(tag);
        Engine::Canvas* canvas = o ? o->getComponent<Engine::Canvas>() : nullptr;
        if (!canvas) Console::error("Failed find tag {0}", tag);
        return canvas;
    }

    UIWindow* findWindow(const std::string& windowName) const {
        auto it = m_windows.find(windowName);
        return it == m_windows.end() ? nullptr : it->second.get();
    }

    std::shared_ptr<UINavigationList> findNavigation(const std::string& navigationName) const {
        auto it = m_navigations.find(navigationName);
        return it == m_navigations.end() ? nullptr : it->second;
    }

    std::string getNavigationName(const std::string& name) const {
        if (!name.empty()) return name;
        if (!m_currentNavigation.empty()) return m_currentNavigation;
        return kDefaultNavigation;
    }

    std::string parseWindowName(const std::string& resPath, bool forceInstantiate) const {
        auto slash = resPath.find_last_of('/');
        std::string name = slash == std::string::npos ? resPath : resPath.substr(slash + 1);
        if (forceInstantiate) name += "_" + std::to_string(windowCount());
        return name;
    }

    std::shared_ptr<UINavigationNode> pushNavigation(const std::string& windowName, const std::string& navigationName,
                                                     bool lastWindowDeactive, PushUndo* undo) {
        Console::trace("----------> pushNavigation {0}", windowName);
        if (undo) undo->previousCurrent = m_currentNavigation;
        if (auto list = findNavigation(navigationName)) {
            if (lastWindowDeactive && !list->empty()) hideForPush(list->back()->value(), undo);
            return UINavigationNode::append(list, windowName);
        }
        if (lastWindowDeactive) {
            auto current = findNavigation(m_currentNavigation);
            if (current && !current->empty()) hideForPush(current->back()->value(), undo);
        }
        auto list = std::make_shared<UINavigationList>();
        auto node = UINavigationNode::append(list, windowName);
        m_navigations[navigationName] = list;
        m_navigationStack.push_back(navigationName);
        m_currentNavigation = navigationName;
        if (undo) undo->createdNavigation = true;
        return node;
    }

    void hideForPush(const std::string& windowName, PushUndo* undo) {
        if (undo && existWindow(windowName)) undo->hiddenWindow = windowName;
        setActiveWindow(windowName, false);
    }

    void undoPush(const PushUndo& undo, const std::shared_ptr<UINavigationNode>& node,
                  const std::string& navigationName) {
        UINavigationNode::erase(findNavigation(navigationName), node);
        if (undo.createdNavigation) {
            dropNavigation(navigationName);
            m_currentNavigation = undo.previousCurrent;
        }
        if (!undo.hiddenWindow.empty()) setActiveWindow(undo.hiddenWindow, true);
    }

    void dropNavigation(const std::string& navigationName) {
        m_navigations.erase(navigationName);
        auto it = std::find(m_navigationStack.begin(), m_navigationStack.end(), navigationName);
        if (it != m_navigationStack.end()) m_navigationStack.erase(it);
    }

    // Every window's managed close callback.
    void closeWindow(const std::string& windowName, const std::string& navigationName,
                     std::function<void()> lastCallback) {
        popNavigation(windowName, navigationName, std::move(lastCallback));
    }

    void popNavigation(const std::string& popWindowName, const std::string& navigationName,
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
                UINavigationNode::erase(list, std::shared_ptr<UINavigationNode>(node));
                break;
            }
        }
        m_windows.erase(popWindowName);
        window->Dispose();
        if (!m_navigationStack.empty() && m_navigationStack.back() == navigationName) {
            if (list->empty()) {
                dropNavigation(navigationName);
                m_currentNavigation = m_navigationStack.empty() ? std::string() : m_navigationStack.back();
            } else {
                setActiveWindow(list->back()->value(), true);
            }
        } else {
            dropNavigation(navigationName);
        }
        if (lastCallback) lastCallback();
    }

    void setActiveWindow(const std::string& windowName, bool active) {
        Console::trace("setActiveWindow {0}, active {1}", windowName, active);
        UIWindow* window = findWindow(windowName);
        Console::check(window != nullptr, "Failed setActiveWindow(), {0} is null, active {1}", windowName, active);
        if (window) window->setActive(active);
    }

    Engine::Object* getParent(const UIWindowCreateData& createData) const {
        Engine::Canvas* canvas = nullptr;
        if (createData.isMessageBox) canvas = m_messageBoxCanvas.get();
        if (!canvas) canvas = m_rootCanvas.get();
        Engine::Object* parent = canvas ? canvas->object() : nullptr;
        if (Engine::Object* custom = createData.customParent.get()) parent = custom;
        return parent;
    }

    void attach(Engine::Object* windowObject, const UIWindowCreateData& createData) {
        Engine::Object* parent = getParent(createData);
        if (parent) CanvasHelper::setParent(parent, windowObject, true, true, true, true);
        else Console::error("Failed openWindow, {0} has no canvas to open under", windowObject->name());
    }

    UIWindowCreateData::CloseCallback managedClose() {
        Engine::Ref<UIManager> self(this);
        return [self](const std::string& windowName, const std::string& navigationName,
                      std::function<void()> lastCallback) {
            if (UIManager* manager = self.get()) manager->closeWindow(windowName, navigationName, std::move(lastCallback));
        };
    }

    template <class W>
    W* instantiateWindow(const std::string& resPath, const std::string& windowName, UIWindowCreateData& createData) {
        std::optional<Engine::Template> tmpl = loadObject(resPath);
        if (!tmpl) {
            Console::error("Failed openWindow, {0} is not found", resPath);
            return nullptr;
        }
        Engine::Object* copy = Engine::instantiate(*tmpl);
        if (!copy) return nullptr;
        copy->setName(windowName);
        W* window = copy->getComponent<W>();
        if (!window) {
            Console::error("Failed openWindow, {0} has no window of the asked type", resPath);
            Engine::Object::destroyImmediate(copy);
            return nullptr;
        }
        attach(copy, createData);
        m_windows[windowName] = window;
        createData.managedCloseCallback = managedClose();
        window->initialize(createData);
        return window;
    }

    template <class W>
    W* initializeRecycleWindow(UIWindow* kept, const std::string& windowName, UIWindowCreateData& createData) {
        W* window = dynamic_cast<W*>(kept);
        if (!window) {
            Console::error("Failed openWindow, {0} is kept as another type", windowName);
            return nullptr;
        }
        attach(window->object(), createData);
        m_windows[windowName] = window;
        createData.managedCloseCallback = managedClose();
        window->initialize(createData);
        window->object()->setAsLastSibling();
        return window;
    }

    std::optional<Engine::Template> loadObject(const std::string& resPath) {
        if (auto it = m_res.find(resPath); it != m_res.end()) return it->second;
        std::optional<Engine::Template> tmpl = Engine::Resources::loadTemplate(resPath);
        if (!tmpl) {
            Console::error("Failed loadObject(), {0} is not found", resPath);
            return std::nullopt;
        }
        m_res.emplace(resPath, *tmpl);
        return tmpl;
    }

    void disposeAllRecycleWindows() {
        for (auto& [name, ref] : m_recycleWindows)
            if (UIWindow* window = ref.get()) Engine::Object::destroy(window->object());
        m_recycleWindows.clear();
    }

    std::map<std::string, Engine::Template> m_res;
    std::map<std::string, Engine::Ref<UIWindow>> m_windows;
    std::map<std::string, Engine::Ref<UIWindow>> m_recycleWindows;
    std::string m_currentNavigation;
    std::vector<std::string> m_navigationStack;
    std::map<std::string, std::shared_ptr<UINavigationList>> m_navigations;
    Engine::Ref<Engine::Canvas> m_rootCanvas;
    Engine::Ref<Engine::Canvas> m_messageBoxCanvas;
};

}  // namespace Corvex
