#pragma once
// Stand-in for the outside rewards platform's SDK reached through the Android bridge: an event stream of
// event names and the platform's own view. On Linux events come from raise() (tests, the debug overlay)
// and are delivered through the service dispatcher one frame later; closing the view is recorded.
#include <functional>
#include <string>

namespace Engine {

class RewardsPlatform {
public:
    using EventHandler = std::function<void(const std::string& eventName)>;

    // Returns an id for unsubscribe.
    static int subscribe(EventHandler handler);
    static void unsubscribe(int id);
    static void raise(const std::string& eventName);

    static void closeView();
    static int viewClosedCount();

    static void reset();
};

}  // namespace Engine
