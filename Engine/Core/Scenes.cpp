/*
 * Keeps the table of scene builders and carries out scene switches, both immediate and spread over
 * frames. Every load ends in switchTo, called from a Frame::atFlush callback, which clears the old
 * scene, runs the builder and then raises the loaded listeners. An asynchronous load first reposts
 * itself through Frame::post to raise its progress. All of it shares one ScenesState, whose
 * generation number is captured by each posted callback and compared when that callback runs.
 */
#include "Engine/Core/Scenes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

struct ScenesState {
    std::map<std::string, Scenes::Builder> builders;
    // Each listener is wrapped so that one that throws is logged and the others still run.
    Signal<const std::string&> listeners;
    Signal<> unloadHandlers;
    int pendingLoads = 0;
    int asyncFrames = 3;
    uint64_t generation = 0;  // bumped by resetState so that stale posted work does nothing
};

ScenesState& scenes() {
    static ScenesState s;
    return s;
}

// Does nothing when the name has no builder. The active name is set before the builder runs
// because new objects go to the active scene. The inner block closes the AwakeBatch before the
// listeners are raised, so they see a scene whose objects are awake. A builder that throws is
// logged, and the listeners are still told.
void switchTo(const std::string& name) {
    auto& s = scenes();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) return;
    Scenes::Builder builder = it->second;  // the builder may register scenes
    World::clearScene();
    World::setActiveSceneName(name);
    {
        AwakeBatch batch;
        try {
            builder();
        } catch (const std::exception& e) {
            Log::exception("scene '" + name + "' builder threw: " + e.what());
        } catch (...) {
            Log::exception("scene '" + name + "' builder threw an unknown exception");
        }
    }
    s.listeners.invoke(name);
}

// Each call is one step and posts the next. With 3 frames, steps 0, 1 and 2 set progress to 0.3,
// 0.6 and 0.9, and step 3 asks for the switch. The frame count is read again at each step, so
// changing it also affects loads under way.
void advanceAsync(std::string name, AsyncOperation op, int step, uint64_t generation) {
    auto& s = scenes();
    if (generation != s.generation) return;
    int frames = std::max(1, s.asyncFrames);
    if (step < frames) {
        op.setProgress(0.9f * static_cast<float>(step + 1) / static_cast<float>(frames));
        Frame::post([name, op, step, generation] { advanceAsync(name, op, step + 1, generation); });
        return;
    }
    Frame::atFlush([name, op, generation]() mutable {
        auto& st = scenes();
        // After a reset the pending count is already 0, so a stale callback must leave before the
        // decrement or the count would go negative.
        if (generation != st.generation) return;
        // Lowered before the switch, so isLoading() no longer counts this load while the builder
        // and listeners run, and a load they ask for is counted by itself.
        --st.pendingLoads;
        switchTo(name);
        op.complete();
    });
}

}  // namespace

void Scenes::registerScene(const std::string& name, Builder builder) {
    if (name.empty() || !builder) {
        Log::error("scene registration needs a name and a builder");
        return;
    }
    scenes().builders[name] = std::move(builder);
}

bool Scenes::hasScene(const std::string& name) { return scenes().builders.count(name) > 0; }

bool Scenes::loadScene(const std::string& name) {
    auto& s = scenes();
    if (!hasScene(name)) {
        Log::error("scene '" + name + "' is not registered");
        return false;
    }
    // Counted before atFlush is called, because outside a frame the callback runs at once and
    // lowers the count again.
    ++s.pendingLoads;
    uint64_t generation = s.generation;
    Frame::atFlush([name, generation] {
        auto& st = scenes();
        if (generation != st.generation) return;
        --st.pendingLoads;
        switchTo(name);
    });
    return true;
}

std::optional<AsyncOperation> Scenes::loadSceneAsync(const std::string& name) {
    auto& s = scenes();
    if (!hasScene(name)) {
        Log::error("scene '" + name + "' is not registered");
        return std::nullopt;
    }
    ++s.pendingLoads;
    AsyncOperation op;
    uint64_t generation = s.generation;
    // Step 0 is posted rather than run here, so the caller gets the operation with no progress
    // made yet.
    Frame::post([name, op, generation] { advanceAsync(name, op, 0, generation); });
    return op;
}

void Scenes::setAsyncLoadFrames(int frames) { scenes().asyncFrames = std::max(1, frames); }

const std::string& Scenes::activeScene() { return World::activeScene()->name; }

bool Scenes::isLoading() { return scenes().pendingLoads > 0; }

// Returns 0 for an empty listener; real ids start at 1, so 0 can stand for no listener.
int Scenes::addLoadedListener(LoadedListener listener) {
    if (!listener) return 0;
    return scenes().listeners.addListener([fn = std::move(listener)](const std::string& name) {
        try {
            fn(name);
        } catch (const std::exception& e) {
            Log::exception("scene-loaded listener threw: " + std::string(e.what()));
        } catch (...) {
            Log::exception("scene-loaded listener threw an unknown exception");
        }
    });
}

void Scenes::removeLoadedListener(int id) { scenes().listeners.removeListener(id); }

AsyncOperation Scenes::unloadUnusedResources() {
    AsyncOperation op;
    uint64_t generation = scenes().generation;
    Frame::post([op, generation]() mutable {
        auto& s = scenes();
        // A reset in between skips the handlers, but the operation still completes, so whoever
        // waits on it is released.
        if (generation == s.generation) s.unloadHandlers.invoke();
        op.complete();
    });
    return op;
}

int Scenes::addUnloadHandler(std::function<void()> handler) {
    if (!handler) return 0;
    return scenes().unloadHandlers.addListener([fn = std::move(handler)] {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::exception(std::string("unload handler threw: ") + e.what());
        }
    });
}

void Scenes::removeUnloadHandler(int id) { scenes().unloadHandlers.removeListener(id); }

void Scenes::resetState() {
    auto& s = scenes();
    s.pendingLoads = 0;
    // Callbacks already queued hold the old number and will drop their scene switch.
    ++s.generation;
    World::setActiveSceneName("");
}

}  // namespace Engine
