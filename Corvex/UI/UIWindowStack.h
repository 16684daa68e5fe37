#pragma once
// Opens, stacks, reuses and closes windows. Windows are built from templates by resource path under the root
// canvas (found by tag) and kept in named navigation stacks: each navigation lists window names in open order
// (the last is on top) and the navigations themselves form a stack whose last is the current one. The typed
// window manager (UIManager) puts a type check in front of it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Corvex/UI/UIWindowCreateData.h"
#include "Engine/Core/LifeToken.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Corvex {

class UIWindow;

class UIWindowStack {
public:
    static constexpr const char* kDefaultNavigation = "Default";

    // Whether a window is of the type the caller asked for.
    using WindowTypeCheck = bool (*)(const UIWindow* window);

    UIWindowStack();
    virtual ~UIWindowStack();
    UIWindowStack(const UIWindowStack&) = delete;
    UIWindowStack& operator=(const UIWindowStack&) = delete;

    virtual void Dispose() { Dispose(true); }

    virtual void initialize(const std::string& rootCanvasTag);
    virtual void initialize(const std::string& rootCanvasTag, const std::string& messageBoxCanvasTag);

    Engine::Canvas* getRootCanvas() const;
    int windowCount() const;
    bool existWindow(const std::string& windowName) const;
    const std::string& currentNavigation() const;
    const std::vector<std::string>& navigationStack() const;
    // The window names of a navigation, bottom first; empty when it does not exist.
    std::vector<std::string> navigationWindows(const std::string& navigationName) const;

    // Asks the top window of the current navigation to close itself; nothing when there is none.
    void closeLastWindow(std::function<void()> closeCallback = nullptr);
    void refreshWindow(const std::string& windowName);

    UIWindow* getLastWindow() const;
    UIWindow* getLastWindow(const std::string& navigationName) const;

    // Disposes every window of the navigation (no close callbacks, nothing shown again) and drops it.
    void removeNavigation(const std::string& navigationName);
    void removeAllNavigation();
    void disposeAllWindow();

protected:
    // A window built from the template at resPath (or the kept recycle window of that name) that passes
    // isOfType, or null: a window of that name is open, the template is missing, or it carries no such window
    // (a fresh copy is then destroyed). A failed open leaves the navigations and the window below as they were.
    UIWindow* openWindowOfType(const std::string& resPath, UIWindowCreateData& createData, WindowTypeCheck isOfType);
    // The open window of that name, or null.
    UIWindow* findWindow(const std::string& windowName) const;

    // Every window, then the kept recycle windows; the game runs it before each scene change.
    virtual void Dispose(bool disposing);

private:
    struct State;
    struct PushUndo;

    std::shared_ptr<UINavigationList> findNavigation(const std::string& navigationName) const;
    std::string getNavigationName(const std::string& name) const;
    std::string parseWindowName(const std::string& resPath, bool forceInstantiate) const;
    std::shared_ptr<UINavigationNode> pushNavigation(const std::string& windowName, const std::string& navigationName,
                                                     bool lastWindowDeactive, PushUndo* undo);
    void hideForPush(const std::string& windowName, PushUndo* undo);
    void undoPush(const PushUndo& undo, const std::shared_ptr<UINavigationNode>& node,
                  const std::string& navigationName);
    void dropNavigation(const std::string& navigationName);
    void popNavigation(const std::string& popWindowName, const std::string& navigationName,
                       std::function<void()> lastCallback);
    void setActiveWindow(const std::string& windowName, bool active);
    void attach(UIWindow* window, const UIWindowCreateData& createData);
    UIWindowCreateData::CloseCallback managedClose();
    UIWindow* instantiateWindow(const std::string& resPath, const std::string& windowName,
                                UIWindowCreateData& createData, WindowTypeCheck isOfType);
    UIWindow* initializeRecycleWindow(UIWindow* kept, const std::string& windowName, UIWindowCreateData& createData,
                                      WindowTypeCheck isOfType);
    void disposeAllRecycleWindows();

    std::unique_ptr<State> m_state;
    // Close callbacks held by windows may outlive the manager.
    Engine::LifeToken m_life;
};

}  // namespace Corvex
